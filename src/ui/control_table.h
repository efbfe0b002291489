// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "calculator/key_table.h"

// The window as data: every key and the range box with its caption, place,
// font and tab index, so that one loop builds and wires all of them. Places
// are in twips (1/1440 inch, 15 to a pixel at 96 DPI); every one of them is a
// whole number of pixels, which the static_assert below holds us to.

struct Twips {
    int left, top, width, height;
};

inline constexpr int TwipsPerPixel = 15;

// A place in pixels at 96 DPI: the one conversion from twips.
struct Pixels {
    int left, top, width, height;
    constexpr int centreX() const { return left + width / 2; }
    constexpr int centreY() const { return top + height / 2; }
};

constexpr Pixels pixelsOf(const Twips& t) {
    return {t.left / TwipsPerPixel, t.top / TwipsPerPixel, t.width / TwipsPerPixel, t.height / TwipsPerPixel};
}

// The designed faces and the families that stand in for them here: "Arial" is
// Liberation Sans, "Comic Sans MS" is Comic Neue, "System" is the bold default
// UI font.
enum class Face { Arial, ComicSans, System };

// Sizes are pixels at 96 DPI (8.25 pt = 11 px, 9.75 pt = 13 px) so that text
// scales with the device pixel ratio and ignores the logical-DPI setting.
struct FontSpec {
    Face face;
    int pixelSize;
    bool bold;
};

inline constexpr FontSpec Arial825{Face::Arial, 11, false};
inline constexpr FontSpec Arial825Bold{Face::Arial, 11, true};
inline constexpr FontSpec Arial975{Face::Arial, 13, false};
// The window's own font; only "=" has no font of its own and shows it.
inline constexpr FontSpec WindowFont{Face::Arial, 13, true};
inline constexpr FontSpec System975Bold{Face::System, 13, true};
inline constexpr FontSpec Comic825{Face::ComicSans, 11, false};

// A key's caption, object name and spoken name are the key table's
// (calculator/key_table.h).
struct ControlSpec {
    Key key;
    Twips place;
    FontSpec font;
    int tabIndex;
};

inline constexpr std::array<ControlSpec, KeyCount> ControlTable = {{
    {Key::Range, {3360, 120, 1575, 375}, Arial825, 28},
    {Key::Digit7, {120, 600, 480, 480}, Arial825, 8},
    {Key::Digit8, {720, 600, 480, 480}, Arial825, 9},
    {Key::Digit9, {1320, 600, 480, 480}, Arial825, 10},
    {Key::Cancel, {2040, 600, 480, 480}, Arial825, 11},
    {Key::CancelEntry, {2640, 600, 480, 480}, Arial825, 12},
    {Key::Z, {3360, 600, 735, 495}, Arial825, 23},
    {Key::R, {4200, 600, 735, 495}, Arial825, 24},
    {Key::Digit4, {120, 1200, 480, 480}, Arial825, 5},
    {Key::Digit5, {720, 1200, 480, 480}, Arial825, 6},
    {Key::Digit6, {1320, 1200, 480, 480}, Arial825, 7},
    {Key::Add, {2040, 1200, 480, 480}, Arial975, 13},
    {Key::Subtract, {2640, 1200, 480, 480}, System975Bold, 14},
    {Key::L, {3360, 1200, 735, 495}, Arial825, 20},
    {Key::U, {4200, 1200, 735, 495}, Arial825, 25},
    {Key::Digit1, {120, 1800, 480, 480}, Arial825, 2},
    {Key::Digit2, {720, 1800, 480, 480}, Arial825, 3},
    {Key::Digit3, {1320, 1800, 480, 480}, Arial825, 4},
    {Key::Multiply, {2040, 1800, 480, 480}, Comic825, 15},
    {Key::Divide, {2640, 1800, 480, 480}, Comic825, 16},
    {Key::C, {3360, 1800, 735, 495}, Arial825, 21},
    {Key::I, {4200, 1800, 735, 495}, Arial825, 26},
    {Key::Digit0, {120, 2400, 1080, 480}, Arial825, 1},
    {Key::Point, {1320, 2400, 480, 480}, Arial825Bold, 18},
    {Key::Equals, {2040, 2400, 480, 480}, WindowFont, 0},
    {Key::Decibel, {2640, 2400, 480, 480}, Arial825, 17},
    {Key::F, {3360, 2400, 735, 495}, Arial825, 22},
    {Key::P, {4200, 2400, 735, 495}, Arial825, 27},
}};

// The readout is a label, not a key: it takes no focus and so has no place in
// the tab order (its designed tab index is 19). What a screen reader says of
// it is the calculator's (Panel::readoutDescription).
struct ReadoutSpec {
    const char* name;
    Twips place;
    FontSpec font;
};

inline constexpr ReadoutSpec Readout{"Readout", {120, 120, 3000, 375}, Arial975};

inline constexpr Twips ClientArea{0, 0, 5055, 2955};

namespace control_table_detail {
constexpr bool wholePixels(const Twips& t) {
    return t.left % TwipsPerPixel == 0 && t.top % TwipsPerPixel == 0 && t.width % TwipsPerPixel == 0 &&
           t.height % TwipsPerPixel == 0;
}
}  // namespace control_table_detail

static_assert(std::ranges::all_of(ControlTable,
                                  [](const ControlSpec& c) { return control_table_detail::wholePixels(c.place); }));
static_assert(control_table_detail::wholePixels(Readout.place) && control_table_detail::wholePixels(ClientArea));
// Every key exactly once, so the table can be indexed by Key after one pass.
static_assert([] {
    std::array<int, KeyCount> seen{};
    for (const auto& c : ControlTable)
        ++seen[static_cast<int>(c.key)];
    return std::ranges::all_of(seen, [](int n) { return n == 1; });
}());
