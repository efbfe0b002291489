// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Ends the process if tearing the toolkit down after the event loop takes
// longer than it ever should. Qt 6.4's Wayland client can deadlock there:
// its display waits for one of its event threads, which waits in
// libwayland for a read that another thread prepared and will never make.
// The window is gone by then, so the user sees nothing, but the process
// would never end.
//
// Declared before the application object, armed once the event loop has
// returned; its destructor, after the application's, stops the clock.
class ExitWatch {
public:
    using End = std::function<void(int status)>;

    ExitWatch(std::chrono::milliseconds patience, End end);
    ~ExitWatch();
    ExitWatch(const ExitWatch&) = delete;
    ExitWatch& operator=(const ExitWatch&) = delete;

    // From now on the teardown has `patience` to finish; after that `end`
    // is called with the status the program would have returned.
    void arm(int status);

private:
    std::chrono::milliseconds patience_;
    End end_;
    std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
    std::thread clock_;
};
