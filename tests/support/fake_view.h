// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "calculator/calculator_view.h"

// The window as a plain record: the tests read the panel as it was last drawn
// and the warnings raised and the texts announced, in order, with what each
// announcement told and what it was announced as.
class FakeView : public CalculatorView {
public:
    Panel drawn;
    std::vector<std::string> warnings;
    std::vector<std::string> announced;
    std::vector<Told> told;
    std::vector<AnnouncementKind> announcedKinds;

    void draw(const Panel& panel) override { drawn = panel; }
    void showWarning(std::string_view message) override { warnings.emplace_back(message); }
    void announce(std::string_view text, Told kind, AnnouncementKind as) override {
        announced.emplace_back(text);
        told.push_back(kind);
        announcedKinds.push_back(as);
    }
};
