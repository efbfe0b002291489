// SPDX-License-Identifier: MIT
#include "ui/exit_watch.h"

#include <utility>

ExitWatch::ExitWatch(std::chrono::milliseconds patience, End end) : patience_(patience), end_(std::move(end)) {}

void ExitWatch::arm(int status) {
    // Only the first arm starts a clock; the status of a later call is ignored.
    if (clock_.joinable()) return;
    clock_ = std::thread([this, status] {
        std::unique_lock lock(mutex_);
        // With the predicate, the wait returns false only when patience ran out with done_ still
        // unset, so end_ runs only then.
        if (!finished_.wait_for(lock, patience_, [this] { return done_; })) end_(status);
    });
}

ExitWatch::~ExitWatch() {
    {
        std::lock_guard lock(mutex_);
        done_ = true;
    }
    finished_.notify_all();
    if (clock_.joinable()) clock_.join();
}
