// SPDX-License-Identifier: MIT
#include "ui/command_line.h"

#include "texts/start_words.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>
#endif

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

std::string_view env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Qt reads its options with one dash or two.
std::string_view qtOption(std::string_view arg) {
    if (arg.size() > 2 && arg.substr(0, 2) == "--") arg.remove_prefix(1);
    return arg;
}

// The options of QGuiApplication, QApplication and the xcb platform that
// take the next argument as their value.
bool takesValue(std::string_view option) {
    static constexpr std::string_view WithValue[] = {
        "-platform",
        "-platformpluginpath",
        "-platformtheme",
        "-plugin",
        "-qwindowgeometry",
        "-geometry",
        "-qwindowtitle",
        "-title",
        "-qwindowicon",
        "-icon",
        "-session",
        "-style",
        "-stylesheet",
        "-display",
        "-name",
        "-visual",
        "-ncols",
        "-cmap",
    };
    for (std::string_view o : WithValue)
        if (option == o) return true;
    return false;
}

// The options Qt reads without a following value: of QGuiApplication,
// QApplication and the xcb platform, and those it also reads with "=".
bool isQtFlag(std::string_view option) {
    static constexpr std::string_view Flags[] = {
        "-reverse", "-nograb", "-dograb", "-sync", "-widgetcount", "-testability",
    };
    for (std::string_view f : Flags)
        if (option == f) return true;
    for (std::string_view prefix : {"-style=", "-stylesheet=", "-qmljsdebugger="})
        if (option.starts_with(prefix)) return true;
    return false;
}

bool isOurs(std::string_view arg) { return arg == "--help" || arg == "-h" || arg == "--version" || arg == "-v"; }

// "--language en" or "--language=en": the value, or nullopt for another
// argument. A "--language" with no value has an empty one.
std::optional<std::string_view> languageValue(int argc, const char* const* argv, int& i) {
    const std::string_view arg = argv[i];
    constexpr std::string_view Option = "--language";
    if (arg == Option) return i + 1 < argc ? std::string_view(argv[++i]) : std::string_view();
    if (arg.starts_with(Option) && arg.size() > Option.size() && arg[Option.size()] == '=')
        return arg.substr(Option.size() + 1);
    return std::nullopt;
}

// The first argument that looks like an option and is no option of ours or
// Qt's; a lone "-" is no option.
std::optional<std::string_view> firstUnknown(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (isOurs(arg)) return std::nullopt;
        if (const auto value = languageValue(argc, argv, i)) {
            // Only the two languages the window speaks.
            if (!languageOfCode(*value)) return arg;
            continue;
        }
        const std::string_view option = qtOption(arg);
        if (takesValue(option)) {
            ++i;
            continue;
        }
        if (arg.size() > 1 && arg.front() == '-' && !isQtFlag(option)) return arg;
    }
    return std::nullopt;
}

#ifndef _WIN32
// The value of a Qt option's last occurrence, as Qt takes it.
std::optional<std::string_view> qtOptionValue(int argc, const char* const* argv, std::string_view option) {
    std::optional<std::string_view> value;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = qtOption(argv[i]);
        if (!takesValue(arg)) continue;
        if (i + 1 < argc && arg == option) value = argv[i + 1];
        ++i;
    }
    return value;
}

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The plugins Qt tries in turn, as it chooses them: the -platform option,
// else QT_QPA_PLATFORM, else Wayland where a Wayland display or session is
// announced and then X11. Each entry may carry ":arguments".
std::vector<std::string> platformCandidates(int argc, const char* const* argv) {
    std::string list;
    if (const auto option = qtOptionValue(argc, argv, "-platform"))
        list = *option;
    else if (!env("QT_QPA_PLATFORM").empty())
        list = env("QT_QPA_PLATFORM");
    else if (std::getenv("WAYLAND_DISPLAY") || env("XDG_SESSION_TYPE") == "wayland")
        list = "wayland;xcb";
    else
        list = "xcb";

    std::vector<std::string> names;
    std::string_view rest = list;
    while (!rest.empty()) {
        const std::size_t end = rest.find(';');
        const std::string_view entry = rest.substr(0, end);
        if (!entry.empty()) names.push_back(lower(entry.substr(0, entry.find(':'))));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return names;
}

bool xcbOpens(const std::string& displayName) {
    xcb_connection_t* connection = xcb_connect(displayName.c_str(), nullptr);
    const bool opened = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return opened;
}

// Where libwayland-client connects: WAYLAND_DISPLAY, by default
// "wayland-0", in XDG_RUNTIME_DIR unless it is an absolute path.
bool waylandOpens(const std::string& displayName) {
    if (!env("WAYLAND_SOCKET").empty()) return true;  // a connection handed over by the compositor
    std::string path = displayName;
    if (path.front() != '/') {
        if (env("XDG_RUNTIME_DIR").empty()) return false;
        path = std::string(env("XDG_RUNTIME_DIR")) + '/' + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool connected = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
}

#endif

}  // namespace

Language userLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string_view value = env(name);
        if (!value.empty()) return value.substr(0, 2) == "ru" ? Language::Russian : Language::English;
    }
