// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "keys.h"

// All that the handlers see of the window. The Qt window implements it; the
// tests implement it with a plain record, so every handler runs without Qt.
class CalculatorView {
public:
    virtual ~CalculatorView() = default;

    virtual std::string readout() const = 0;
    virtual void setReadout(const std::string& text) = 0;

    // Caption of a digit or operator member: the handlers append or compare it.
    virtual std::string caption(Key key) const = 0;
    virtual void setQuantityCaption(Quantity quantity, const std::string& caption) = 0;

    // The range box: true while it is checked.
    virtual bool rangeChecked() const = 0;

    // A modal warning box titled "Ошибка" with the exclamation icon and OK;
    // returns when the user has closed it.
    virtual void showWarning(std::string_view text) = 0;
};
