// SPDX-License-Identifier: MIT
// What each kind of outcome says, for the eye, the ear and the tape, in both
// languages: the logic's tests assert outcomes, these the words made of them.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "texts/messages.h"
#include "texts/notes.h"
#include "texts/spoken.h"

namespace {

using enum Quantity;
constexpr Language Ru = Language::Russian;
constexpr Language En = Language::English;

// Builds a PastedNumber through positional aggregate initialisation, with the same unit in two
// slots and fixed true, true and false flags. In the rows, "47" at power -9 for C, with the
// readout "47000", is expected to be noted as "47 nF = 47000 pF". This shows the written figure
// keeps its prefix while the readout is in the key's own unit.
PastedNumber pastedWithUnit(std::string readout, std::string written, int prefixPower, Quantity unit) {
    PastedNumber number{std::move(readout), true, true, std::move(written), prefixPower, unit, false, {}, unit};
    return number;
}

// One outcome with its expected words in one language: the note shown with the readout, the line
// spoken with it, and the journal's tape line. An empty string means that form says nothing for
// this outcome.
struct Row {
    const char* name;
    Outcome outcome;
    std::string readout;  // as the press left it
    Language language;
    std::string note, spoken, tape;
};

// Outcomes whose extra fields (notTaken, ofAnotherKey, dropped) are set after aggregate
// initialisation are built as locals first. Each then appears in rows for one or both languages.
std::vector<Row> rows() {
    // 5.032921 is the resonance of L = 10 and C = 100, 1/(2π√(10 µH · 100 pF)). The note and tape
    // keep all six decimals. The spoken line rounds to four digits, 5.033, so the rows expect "33
    // тысячных" and "0 3 3" although the readout shows "5.032".
    const QuantityComputed frequency{{F, 5.032921f}, {L, 10}, {C, 100}, {}, {}, false};
    // A copy of the same result plus a typed "12" it refused. The note appends the refusal and how
    // to clear or set F, while the tape line stays the plain result's.
    QuantityComputed overTyped = frequency;
    overTyped.notTaken = NotTaken{"12", false};
    // The Z = 1000 and C = 100 pair gives F = 1/(2π · 1000 Ω · 100 pF) = 1.591549 MHz in the
    // fourth slot, and L = 1000/(2π · 1.591549 MHz) = 100 µH. Only the note and tape append that
    // F; the spoken line does not.
    const QuantityComputed thirdFormula{{L, 100}, {Z, 1000}, {C, 100}, 1.591549f, {}, false};
    // The true flag in {U, R, true} is what the rows expect to word as opposite signs. The warning
    // test below pairs {U, R, false} with a product too small.
    const QuantityTaken blocked{{I, 2200}, {}, {{U, R, true}}, false};
    // The pasted text "4u7" is carried so the note and tape can quote it, while the spoken line
    // only says "pasted".
    const QuantityTaken pasted{{L, 4.7f}, {"4u7"}, {}, false};
    // 20·log10(2) = 6.0206 for the voltage ratio "2", and 10·log10(0.5) = -3.0103 for the power
    // ratio. The ratio text is shown as stored, so "0,5" keeps its comma although the rows use '.'
    // as the separator.
    const LevelComputed voltage{6.0206f, 6, false, "2"};
    const LevelComputed power{-3.0103f, -3, true, "0,5"};
    // Set after construction: the aggregate initialiser has no slot for it.
    QuantityTaken ofAnotherKey{{I, 12}, {}, {}, false};
    ofAnotherKey.ofAnotherKey = true;
    QuantityTaken overAnOperation{{U, 2}, {}, {}, false};
    // A dropped operand given as text "12." is written without its trailing mark, as in "12 -
    // cancelled".
    overAnOperation.dropped = WaitingOperation{TaggedValue::text("12."), Operation::Subtract};
    LevelComputed levelOverAnOperation = voltage;
    // A numeric operand 7.5 is written "7.5" and spoken in words. Multiply is written "X", as on
    // its key.
    levelOverAnOperation.dropped = WaitingOperation{TaggedValue::number(7.5), Operation::Multiply};
    return {
        {"the value of the key before", ofAnotherKey, "12.", Ru,
         "I = 12 А, с индикатора: для расчёта нужны две известные из R, U, P",
         "I 12 ампер, с индикатора, для расчёта нужны две известные из R, U, P", "I = 12 А (с индикатора)"},
        {"the value of the key before", ofAnotherKey, "12.", En,
         "I = 12 A, from the readout: computing it needs two known of R, U, P",
         "I 12 amperes, from the readout, computing it needs two known of R, U, P", "I = 12 A (from the readout)"},
        {"a waiting operation cancelled", overAnOperation, "2.", Ru, "U = 2 В, с индикатора; 12 - отменено",
         "U 2 вольта, с индикатора. 12 минус отменено", "U = 2 В (с индикатора)"},
        {"a waiting operation cancelled", overAnOperation, "2.", En, "U = 2 V, from the readout; 12 - cancelled",
         "U 2 volts, from the readout. 12 minus cancelled", "U = 2 V (from the readout)"},
        {"a level cancels an operation", levelOverAnOperation, "6", Ru, "6.0206 дБ, по напряжению; 7.5 X отменено",
         "6 децибел, по напряжению. 7 целых 5 десятых умножить отменено", "дБ: 6.0 (по напряжению 2)"},
        {"computed from a pair", frequency, "5.032", Ru, "F = 5.032921 МГц, из L и C",
         "F 5 целых 33 тысячных мегагерца, из L и C", "F = 5.032921 МГц (L = 10 мкГ, C = 100 пФ)"},
        {"computed from a pair", frequency, "5.032", En, "F = 5.032921 MHz, from L and C",
         "F 5 point 0 3 3 megahertz, from L and C", "F = 5.032921 MHz (L = 10 µH, C = 100 pF)"},
        {"a typed number not taken", overTyped, "5.032", Ru,
         "F = 5.032921 МГц, из L и C; набранное 12 не принято — группа уже решена (сброс всего — C, Delete; задать "
         "только F — «Задать из индикатора» в меню клавиши)",
         "F 5 целых 33 тысячных мегагерца, из L и C. набранное 12 не принято, группа уже решена. Сброс всего, C или "
         "Delete. Задать "
         "только F, пункт Задать из индикатора в меню клавиши",
         "F = 5.032921 МГц (L = 10 мкГ, C = 100 пФ)"},
        {"a typed number not taken", overTyped, "5.032", En,
         "F = 5.032921 MHz, from L and C; the typed 12 not taken — the group is already solved (clear all — C, "
         "Delete; set only F — “Set from readout” in the key's menu)",
         "F 5 point 0 3 3 megahertz, from L and C. the typed 12 not taken, the group is already solved. Clear all, C "
         "or "
         "Delete. Set only F, item Set from readout in the key's menu",
         "F = 5.032921 MHz (L = 10 µH, C = 100 pF)"},
        {"F settled first", thirdFormula, "100", En, "L = 100 µH, from Z and C; F = 1.591549 MHz",
         "L 100 microhenries, from Z and C", "L = 100 µH (Z = 1000 Ω, C = 100 pF); F = 1.591549 MHz"},
        {"opposite signs", blocked, "2200.", Ru, "I = 2200 А, с индикатора: U и R разных знаков, формулы их не берут",
         "I 2 целых 2 десятых килоампера, с индикатора, U и R разных знаков, формулы их не берут",
         "I = 2200 А (с индикатора)"},
        {"opposite signs", blocked, "2200.", En,
         "I = 2200 A, from the readout: U and R have opposite signs, no formula takes them",
         "I 2 point 2 kiloamperes, from the readout, U and R have opposite signs, no formula takes them",
         "I = 2200 A (from the readout)"},
        {"a paste taken", pasted, "4.7", Ru, "L = 4.7 мкГ, вставлено «4u7»",
         "L 4 целых 7 десятых микрогенри, вставлено", "L = 4.7 мкГ (вставлено «4u7»)"},
        {"a paste taken", pasted, "4.7", En, "L = 4.7 µH, pasted “4u7”", "L 4 point 7 microhenries, pasted",
         "L = 4.7 µH (pasted “4u7”)"},
        {"set from the readout", QuantitySet{{C, 110}, {}, false}, "110.", Ru, "C = 110 пФ, задано (с индикатора)",
         "C 110 пикофарад, задано", "C := 110 пФ (задано)"},
        {"set from the readout", QuantitySet{{C, 110}, {}, false}, "110.", En, "C = 110 pF, set (from the readout)",
         "C 110 picofarads, set", "C := 110 pF (set)"},
        {"forgotten", QuantityForgotten{C}, "0.", Ru, "", "", "C забыто"},
        {"forgotten", QuantityForgotten{C}, "0.", En, "", "", "C forgotten"},
        {"a level", voltage, "6", Ru, "6.0206 дБ, по напряжению", "6 децибел, по напряжению",
         "дБ: 6.0 (по напряжению 2)"},
        {"a level", voltage, "6", En, "6.0206 dB, voltage ratio", "6 decibels, voltage ratio",
         "dB: 6.0 (voltage ratio 2)"},
        {"a power level", power, "-3", En, "-3.0103 dB, power ratio (after P)",
         "minus 3 decibels, power ratio, after P", "dB: -3.0 (power ratio 0,5)"},
        {"a paste with a unit", NumberPasted{pastedWithUnit("47000", "47", -9, C), false, false}, "47000", Ru,
         "47 нФ = 47000 пФ", "вставлено 47 нанофарад", ""},
        {"a paste with a unit", NumberPasted{pastedWithUnit("47000", "47", -9, C), false, false}, "47000", En,
         "47 nF = 47000 pF", "pasted 47 nanofarads", ""},
        {"an operation",
         Calculated{TaggedValue::text("12."), Operation::Add, TaggedValue::text("5."), TaggedValue::number(17)}, "17",
         En, "", "", "12 + 5 = 17"},
    };
}

// Every row checks all three forms of its outcome, so a wording change in one language shows up in
// its own row.
TEST(OutcomeWords, NoteSpokenAndTapeInBothLanguages) {
    for (const Row& row : rows()) {
        // The trace names the row and its language, since most names occur twice.
        SCOPED_TRACE(std::string(row.name) + (row.language == En ? ", English" : ", Russian"));
        // The note functions take a ReadoutSubject, which the Outcome converts to. The tape
        // function on the line below takes the Outcome itself.
        const ReadoutSubject subject = row.outcome;
        EXPECT_EQ(readoutNote(subject, '.', row.language), row.note);
        // The spoken line gets the readout text as well as the outcome. In the frequency rows the
        // figure said is the outcome's rounded 5.033, not the readout's 5.032.
        EXPECT_EQ(readoutNoteSpoken(subject, row.readout, '.', row.language), row.spoken);
        EXPECT_EQ(tapeLine(row.outcome, '.', row.language), row.tape);
    }
}

// A note warns where the key did what the user may not have meant; a plain
// result, a plain taking and a paste do not.
TEST(OutcomeWords, AWarningNoteIsToldFromAPlainOne) {
    // Each warning below adds one thing to a plain outcome, a refused number, a dropped operation
    // or another key's value, so the table shows exactly what makes a note warn.
    QuantityComputed overTyped{{F, 5}, {L, 10}, {C, 100}, {}, NotTaken{"12", false}, false};
    QuantityComputed cancelling{{F, 5}, {L, 10}, {C, 100}, {}, {}, false};
    cancelling.dropped = WaitingOperation{TaggedValue::number(12), Operation::Add};
    QuantityTaken ofAnotherKey{{I, 12}, {}, {}, false};
    ofAnotherKey.ofAnotherKey = true;
    QuantitySet setCancelling{{C, 110}, {}, false};
    setCancelling.dropped = WaitingOperation{TaggedValue::number(12), Operation::Divide};
    const struct {
        const char* name;
        ReadoutSubject subject;
        bool warns;
    } rows[] = {
        {"nothing", std::nullopt, false},
        {"computed", QuantityComputed{{F, 5}, {L, 10}, {C, 100}, {}, {}, false}, false},
        {"computed over a typed number", overTyped, true},
        {"computed, cancelling an operation", cancelling, true},
        {"taken as typed", QuantityTaken{{I, 12}, {}, {}, false}, false},
        {"taken: opposite signs", QuantityTaken{{I, 2200}, {}, {{U, R, true}}, false}, true},
        {"taken: a product too small", QuantityTaken{{I, 2}, {}, {{U, R, false}}, false}, true},
        {"taken: the key before's value", ofAnotherKey, true},
        {"set", QuantitySet{{C, 110}, {}, false}, false},
        {"set, cancelling an operation", setCancelling, true},
        {"a level", LevelComputed{6.0206f, 6, false, "2"}, false},
        {"a paste", NumberPasted{pastedWithUnit("47000", "47", -9, C), false, false}, false},
        {"the main-row hint", MainRowDigitsOff{}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(readoutWarns(row.subject), row.warns);
    }
}

// What is said of an outcome that leaves the readout's number as it was.
TEST(OutcomeWords, SaidAsideInBothLanguages) {
    // Forgetting a quantity leaves the readout's number alone, so its words are said aside. A
    // computed result, which changes the readout, has nothing to say aside and gives an empty
    // string.
    EXPECT_EQ(spokenAside(QuantityForgotten{L}, Ru), "L забыто");
    EXPECT_EQ(spokenAside(QuantityForgotten{L}, En), "L forgotten");
    // Only a phrase is checked, so the hint's wording around it may change freely.
    EXPECT_NE(spokenAside(MainRowDigitsOff{}, En).find("main keyboard digits"), std::string::npos);
    EXPECT_EQ(spokenAside(QuantityComputed{{F, 1}, {L, 1}, {C, 1}, {}, {}, false}, En), "");
}

// English has one form for 1 and another for everything else; Russian
// three, by the last digits, and the few form after a fraction.
TEST(OutcomeWords, UnitsAgreeWithTheirNumber) {
    const struct {
        double value;
        Quantity quantity;
        Language language;
        const char* spoken;
    } rows[] = {
        {1e6, F, En, "1 megahertz"},
        {2e6, F, En, "2 megahertz"},
        {1e6, F, Ru, "1 мегагерц"},
        {2e6, F, Ru, "2 мегагерца"},
        {5e6, F, Ru, "5 мегагерц"},
        {5.032e6, F, Ru, "5 целых 32 тысячных мегагерца"},
        {5.032e6, F, En, "5 point 0 3 2 megahertz"},
        {-1e6, F, En, "minus 1 megahertz"},
        {1, U, En, "1 volt"},
        {12, U, En, "12 volts"},
        {500, R, En, "500 ohms"},
        {3000, R, Ru, "3 килоома"},
    };
    // Four significant digits, so 5.032e6 keeps "32 тысячных" here, unlike the five-digit 5.032921
    // rounded to 5.033 above. The streamed text names the failing row.
    for (const auto& row : rows)
        EXPECT_EQ(spokenQuantity(row.value, row.quantity, 4, '.', row.language), row.spoken) << row.spoken;
}

// Every box in both languages, with the separator this computer uses.
TEST(OutcomeWords, BoxTextsInBothLanguages) {
    // The separator is per row because the help in the paste refusal shows its examples with the
    // given mark. For example, ',' gives "12,5; 1,5E-6", and '.' makes the ambiguity box name the
    // point.
    const struct {
        Refusal refusal;
        char separator;
        const char* russian;
        const char* english;
    } rows[] = {
        {{Refusal::Kind::DivisionByZero, {}}, '.', "На ноль не делится", "Cannot divide by zero"},
        {{Refusal::Kind::InvalidArgument, {}}, '.', "Недопустимый аргумент", "Invalid argument"},
        {{Refusal::Kind::Overflow, {}}, '.', "Переполнение", "Overflow"},
        {{Refusal::Kind::NotANumber, {}}, '.', "Неверное число", "Not a number"},
        {{Refusal::Kind::PasteNotUnderstood, "5 dB"},
         ',',
         "Неверное число «5 dB». Понимаю: 12,5; 1,5E-6; 47\u00A0нФ; 4k7",
         "Not a number: “5 dB”. I read: 12,5; 1,5E-6; 47\u00A0nF; 4k7"},
        {{Refusal::Kind::PasteAmbiguous, "1,000"},
         '.',
         "Неоднозначное число «1,000»: тысячи или дробь? Десятичный знак здесь — точка",
         "Ambiguous number “1,000”: thousands or a fraction? The decimal mark here is a point"},
        {{Refusal::Kind::PasteTooLong, {}},
         '.',
         "Неверное число: текст длиннее 400 байт",
         "Not a number: the text is longer than 400 bytes"},
        {{Refusal::Kind::PasteOutOfRange, "1E+999"},
         '.',
         "Число «1E+999» вне диапазона калькулятора",
         "The number “1E+999” is beyond the calculator's range"},
        {{Refusal::Kind::PasteOtherQuantity, "47 nF", C},
         '.',
         "«47 nF» — ёмкость; это значение берёт клавиша C",
         "“47 nF” — capacitance; this value goes to the key C"},
        {{Refusal::Kind::PasteOtherQuantity, "1k Ω", R},
         '.',
         "«1k Ω» — сопротивление; это значение берут клавиши Z и R",
         "“1k Ω” — resistance; this value goes to the keys Z and R"},
        {{Refusal::Kind::PasteTooSmall, "1e-50", C},
         '.',
         "Число «1e-50» слишком мало для C",
         "The number “1e-50” is too small for C"},
        {{Refusal::Kind::PasteNotARatio, "47 nF", C},
         '.',
         "«47 nF» — ёмкость; дБ берёт отношение",
         "“47 nF” — capacitance; dB takes a ratio"},
    };
    // Each refusal is checked in both languages with the same separator.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.english);
        EXPECT_EQ(refusalText(row.refusal, row.separator, Ru), row.russian);
        EXPECT_EQ(refusalText(row.refusal, row.separator, En), row.english);
    }
}

// The journal's lines of what a press did not do, in both languages: the
// operation a box refused, with its operands as typed; a number a solved
// group did not take; a fault, in the box's words; a paste, without the
// box's help on what is read.
TEST(OutcomeWords, TapeLinesOfWhatWasNotDone) {
    // Here C is the computed quantity, from L and F, and "110" is the typed number it refused.
    // Tape lines of what was not done name that key as "C:".
    const QuantityComputed computed{{C, 100}, {L, 10}, {F, 5.032921f}, {}, NotTaken{"110", false}, false};
    QuantityComputed pastedOver = computed;
    // The true flag marks the refused text as pasted, which turns "the typed 110" into "the pasted
    // “4u7”" with quotes.
    pastedOver.notTaken = NotTaken{"4u7", true};
    QuantityComputed cancelling = computed;
    cancelling.dropped = WaitingOperation{TaggedValue::text("5."), Operation::Add};
    QuantityTaken takenCancelling{{U, 2}, {}, {}, false};
    takenCancelling.dropped = WaitingOperation{TaggedValue::number(12), Operation::Subtract};
    const struct {
        const char* name;
        // A row holds either a refusal or an outcome. The visit below sends refusals to tapeLine
        // and outcomes to tapeAside.
        std::variant<Refusal, Outcome> what;
        char separator;
        const char* russian;
        const char* english;
    } rows[] = {
        {"a division by zero",
         Refusal{.kind = Refusal::Kind::DivisionByZero, .operands = {TaggedValue::text("1,"), TaggedValue::text("0,")}},
         ',', "1 / 0: на ноль не делится", "1 / 0: cannot divide by zero"},
        {"a computed dividend",
         Refusal{.kind = Refusal::Kind::DivisionByZero,
                 .operands = {TaggedValue::number(2.5), TaggedValue::text("0.000")}},
         '.', "2.5 / 0.000: на ноль не делится", "2.5 / 0.000: cannot divide by zero"},
        {"the level of 0", Refusal{.kind = Refusal::Kind::InvalidArgument, .operands = {TaggedValue::text("0.")}}, '.',
         "дБ 0: недопустимый аргумент", "dB 0: invalid argument"},
        {"a fault", Refusal{Refusal::Kind::Overflow, {}}, '.', "Переполнение", "Overflow"},
        {"a paste not understood", Refusal{Refusal::Kind::PasteNotUnderstood, "5 dB"}, ',', "Неверное число «5 dB»",
         "Not a number: “5 dB”"},
        {"a paste for another key", Refusal{Refusal::Kind::PasteOtherQuantity, "47 nF", C}, '.',
         "«47 nF» — ёмкость; это значение берёт клавиша C", "“47 nF” — capacitance; this value goes to the key C"},
        {"a typed number not taken", computed, '.', "C: набранное 110 не принято", "C: the typed 110 not taken"},
        {"a paste not taken", pastedOver, '.', "C: вставленное «4u7» не принято", "C: the pasted “4u7” not taken"},
        {"an operation cancelled", takenCancelling, '.', "12 - отменено", "12 - cancelled"},
        {"a number not taken and an operation cancelled", cancelling, '.', "C: набранное 110 не принято; 5 + отменено",
         "C: the typed 110 not taken; 5 + cancelled"},
        {"a result with nothing left out", QuantityComputed{{C, 100}, {L, 10}, {F, 5.032921f}, {}, {}, false}, '.', "",
         ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (const Language language : {Ru, En}) {
            // The lambda's branches return the same std::string type, as std::visit requires, for
            // both alternatives.
            const std::string line = std::visit(
                [&](const auto& what) {
                    // Chosen at compile time, so each branch is compiled only for the alternative
                    // it fits.
                    if constexpr (std::is_same_v<std::decay_t<decltype(what)>, Refusal>)
                        return tapeLine(what, row.separator, language);
                    else
                        return tapeAside(what, row.separator, language);
                },
                row.what);
            // The empty strings of the last row mean a result that left nothing out writes no
            // aside line in either language.
            EXPECT_EQ(line, language == Ru ? row.russian : row.english);
        }
    }
}

}  // namespace
