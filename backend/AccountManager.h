#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Jov {

// The account sign-ins on the device. For now it only reports ready when the start-up initialises it; the
// Google sign-in module and its handlers come with the backend client.
class AccountManager : public engine::Component {
public:
    static inline engine::Ref<AccountManager> Instance;

    void OnCreated() override;

    void Init();
    bool IsInitialized() const { return _isInitialized; }

private:
    bool _isInitialized = false;
};

}  // namespace Jov
