// SPDX-License-Identifier: MIT
#include "ui/console_text.h"

#include <cstdio>
#include <string>

#ifdef _WIN32

// Keeps the stream's handle only when GetFileType recognises it as a file, a pipe or a console.
// Otherwise it attaches to the parent's console and opens CONOUT$ there. A null result means there
// is nowhere to write.
HANDLE standardStream(DWORD stream) {
    HANDLE out = GetStdHandle(stream);
    if (out != nullptr && out != INVALID_HANDLE_VALUE && GetFileType(out) != FILE_TYPE_UNKNOWN) return out;
    // Fails harmlessly when the program is attached already.
    AttachConsole(ATTACH_PARENT_PROCESS);
    out = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                      OPEN_EXISTING, 0, nullptr);
    return out == INVALID_HANDLE_VALUE ? nullptr : out;
}

int writeText(HANDLE out, std::string_view text) {
    if (out == nullptr) return 1;
    DWORD written = 0;
    // GetConsoleMode succeeds only on a console, which then gets UTF-16; a file or a pipe gets the
    // UTF-8 bytes unchanged.
    if (DWORD mode = 0; GetConsoleMode(out, &mode)) {
        // The first call, with no buffer, returns the UTF-16 length: "Ж" is two UTF-8 bytes and
        // one unit.
        const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
        std::wstring wide(std::size_t(size), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), wide.data(), size);
        return WriteConsoleW(out, wide.data(), DWORD(wide.size()), &written, nullptr) && written == wide.size() ? 0 : 1;
    }
    return WriteFile(out, text.data(), DWORD(text.size()), &written, nullptr) && written == text.size() ? 0 : 1;
}

int printed(std::string_view text) { return writeText(standardStream(STD_OUTPUT_HANDLE), text); }
void complain(std::string_view text) { writeText(standardStream(STD_ERROR_HANDLE), text); }

#else

int printed(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    // fflush brings out a failed write of buffered output, such as a closed pipe.
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
void complain(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); }

#endif
