// SPDX-License-Identifier: MIT
#include "ui/warning_box.h"

#include <QAbstractButton>
#include <QMessageBox>

#include "texts/phrases.h"

void nameWarningButton(QMessageBox& box, Language language) {
    const std::string_view ok = phrasesOf(language).ok;
    // A box without an Ok button keeps its buttons as they are.
    if (QAbstractButton* button = box.button(QMessageBox::Ok))
        button->setText(QString::fromUtf8(ok.data(), qsizetype(ok.size())));
}