#ifdef _WIN32
    // Windows says it with the language of its user interface instead.
    if (PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_RUSSIAN) return Language::Russian;
#endif
    return Language::English;
}

Request requestOf(int argc, const char* const* argv) {
    if (firstUnknown(argc, argv)) return Request::UnknownOption;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") return Request::Help;
        if (arg == "--version" || arg == "-v") return Request::Version;
        if (takesValue(qtOption(arg))) ++i;
    }
    return Request::Window;
}

std::optional<Language> languageOption(int argc, const char* const* argv) {
    std::optional<Language> language;
    for (int i = 1; i < argc; ++i) {
        if (const auto value = languageValue(argc, argv, i)) {
            if (const auto chosen = languageOfCode(*value)) language = chosen;
            continue;
        }
        if (takesValue(qtOption(argv[i]))) ++i;
    }
    return language;
}

std::string unknownOptionLine(int argc, const char* const* argv, Language language) {
    return unknownOptionText(firstUnknown(argc, argv).value_or(""), language);
}

std::string versionLine() { return "vychislitel " VYCH_VERSION; }

#ifdef _WIN32
// Windows always has its desktop to show the window on.
std::optional<std::string> missingDisplay(int, const char* const*, Language) { return std::nullopt; }
#else
std::optional<std::string> missingDisplay(int argc, const char* const* argv, Language language) {
    const auto displayOption = qtOptionValue(argc, argv, "-display");
    const std::string x11Display(displayOption ? *displayOption : env("DISPLAY"));
    const std::string waylandDisplay(env("WAYLAND_DISPLAY").empty() ? "wayland-0" : env("WAYLAND_DISPLAY"));

    const std::vector<std::string> candidates = platformCandidates(argc, argv);
    if (candidates.empty()) return std::nullopt;
    std::optional<std::string> firstReason;
    for (const std::string& name : candidates) {
        std::string reason;
        if (name == "xcb") {
            if (!x11Display.empty() && xcbOpens(x11Display)) return std::nullopt;
            reason = x11Display.empty() ? noDisplayText(NoDisplay::DisplayNotSet, {}, language)
                                        : noDisplayText(NoDisplay::DisplayDoesNotOpen, x11Display, language);
        } else if (name.substr(0, 7) == "wayland") {
            if (waylandOpens(waylandDisplay)) return std::nullopt;
            reason = noDisplayText(NoDisplay::WaylandDoesNotConnect, waylandDisplay, language);
        } else {
            // offscreen, minimal, vnc, eglfs...: Qt itself knows whether they start.
            return std::nullopt;
        }
        if (!firstReason) firstReason = reason;
    }
    if (x11Display.empty() && env("WAYLAND_DISPLAY").empty())
        return noDisplayLine(noDisplayText(NoDisplay::NeitherSet, {}, language), language);
    return noDisplayLine(firstReason.value_or(""), language);
}
#endif
