// SPDX-License-Identifier: MIT
#include "ui/qt_words.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

QtWords::~QtWords() { use(Language::English); }

void QtWords::use(Language language) {
    const bool russian = language == Language::Russian;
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
