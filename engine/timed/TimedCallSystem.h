#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "engine/timed/TimedCalls.h"

namespace engine {

class Component;
class Runtime;

// The pending named timed calls of one runtime, run at the frame's timed-call stage. Game code goes through
// TimedCalls; this is the machinery behind it.
class TimedCallSystem {
public:
    explicit TimedCallSystem(Runtime& runtime);
    ~TimedCallSystem();
    TimedCallSystem(const TimedCallSystem&) = delete;
    TimedCallSystem& operator=(const TimedCallSystem&) = delete;

    static TimedCallSystem& Current();

    // A period of 0 means once.
    void Schedule(Component& component, std::string_view name, TimedCalls::Invoke invoke, double delaySeconds,
                  double periodSeconds);
    void Cancel(const Component* component, const std::string_view* name);
    bool IsPending(const Component* component, std::string_view name) const;

private:
    struct Call {
        Ref<Component> target;
        std::string name;
        TimedCalls::Invoke invoke;
        double due = 0;
        double period = 0;
        std::uint64_t seq = 0;
        bool cancelled = false;
    };

    void Run();

    Runtime& runtime_;
    int hookId_ = 0;
    std::uint64_t nextSeq_ = 1;
    std::vector<Call> calls_;
};

}  // namespace engine
