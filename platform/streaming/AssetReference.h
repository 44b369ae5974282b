#pragma once

#include <string>

namespace platform::streaming {

// A reference to one streamed asset, set on a component in a scene; it loads by its catalogue key.
struct AssetReference {
    std::string RuntimeKey;

    bool RuntimeKeyIsValid() const { return !RuntimeKey.empty(); }
};

}  // namespace platform::streaming
