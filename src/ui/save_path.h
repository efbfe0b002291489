// SPDX-License-Identifier: MIT
#pragma once

#include "texts/language.h"

#include <QString>

class QWidget;

// Asks where to save a text file, with the system's own dialog where the
// toolkit has none of its own (Qt for Windows is built without its file
// dialog, which the program needs nowhere else). Empty when the user cancels.
QString askSavePath(QWidget& parent, const QString& title, const QString& suggestedName, Language language);
