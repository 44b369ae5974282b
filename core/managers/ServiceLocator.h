#pragma once

#include <memory>

namespace Jov {

// The one lazily made instance of a plain class, alive for the rest of the program.
template <class T>
class ServiceLocator {
public:
    static T& GetOrCreate() {
        if (!Instance) Instance = std::make_unique<T>();
        return *Instance;
    }
    static inline std::unique_ptr<T> Instance;
};

}  // namespace Jov
