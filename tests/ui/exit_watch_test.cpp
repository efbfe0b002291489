// SPDX-License-Identifier: MIT
#include "ui/exit_watch.h"

#include <gtest/gtest.h>

#include <future>

using namespace std::chrono_literals;

TEST(ExitWatch, EndsWithTheProgramsStatusWhenTheTeardownHangs) {
    std::promise<int> ended;
    std::future<int> status = ended.get_future();
    ExitWatch watch(1ms, [&](int s) { ended.set_value(s); });
    watch.arm(7);
    // The teardown "hangs" here: this scope waits for the watch to end it.
    EXPECT_EQ(status.get(), 7);
}

TEST(ExitWatch, EndsNothingWhenTheTeardownFinishes) {
    for (const bool armed : {true, false}) {
        bool ended = false;
        {
            // A watch that outlived its scope would keep this test for an hour.
            ExitWatch watch(1h, [&](int) { ended = true; });
            if (armed) watch.arm(0);
        }
        EXPECT_FALSE(ended) << (armed ? "armed" : "never armed");
    }
}
