// SPDX-License-Identifier: MIT
// Where the journal goes beside the calculator, on screens of every shape
// the calculator may sit on.
#include "ui/beside.h"

#include <gtest/gtest.h>

namespace {

struct Row {
    const char* name;
    QRect screen, calculator;
    QRect journal;  // its outer frame, size included
};

TEST(Beside, TheJournalGoesWhereThereIsRoomAndNeverOverTheCalculator) {
    const QSize journal(456, 358);
    constexpr int Gap = 8;
    const Row rows[] = {
        {"room on both sides: the right", {0, 0, 1920, 1080}, {760, 390, 400, 300}, {1168, 390, 456, 358}},
        {"near the right edge: the left", {0, 0, 1920, 1080}, {1500, 390, 400, 300}, {1036, 390, 456, 358}},
        {"more room on the left, though both would do",
         {0, 0, 1920, 1080},
         {1000, 390, 400, 300},
         {536, 390, 456, 358}},
        {"low on the screen: as low as it can go", {0, 0, 1920, 1080}, {760, 760, 400, 300}, {1168, 722, 456, 358}},
        {"a panel at the top: below its edge", {0, 30, 1920, 1050}, {760, 10, 400, 300}, {1168, 30, 456, 358}},
        {"no side has room: below", {0, 0, 800, 1000}, {200, 100, 400, 300}, {200, 408, 456, 358}},
        {"no side nor below: above", {0, 0, 800, 1000}, {200, 600, 400, 300}, {200, 234, 456, 358}},
        // A small screen with the calculator in its middle: on the right,
        // narrower, rather than over the digit keys.
        {"nowhere whole: the roomiest, cut", {0, 0, 1024, 768}, {312, 234, 400, 300}, {720, 234, 304, 358}},
        {"as wide as the screen: below, cut", {0, 0, 800, 600}, {0, 100, 800, 300}, {0, 408, 456, 192}},
        {"a second screen on the left", {-1280, 0, 1280, 1024}, {-1200, 300, 400, 300}, {-792, 300, 456, 358}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QRect placed = besideFrame(row.screen, row.calculator, journal, Gap);
        EXPECT_EQ(placed, row.journal) << placed.x() << ',' << placed.y() << ' ' << placed.width() << 'x'
                                       << placed.height();
        EXPECT_FALSE(placed.intersects(row.calculator));
        EXPECT_TRUE(row.screen.contains(placed));
    }
}

// A calculator that fills the screen leaves no place beside it: the journal
// is still on the screen, at its side with more room.
TEST(Beside, ACalculatorThatFillsTheScreenLeavesTheJournalOnIt) {
    const QRect screen(0, 0, 800, 600);
    const QRect placed = besideFrame(screen, screen, QSize(456, 358), 8);
    EXPECT_EQ(placed, QRect(344, 0, 456, 358));
}

}  // namespace
