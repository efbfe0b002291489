// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

#include "texts/language.h"

// The pieces every sentence of the program is put together from, a set per
// language. Sentences are built in the same order in both languages; where
// the order differs, the pieces around a value are given apart ("на " … "
// процента меньше", "" … " percent below").
struct Phrases {
    // Numbers said aloud.
    std::string_view minus;          // "минус"
    std::string_view timesTenToThe;  // " на 10 в степени "
    // A decimal fraction in words, as a reader says it aloud: "5 целых 32
    // тысячных". Speech servers split a number at its decimal mark before
    // the synthesizer reads it ("5 ,032"), so the mark never reaches them.
    // `wholeOne` after 1, 21 (not 11); `wholeMany` after the rest. A
    // fraction's digits are named by their count, `fractionsOne[n - 1]` or
    // `fractionsMany[n - 1]` after n digits; where a language names none,
    // or the digits outnumber the names, the digits follow `pointSpoken`
    // one by one: "5 point 0 3 2".
    std::string_view wholeOne, wholeMany;                          // "целая", "целых"
    std::array<std::string_view, 12> fractionsOne, fractionsMany;  // "десятая", "десятых"
    std::string_view pointSpoken;                                  // " запятая ", " point "

    // The keys' notes.
    std::string_view notANumber;                           // a register that holds no number
    std::string_view unknown;                              // "не задано"
    std::string_view computedFrom;                         // "\nвычисляется из "
    std::string_view computedFromSpoken;                   // ". Вычисляется из "
    std::string_view pairAnd;                              // " и ": "L и C"
    std::string_view listOr;                               // " или ": the last of the pairs
    std::string_view series;                               // "последовательно"
    std::string_view parallel;                             // "параллельно"
    std::string_view pairLabel;                            // "пара "
    std::string_view pairLabelSpoken;                      // "Пара "
    std::string_view percentBefore;                        // "на "
    std::string_view percentOne, percentFew, percentMany;  // " процент ", " процента ", " процентов "
    std::string_view below, above;                         // "меньше", "больше"
    std::string_view exact;                                // "без отклонения"
    std::string_view wavelength;                           // "Длина волны"
    std::string_view quarterWave;                          // "четверть волны"
    std::string_view metreSymbol;                          // "м"
    std::string_view metreOne, metreFew, metreMany;
    std::string_view withPart;  // "с ": "с 100 пФ: 7,341 МГц"
    std::string_view ifPart;    // ", если ": "7,341 мегагерца, если C 100 пикофарад"
    std::string_view partIs;    // " " / " is "

    // What a press did.
    std::string_view from;           // ", из "
    std::string_view fromReadout;    // "с индикатора"
    std::string_view pasted;         // "вставлено"
    std::string_view oppositeSigns;  // " разных знаков"
    std::string_view productOf;      // "произведение "
    std::string_view tooSmall;       // " слишком мало"
    std::string_view noFormula;      // ", формулы их не берут"
    std::string_view theTyped;       // "набранное "
    std::string_view thePasted;      // "вставленное "
    std::string_view notTaken;  // " не принято — группа уже решена (сброс всего — C, Delete; задать только "
    std::string_view notTakenEnd;     // " — «Задать из индикатора» в меню клавиши)"
    std::string_view notTakenSpoken;  // " не принято, группа уже решена. Сброс всего, C или Delete. Задать только "
    std::string_view notTakenSpokenEnd;  // ", пункт Задать из индикатора в меню клавиши"
    std::string_view needTwoOf;          // "для расчёта нужны две известные из "
    std::string_view cancelled;          // " отменено": "12 − отменено"
    std::string_view warningMark;        // "!": beside a note that warns
    std::string_view set;                // "задано"
    std::string_view forgotten;          // " забыто"
    std::string_view decibelSymbol;      // "дБ"
    std::string_view decibelOne, decibelFew, decibelMany;
    std::string_view powerRatio;        // ", по мощности (после P)"
    std::string_view powerRatioSpoken;  // ", по мощности, после P"
    std::string_view voltageRatio;      // ", по напряжению"
    std::string_view powerRatioTape;    // " (по мощности "
    std::string_view voltageRatioTape;  // " (по напряжению "
    std::string_view multiplier;        // ", или в единицах нажатой клавиши величины"
    std::string_view pending;           // "ожидает "
    std::string_view waitsFor;          // "Ожидает второго числа: "
    std::string_view wholeNumber;       // "Число целиком: "
    std::string_view readout;           // "Индикатор"
    std::string_view mainRowDigits;     // the first main-row digit's note
    std::string_view mainRowDigitsSpoken;

    // Boxes.
    std::string_view title;  // "Ошибка"
    std::string_view ok;     // "ОК"
    std::string_view divisionByZero;
    std::string_view invalidArgument;
    std::string_view overflow;
    std::string_view notANumberBox;  // "Неверное число"
    std::string_view openQuote, closeQuote;
    std::string_view ambiguous;     // "Неоднозначное число "
    std::string_view ambiguousWhy;  // ": тысячи или дробь? Десятичный знак здесь — "
    std::string_view comma, point;  // "запятая", "точка"
    std::string_view tooLong;       // "Неверное число: текст длиннее 400 байт"
    std::string_view outOfRangeBefore;  // "Число "
    std::string_view outOfRangeAfter;   // " вне диапазона калькулятора"
    std::string_view takenByKey;        // "; это значение берёт клавиша "
    std::string_view takenByKeys;       // "; это значение берут клавиши "
    std::string_view levelTakesRatio;   // "; дБ берёт отношение"
    std::string_view tooSmallAfter;     // " слишком мало для "
    std::string_view notUnderstood;     // "Неверное число "
    std::string_view understood;        // ". Понимаю: "
    std::string_view understoodUnit;    // "нФ" in "47 нФ"
    std::string_view journalNotSaved;   // "Журнал не сохранён: "

    // A choice that cannot be written; the question before the journal is
    // cleared, with its two buttons: "Очистить" and "Отмена".
    std::string_view choicesNotSaved;     // "Выбор не запомнен: не удаётся записать "
    std::string_view choicesNotSavedEnd;  // ". Он действует до закрытия программы."
    std::string_view clearAsked;          // "Очистить журнал? Его строки не вернуть."
    std::string_view cancel;              // "Отмена"

    // The window's menus and the journal.
    std::string_view copy, copyWithUnit, paste, openJournal;
    std::string_view stayOnTop, mainRowDigitsItem;
    std::string_view setFromReadout, forget, copyValue;
    std::string_view journal, save, clear, saveTitle, saveName, textFiles, allFiles;
    // A check item's state, said: "отмечено", "не отмечено"; a menu opened
    // by a key, after whose it is: "меню".
    std::string_view checked, notChecked, menu;

    // The journal's lines of what a press did not do: "1 / 0: на ноль не
    // делится", "дБ 0: недопустимый аргумент", "C: набранное 110 не принято".
    std::string_view divisionRefused;  // "на ноль не делится"
    std::string_view levelRefused;     // "недопустимый аргумент"
    std::string_view notTakenTape;     // " не принято"
};

// The pieces for a language.
const Phrases& phrasesOf(Language language);
