#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "gameplay/CharacterItem.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Jov {

// The on-foot player. For now it holds the player's character and moves it; walking comes with the
// gameplay subsystem.
class CharacterManager : public engine::Component {
public:
    static inline engine::Ref<CharacterManager> Instance;

    void OnCreated() override { Instance = this; }
    void OnEnabled() override;
    void OnDisabled() override;

    void Init() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }

    // The player's character: its object is active while the player walks, inactive while the player drives.
    engine::Ref<CharacterItem> currentCharacter;
    // The player is on foot: the character's object is up in the scene.
    bool Walking() const;

    // Puts the character at the transform's world position and local rotation, and hides the map-loading
    // overlay the area it leaves had shown.
    void GotoPosition(engine::Transform* target);

    // How long the boarding takes before the driver's view comes on.
    static constexpr double kBoardingSeconds = 0.5;

private:
    void OnEnteredTruck();
    // The camera manager switches the main camera off while the view fades; boarding switches it on again.
    engine::Routine Board();

    bool _isInitialized = false;

    EventHooks _hooks;
};

}  // namespace Jov
