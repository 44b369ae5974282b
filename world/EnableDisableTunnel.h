#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Jov {

// A tunnel's content, hidden until the truck's hub meets the tunnel's enable trigger ("tunnelEnable") and
// hidden again at its disable trigger ("tunnelDisable").
class EnableDisableTunnel : public engine::Component {
public:
    static constexpr const char* kEnableTag = "tunnelEnable";
    static constexpr const char* kDisableTag = "tunnelDisable";

    engine::Ref<engine::GameObject> tunnelParent;

    void OnStarted() override { DisableTunnel(); }
    void EnableTunnel() {
        if (tunnelParent) tunnelParent->SetActive(true);
    }
    void DisableTunnel() {
        if (tunnelParent) tunnelParent->SetActive(false);
    }

    ENGINE_COPYABLE(engine::Component, tunnelParent);
};

}  // namespace Jov
