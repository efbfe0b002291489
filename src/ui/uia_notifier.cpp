// SPDX-License-Identifier: MIT
#include "ui/uia_notifier.h"

// windows.h before the others, which build on it.
#include <windows.h>

#include <oleauto.h>
#include <uiautomationcore.h>

namespace {

// The values of NotificationKind and NotificationProcessing in the Windows
// SDK's uiautomationcore.h; MinGW's headers have neither, nor the function.
constexpr int ActionCompleted = 2;
constexpr int OtherKind = 4;
constexpr int ImportantMostRecent = 1;
constexpr int AllOfThem = 2;

using RaiseNotificationEvent = HRESULT(WINAPI*)(IRawElementProviderSimple* provider, int kind, int processing,
                                                BSTR displayString, BSTR activityId);
using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND window, IRawElementProviderSimple** provider);

// What a screen reader may tell the two apart by, in its settings for the
// program; never spoken.
constexpr const wchar_t* ResultActivity = L"" VYCH_APP_ID ".result";
constexpr const wchar_t* WarningActivity = L"" VYCH_APP_ID ".warning";

QString& libraryForTests() {
    static QString path;
    return path;
}

}  // namespace

void UiaNotifier::lookInForTests(const QString& dllPath) { libraryForTests() = dllPath; }

UiaNotifier::UiaNotifier() {
    const QString& path = libraryForTests();
    // The system's own copy, never one that lies beside the program or in
    // the current folder.
    HMODULE dll = path.isEmpty() ? LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)
                                 : LoadLibraryExW(reinterpret_cast<const wchar_t*>(path.utf16()), nullptr, 0);
    if (!dll) return;
    raise_ = reinterpret_cast<QFunctionPointer>(GetProcAddress(dll, "UiaRaiseNotificationEvent"));
    hostProvider_ = reinterpret_cast<QFunctionPointer>(GetProcAddress(dll, "UiaHostProviderFromHwnd"));
    // Where it raises, the library stays for the life of the process, as
    // Qt's own use of it does: the window's providers come from it.
    if (!raises()) {
        raise_ = hostProvider_ = nullptr;
        FreeLibrary(dll);
    }
}

void UiaNotifier::raise(WId window, const QString& text, AnnouncementKind kind) const {
    if (!raises() || text.isEmpty()) return;
    // The id names a window of this process only on Windows' own platform:
    // on the offscreen one, that the tests use, it is a number of Qt's.
    const auto hwnd = reinterpret_cast<HWND>(window);
    DWORD process = 0;
    if (!hwnd || !GetWindowThreadProcessId(hwnd, &process) || process != GetCurrentProcessId()) return;

    IRawElementProviderSimple* provider = nullptr;
    if (FAILED(reinterpret_cast<HostProviderFromHwnd>(hostProvider_)(hwnd, &provider)) || !provider) return;
    // A result may give way to the next one while it is said, as keys come
    // fast; a warning is said whole.
    const bool warns = kind == AnnouncementKind::Warning;
    BSTR said = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.utf16()), UINT(text.size()));
    BSTR activity = SysAllocString(warns ? WarningActivity : ResultActivity);
    if (said && activity)
        reinterpret_cast<RaiseNotificationEvent>(raise_)(provider, warns ? OtherKind : ActionCompleted,
                                                         warns ? AllOfThem : ImportantMostRecent, said, activity);
    SysFreeString(activity);
    SysFreeString(said);
    provider->Release();
}
