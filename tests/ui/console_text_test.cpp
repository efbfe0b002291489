// SPDX-License-Identifier: MIT
// What the program prints before its window opens reaches a console as
// characters, right whatever the console's code page, and a file or a pipe
// as the UTF-8 bytes, as a script that reads them expects.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "ui/console_text.h"

namespace {

const std::string Text = "Использование: vychislitel [--help | --version]\n";
const std::wstring Shown = L"Использование: vychislitel [--help | --version]";

std::string readAll(HANDLE in) {
    std::string bytes;
    char buffer[256];
    DWORD got = 0;
    while (ReadFile(in, buffer, sizeof buffer, &got, nullptr) && got > 0)
        bytes.append(buffer, got);
    return bytes;
}

TEST(ConsoleText, aFileGetsTheUtf8Bytes) {
    wchar_t dir[MAX_PATH], path[MAX_PATH];
    ASSERT_NE(GetTempPathW(MAX_PATH, dir), 0u);
    ASSERT_NE(GetTempFileNameW(dir, L"vch", 0, path), 0u);
    HANDLE file = CreateFileW(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    EXPECT_EQ(writeText(file, Text), 0);
    SetFilePointer(file, 0, nullptr, FILE_BEGIN);
    EXPECT_EQ(readAll(file), Text);
    CloseHandle(file);
}

TEST(ConsoleText, aPipeGetsTheUtf8Bytes) {
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    ASSERT_TRUE(CreatePipe(&readEnd, &writeEnd, nullptr, 0));
    EXPECT_EQ(writeText(writeEnd, Text), 0);
    CloseHandle(writeEnd);
    EXPECT_EQ(readAll(readEnd), Text);
    CloseHandle(readEnd);
}

TEST(ConsoleText, nothingToWriteToIsAFailure) { EXPECT_EQ(writeText(nullptr, Text), 1); }

// A program of the GUI subsystem started from a command prompt has no
// standard output of its own and finds the prompt's console; a Russian one
// has code page 866, where UTF-8 bytes would show as other letters.
TEST(ConsoleText, aConsoleShowsTheCharactersWhateverItsCodePage) {
    FreeConsole();
    if (!AllocConsole()) GTEST_SKIP() << "no console can be made here (error " << GetLastError() << ")";
    ASSERT_TRUE(SetConsoleOutputCP(866));
    HANDLE given = GetStdHandle(STD_OUTPUT_HANDLE);
    SetStdHandle(STD_OUTPUT_HANDLE, nullptr);
    HANDLE out = standardStream(STD_OUTPUT_HANDLE);
    SetStdHandle(STD_OUTPUT_HANDLE, given);
    ASSERT_NE(out, nullptr);

    CONSOLE_SCREEN_BUFFER_INFO before{};
    ASSERT_TRUE(GetConsoleScreenBufferInfo(out, &before));
    EXPECT_EQ(writeText(out, Text), 0);
    std::wstring screen(Shown.size(), L'\0');
    DWORD read = 0;
    ASSERT_TRUE(ReadConsoleOutputCharacterW(out, screen.data(), DWORD(screen.size()), before.dwCursorPosition, &read));
    EXPECT_EQ(screen.substr(0, read), Shown);
    CloseHandle(out);
    FreeConsole();
}

}  // namespace
