// SPDX-License-Identifier: MIT
#include "texts/start_words.h"

// Adjacent string literals join into one text. The #ifdef picks which tail ends the sentence on
// where the choices are kept: the registry or a portable ini file on Windows, the XDG config file
// elsewhere, in both languages.
std::string usageText(Language language) {
    // Only Russian gets the Russian text. Every other language falls through to the English one
    // below.
    if (language == Language::Russian)
        return "Использование: vychislitel [--help | --version] [--language ru|en] [параметры Qt]\n"
               "Калькулятор радиолюбителя: арифметика, колебательный контур (L, C, F, Z),\n"
               "закон Ома (R, U, I, P) и децибелы.\n"
               "\n"
               "  -h, --help       показать эту справку и выйти\n"
               "  -v, --version    показать версию и выйти\n"
               "  --language ru|en язык окна на этот запуск: русский или английский\n"
               "\n"
               "Параметры Qt (-platform, -style, -reverse, -qwindowgeometry и другие)\n"
               "передаются Qt.\n"
               "\n"
               "В окне: Ctrl+H открывает журнал результатов, Menu или Shift+F10 — меню\n"
               "клавиши величины («Задать из индикатора», «Забыть значение»,\n"
               "«Копировать значение») или индикатора.\n"
               "\n"
               "Программа запоминает только три пункта меню индикатора: «Поверх других\n"
               "окон», «Цифры основной клавиатуры» (цифры и знаки основной клавиатуры\n"
               "набирают, как цифровой блок) и «English — английский» (окно на\n"
               "английском; --language решает за него на один запуск). Они хранятся в\n"
#ifdef _WIN32
               "реестре, HKEY_CURRENT_USER\\Software\\vychislitel\\vychislitel, а если\n"
               "рядом с программой есть файл portable, в vychislitel.ini рядом с ней.\n";
#else
               "$XDG_CONFIG_HOME/vychislitel/vychislitel.conf\n"
               "(обычно ~/.config/vychislitel/vychislitel.conf).\n";
#endif
    // The English text has the same lines and the same platform split as the Russian one.
    return "Usage: vychislitel [--help | --version] [--language ru|en] [Qt options]\n"
           "A calculator for radio work: arithmetic, resonant circuits (L, C, F, Z),\n"
           "Ohm's law (R, U, I, P) and decibels.\n"
           "\n"
           "  -h, --help       show this help and exit\n"
           "  -v, --version    show the version and exit\n"
           "  --language ru|en the window's language for this run: Russian or English\n"
           "\n"
           "Qt options (-platform, -style, -reverse, -qwindowgeometry and others)\n"
           "are passed to Qt.\n"
           "\n"
           "In the window: Ctrl+H opens the journal of results; Menu or Shift+F10\n"
           "the menu of a quantity key (set from the readout, forget, copy the value)\n"
           "or of the readout.\n"
           "\n"
           "Only three items of the readout's menu are remembered: \"Stay on top\",\n"
           "\"Main keyboard digits\" (the main keyboard's digits and marks type as the\n"
           "keypad does) and \"English — английский\" (the window in English; --language\n"
           "overrides it for one run). They are kept in\n"
#ifdef _WIN32
           "the registry, HKEY_CURRENT_USER\\Software\\vychislitel\\vychislitel, or,\n"
           "when a file named portable is beside the program, in vychislitel.ini there.\n";
#else
           "$XDG_CONFIG_HOME/vychislitel/vychislitel.conf\n"
           "(usually ~/.config/vychislitel/vychislitel.conf).\n";
#endif
}

std::string unknownOptionText(std::string_view option, Language language) {
    // Copied into a std::string so it can be joined to the literals with +, which std::string_view
    // does not offer.
    const std::string named(option);
    // The Russian line quotes the option in guillemets and the English one in apostrophes. Both
    // point to --help.
    return language == Language::Russian
               ? "vychislitel: неизвестный параметр «" + named + "» (справка: vychislitel --help)"
               : "vychislitel: unknown option '" + named + "' (see vychislitel --help)";
}

std::string noDisplayText(NoDisplay why, std::string_view display, Language language) {
    const bool russian = language == Language::Russian;
    // display is copied once so that either language's literal can have it appended with +.
    const std::string shown(display);
    switch (why) {
    // No display name is said here, since none was set.
    case NoDisplay::DisplayNotSet: return russian ? "не задан DISPLAY" : "DISPLAY is not set";
    // The literals end in a space so that the display name follows them, as in "cannot open
    // display :0".
    case NoDisplay::DisplayDoesNotOpen: return (russian ? "не открывается дисплей " : "cannot open display ") + shown;
    case NoDisplay::WaylandDoesNotConnect:
        return (russian ? "не удаётся подключиться к дисплею Wayland " : "cannot connect to Wayland display ") + shown;
    // NeitherSet leaves the switch for the text after it, as does any value no case names. display
    // is not used there.
    case NoDisplay::NeitherSet: break;
    }
    return russian ? "не задан DISPLAY или WAYLAND_DISPLAY" : "neither DISPLAY nor WAYLAND_DISPLAY is set";
}

// reason goes in parentheses after the program's name and the fixed complaint, the same
// "vychislitel: " prefix unknownOptionText gives.
std::string noDisplayLine(std::string_view reason, Language language) {
    const std::string told(reason);
    return language == Language::Russian ? "vychislitel: нет дисплея: не удалось открыть окно (" + told + ")"
                                         : "vychislitel: no display: cannot open the window (" + told + ")";
}
