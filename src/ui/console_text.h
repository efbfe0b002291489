// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#ifdef _WIN32
#include <windows.h>
#endif

// What the program prints before its window opens (--help, --version, the
// unknown option) goes to standard output or standard error as UTF-8 text.
// 0, or 1 when standard output could not be written (a closed pipe, a full
// disk).
int printed(std::string_view text);
void complain(std::string_view text);

#ifdef _WIN32
// A program of the GUI subsystem starts without a console of its own: the
// stream's handle, when it was redirected to a file or a pipe, else the
// console of the process that started the program, opened for reading too
// (GetConsoleMode needs it to tell a console), else null.
HANDLE standardStream(DWORD stream);

// A console is written in UTF-16, which it shows right whatever its code
// page; a file or a pipe gets the UTF-8 bytes. 0, or 1 when it could not be
// written.
int writeText(HANDLE out, std::string_view text);
#endif
