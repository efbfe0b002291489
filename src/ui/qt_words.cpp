// SPDX-License-Identifier: MIT
#include "ui/qt_words.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <string_view>

QtWords::~QtWords() {
    if (installed_) QCoreApplication::removeTranslator(&translator_);
}

void QtWords::use(Language language) {
    const bool russian = language == Language::Russian;
    // The application's locale is what the accessibility layer tells a
    // screen reader that asks which language the texts are in. The number
    // formats the window writes do not come from it: they follow the
    // system's locale, whatever the language.
    const std::string_view code = codeOf(language);
    QLocale::setDefault(QLocale(QString::fromLatin1(code.data(), qsizetype(code.size()))));
    if (russian == installed_) return;
    if (!russian) {
        QCoreApplication::removeTranslator(&translator_);
        installed_ = false;
        return;
    }
    // Loaded once, when Russian is first wanted: a run in English reads no
    // file for it.
    if (!loaded_)
        loaded_ = translator_.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                                   QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    installed_ = loaded_ && QCoreApplication::installTranslator(&translator_);
}
