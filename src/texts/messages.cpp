// SPDX-License-Identifier: MIT
#include "texts/messages.h"

#include "quantities/quantity_table.h"
#include "texts/phrases.h"
#include "texts/words.h"

// Wraps the excerpt in the quotation marks of the given language's phrases. The excerpt goes in
// exactly as passed, with nothing escaped or shortened here.
std::string quoted(std::string_view excerpt, Language language) {
    const Phrases& p = phrasesOf(language);
    return std::string(p.openQuote) + std::string(excerpt) + std::string(p.closeQuote);
}

// The box text is the opening phrase, then the quoted `where`, then the closing phrase, in that
// order.
std::string choicesNotSavedText(std::string_view where, Language language) {
    const Phrases& p = phrasesOf(language);
    return std::string(p.choicesNotSaved) + quoted(where, language) + std::string(p.choicesNotSavedEnd);
}

std::string checkState(bool checked, Language language) {
    const Phrases& p = phrasesOf(language);
    return std::string(checked ? p.checked : p.notChecked);
}

std::string checkChosen(std::string_view item, bool checked, Language language) {
    return std::string(item) + ", " + checkState(checked, language);
}

std::string menuOpened(std::string_view whose, Language language) {
    return std::string(whose) + ", " + std::string(phrasesOf(language).menu);
}

// Each kind returns its own sentence from inside the switch. `text` and `mark` are built first,
// even for kinds that use neither.
std::string refusalText(const Refusal& refusal, char separator, Language language) {
    const Phrases& p = phrasesOf(language);
    const std::string text = quoted(refusal.text, language);
    const std::string mark(1, separator);
    switch (refusal.kind) {
    case Refusal::Kind::DivisionByZero: return std::string(p.divisionByZero);
    case Refusal::Kind::InvalidArgument: return std::string(p.invalidArgument);
    case Refusal::Kind::Overflow: return std::string(p.overflow);
    case Refusal::Kind::NotANumber: return std::string(p.notANumberBox);
    case Refusal::Kind::PasteAmbiguous:
        // The tail names this computer's mark: a separator of ',' picks the comma phrase, and any
        // other separator picks the point phrase.
        return std::string(p.ambiguous) + text + std::string(p.ambiguousWhy) +
               std::string(separator == ',' ? p.comma : p.point);
    case Refusal::Kind::PasteTooLong: return std::string(p.tooLong);
    case Refusal::Kind::PasteOutOfRange: return std::string(p.outOfRangeBefore) + text + std::string(p.outOfRangeAfter);
    case Refusal::Kind::PasteOtherQuantity: {
        // Z and R both take ohms; every other unit has one key.
        const SiUnit unit = specOf(refusal.quantity).unit;
        std::string keys;
        int count = 0;
        // Joins with pairAnd the letters of every table row whose unit equals the refused
        // quantity's unit. The count then picks the singular or plural phrase; for ohms, Z and R
        // give a count of 2 and takenByKeys.
        for (const QuantitySpec& row : QuantityTable)
            if (row.unit == unit) {
                if (count++) keys += p.pairAnd;
                keys += row.letter;
            }
        return text + " — " + std::string(wordsOf(refusal.quantity, language).spoken) +
               std::string(count > 1 ? p.takenByKeys : p.takenByKey) + keys;
    }
    case Refusal::Kind::PasteNotARatio:
        return text + " — " + std::string(wordsOf(refusal.quantity, language).spoken) + std::string(p.levelTakesRatio);
    case Refusal::Kind::PasteTooSmall:
        return std::string(p.outOfRangeBefore) + text + std::string(p.tooSmallAfter) +
               std::string(specOf(refusal.quantity).letter);
    // This is the only kind that leaves the switch. It reaches the help text below, whose examples
    // are written with the user's separator, so with ',' they read "12,5; 1,5E-6".
    case Refusal::Kind::PasteNotUnderstood: break;
    }
    // A no-break space keeps "47 нФ" on one line where the box wraps.
    return std::string(p.notUnderstood) + text + std::string(p.understood) + "12" + mark + "5; 1" + mark +
           "5E-6; 47\u00A0" + std::string(p.understoodUnit) + "; 4k7";
}
