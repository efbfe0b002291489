// SPDX-License-Identifier: MIT
#include "ui/save_path.h"

#include <QWidget>
#include <string>
#include <string_view>

#include "texts/phrases.h"

namespace {

// Takes the phrase's UTF-8 by its length, so it needs no ending null; the build without any dialog
// never calls it.
[[maybe_unused]] QString words(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

#if QT_CONFIG(filedialog)
#include <QFileDialog>
#elif defined(Q_OS_WIN)
#include <windows.h>
// windows.h first: commdlg.h needs its types.
#include <commdlg.h>

#include <array>
#endif

// One of three ways is chosen at build time: Qt's dialog, the Windows common dialog, or none,
// which returns empty as a cancel does.
QString askSavePath(QWidget& parent, const QString& title, const QString& suggestedName, Language language) {
    [[maybe_unused]] const Phrases& p = phrasesOf(language);
#if QT_CONFIG(filedialog)
    return QFileDialog::getSaveFileName(
        &parent, title, suggestedName,
        words(p.textFiles) + QStringLiteral(" (*.txt);;") + words(p.allFiles) + QStringLiteral(" (*)"));
#elif defined(Q_OS_WIN)
    // One buffer holds the suggested name going in and the chosen path coming back; the name is
    // cut to one character less than the buffer, so the zeroed array keeps its ending null.
    std::array<wchar_t, 4096> file{};
    const std::wstring suggested = suggestedName.left(int(file.size()) - 1).toStdWString();
    suggested.copy(file.data(), file.size() - 1);
    const std::wstring caption = title.toStdWString();
    // Pairs of a name and its pattern, each ended by a null, the list by two.
    const std::wstring filter =
        (words(p.textFiles) + QStringLiteral(" (*.txt)")).toStdWString() + std::wstring(L"\0*.txt\0", 7) +
        (words(p.allFiles) + QStringLiteral(" (*.*)")).toStdWString() + std::wstring(L"\0*.*\0\0", 6);
    OPENFILENAMEW request{};
    request.lStructSize = sizeof request;
    // Owned by the top-level window, not by the widget passed in, so the dialog stands over the
    // whole window.
    request.hwndOwner = reinterpret_cast<HWND>(parent.window()->winId());
    request.lpstrFilter = filter.c_str();
    request.lpstrFile = file.data();
    request.nMaxFile = DWORD(file.size());
    request.lpstrTitle = caption.c_str();
    // A name typed without an extension gets ".txt".
    request.lpstrDefExt = L"txt";
    // Asks before overwriting, refuses a folder that does not exist, leaves the process's current
    // folder as it was, and hides the read-only box.
    request.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
    // False both on a cancel and on a failure: either way the caller gets an empty path.
    if (!GetSaveFileNameW(&request)) return {};
    return QString::fromWCharArray(file.data());
#else
    Q_UNUSED(parent);
    Q_UNUSED(title);
    Q_UNUSED(suggestedName);
    Q_UNUSED(language);
    return {};
#endif
}
