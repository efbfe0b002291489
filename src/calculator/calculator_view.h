// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "texts/panel.h"

// What a text told to a screen reader is: the result of a press, which the
// next press's result may cut short, or a warning, which is heard whole
// however fast the keys come: the press did what the user may not have
// meant (the readout shows its warning mark), or a key typed nothing.
enum class AnnouncementKind { Result, Warning };

// All that the calculator asks of a window. The Qt window implements it; the
// tests implement it with a plain record, so every press runs without Qt.
class CalculatorView {
public:
    virtual ~CalculatorView() = default;

    // Shows the panel as it stands: once at the end of every press, and
    // before each warning box with the panel as the press had left it when
    // it raised the warning, so that the box is seen over the readout it is
    // about.
    virtual void draw(const Panel& panel) = 0;

    // A modal warning box titled "Ошибка" with the exclamation icon and OK;
    // returns when the user has closed it.
    virtual void showWarning(std::string_view text) = 0;

    // What an announcement tells: the readout's state, which "=" describes
    // as well (the number or note a press left, the operation it set
    // waiting), or news the state does not hold ("C забыто").
    enum class Told { State, News };

    // Says what a press did to a screen reader, once the press is over and
    // its last warning box has closed: the readout, in words made for speech.
    virtual void announce(std::string_view /*text*/, Told /*told*/, AnnouncementKind /*kind*/) {}

    // A line was added to the calculator's tape (Calculator::tape); the
    // oldest line made way for it where the tape was full.
    virtual void taped(std::string_view /*line*/, bool /*oldestDropped*/) {}
};
