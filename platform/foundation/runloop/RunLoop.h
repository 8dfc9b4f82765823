#pragma once

#include "platform/foundation/Export.h"

#include <chrono>
#include <functional>

namespace foundation {

// The main run loop: the GLib main context iterated on the process's main
// thread. A command-line host or a test drives it explicitly:
//
//     bool done = false;
//     DispatchQueue::main().async([&] { done = true; });
//     RunLoop::main().runUntil([&] { return done; }, std::chrono::seconds(5));
//
// Everything posted with DispatchQueue::main(), every Timer and every animation
// completion runs while the loop is being run, in posting order.
class PLATFORM_API RunLoop {
public:
    // The loop of the main thread.
    static RunLoop& main();

    // True on the process's main thread, the only one that runs the main loop.
    static bool isMainThread();

    // Runs the loop until `done` holds or `limit` has passed; returns whether
    // `done` held. `done` is checked after every dispatched source.
    bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);

    // Runs the loop for the given time, dispatching whatever becomes due.
    void runFor(std::chrono::milliseconds duration);

    // Dispatches what is ready now, without waiting; returns whether anything ran.
    bool runPending();

    RunLoop(const RunLoop&) = delete;
    RunLoop& operator=(const RunLoop&) = delete;

private:
    RunLoop() = default;
};

} // namespace foundation
