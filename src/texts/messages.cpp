// SPDX-License-Identifier: MIT
#include "texts/messages.h"

#include "quantities/quantity_table.h"
#include "texts/words.h"

std::string quoted(std::string_view excerpt) { return "«" + std::string(excerpt) + "»"; }

std::string refusalText(const Refusal& refusal, char separator) {
    const std::string text = quoted(refusal.text);
    const std::string mark(1, separator);
    switch (refusal.kind) {
    case Refusal::Kind::DivisionByZero: return messages::DivisionByZero;
    case Refusal::Kind::InvalidArgument: return messages::InvalidArgument;
    case Refusal::Kind::Overflow: return messages::Overflow;
    case Refusal::Kind::NotANumber: return messages::NotANumber;
    case Refusal::Kind::PasteAmbiguous:
        return "Неоднозначное число " + text + ": тысячи или дробь? Десятичный знак здесь — " +
               (separator == ',' ? "запятая" : "точка");
    case Refusal::Kind::PasteTooLong: return "Неверное число: текст длиннее 400 байт";
    case Refusal::Kind::PasteOutOfRange: return "Число " + text + " вне диапазона калькулятора";
    case Refusal::Kind::PasteOtherQuantity: {
        // Z and R both take ohms; every other unit has one key.
        const SiUnit unit = specOf(refusal.quantity).unit;
        std::string keys;
        int count = 0;
        for (const QuantitySpec& row : QuantityTable)
            if (row.unit == unit) {
                keys += count++ ? " и " : "";
                keys += row.letter;
            }
        return text + " — " + std::string(wordsOf(refusal.quantity).spoken) +
               (count > 1 ? "; это значение берут клавиши " : "; это значение берёт клавиша ") + keys;
    }
    case Refusal::Kind::PasteNotUnderstood: break;
    }
    // A no-break space keeps "47 нФ" on one line where the box wraps.
    return "Неверное число " + text + ". Понимаю: 12" + mark + "5; 1" + mark + "5E-6; 47\u00A0нФ; 4k7";
}
