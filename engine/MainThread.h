#pragma once

#include <functional>

namespace engine {

// Hands work to the main thread: it runs in the asynchronous-continuation stage of a later frame, in the
// order it was posted. Safe to call from any thread (socket and hub receivers use it).
class MainThread {
public:
    static void Post(std::function<void()> work);
};

}  // namespace engine
