// SPDX-License-Identifier: MIT
#include "ui/warning_box.h"

#include <QAbstractButton>
#include <QMessageBox>

#include "texts/messages.h"

void nameWarningButton(QMessageBox& box) {
    if (QAbstractButton* ok = box.button(QMessageBox::Ok)) ok->setText(QString::fromUtf8(messages::Ok));
}
