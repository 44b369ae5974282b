#pragma once

#include "backend/PF_Authentication.h"
#include "backend/PF_Content.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Jov {

// The backend client: the game's copy of the player's backend state, reached through `Instance`. For now it
// carries the title content that the start-up gates read; sign-in and the rest of the parts come with the
// backend client itself.
class PlayFabManager : public engine::Component {
public:
    static inline engine::Ref<PlayFabManager> Instance;

    void OnCreated() override { Instance = this; }

    PF_Content pfContent;
    PF_Authentication pfAuthentication;
};

}  // namespace Jov
