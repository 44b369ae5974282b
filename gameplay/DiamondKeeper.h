#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// The parent of a collectable world diamond (its collider is tagged "diamond"). Once collected, the local
// preference "diamond" followed by `id` holds 1 (the truck's hub writes it), and from the next time the
// keeper starts the diamond is gone for good. Stored preferences rely on that key, so it keeps its form; the
// reward is the client's own, as the backend takes it.
class DiamondKeeper : public engine::Component {
public:
    static constexpr const char* kTag = "diamond";
    static constexpr const char* kPreferencePrefix = "diamond";

    std::string id;

    void OnStarted() override;

    // Whether the diamond of `id` was collected on this installation.
    static bool Collected(const std::string& id);

    ENGINE_COPYABLE(engine::Component, id);
};

}  // namespace Jov
