#pragma once

#include "backend/PF_Authentication.h"
#include "backend/PF_Content.h"
#include "backend/PF_Economy.h"
#include "backend/PF_Profile.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Jov {

// The backend client: the game's copy of the player's backend state, reached through `Instance`. For now it
// carries the title content that the start-up gates read and stands in for the backend start-up; sign-in and
// the rest of the parts come with the backend client itself.
class PlayFabManager : public engine::Component {
public:
    static inline engine::Ref<PlayFabManager> Instance;

    void OnCreated() override { Instance = this; }

    // Starts the backend start-up. The stand-in follows its two settings below: the catalogue counts as loaded
    // once `standInCatalogueLoaded` is set (which releases the root game manager's first start-up wait, as the
    // catalogue part does), and the whole start-up as finished once `standInStartupFinished` is set after it.
    void Init();
    // True once the backend start-up has finished.
    bool IsInitialized() const { return _isInitialized; }

    PF_Authentication pfAuthentication;
    PF_Economy pfEconomy;
    PF_Content pfContent;
    PF_Profile pfProfile;

    // Stand-in settings until the backend client is built; each is tested once per frame after Init().
    bool standInCatalogueLoaded = false;
    bool standInStartupFinished = false;

private:
    engine::Routine InitAllRoutine();

    bool _isInitialized = false;
    bool _isStarted = false;
};

}  // namespace Jov
