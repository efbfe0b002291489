// SPDX-License-Identifier: MIT
#pragma once

#include <QTranslator>

#include "texts/language.h"

// Qt's own words, in the dialogs and standard buttons the toolkit makes (the
// save dialog's "Look in", "File name", "Save", "Cancel"), in the language
// of the program's own words around them: Russian from the translations of
// Qt the system has, English as Qt writes them. Where the system has no
// translations of Qt, its words stay English. The application's locale
// follows the language, for the accessibility layer.
class QtWords {
public:
    QtWords() = default;
    QtWords(const QtWords&) = delete;
    QtWords& operator=(const QtWords&) = delete;
    ~QtWords();

    void use(Language language);
    // Whether Qt speaks Russian now.
    bool russian() const { return installed_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
    bool installed_ = false;
};
