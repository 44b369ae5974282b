#pragma once

#include <memory>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/resources/LoadHandle.h"
#include "engine/resources/SceneInstance.h"
#include "gameplay/CharacterItem.h"
#include "world/JovSceneType.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Jov {

struct CharacterPool;
struct TruckPool;

// The player's on-foot character in the scene: which character and truck are in use, the walk into the truck
// and out of it, the seated driver the cab shows, and moving the character to a point.
//
// One sequence runs at a time: a boarding while the player boards or already drives is ignored, and so is a
// leaving while the player leaves or already walks, so the walking object, the seated driver and the status
// never disagree. The truck record it holds is its own reference: a scene load drops it and leaves the
// spawner's record as it is.
class CharacterManager : public engine::Component {
public:
    static inline engine::Ref<CharacterManager> Instance;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void Init() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }

    // The last truck the game scene spawned.
    std::shared_ptr<TruckPool> currentTruckPool;
    std::shared_ptr<CharacterPool> currentCharacterPool;
    // The player's character: its object is active while the player walks, inactive while the player drives.
    engine::Ref<CharacterItem> currentCharacter;
    // The character sits in the truck.
    bool enteredTruck = false;

    // The player is on foot: the character's object is up in the scene.
    bool Walking() const;
    // A boarding or a leaving is under way.
    bool InSequence() const { return _sequence != Sequence::None; }

    // Puts the character at the transform's world position and local rotation, and hides the map-loading
    // overlay the area it leaves had shown.
    void GotoPosition(engine::Transform* target);

    // The walker is put this far behind the truck's enter point, and this far above it.
    static constexpr float kExitBack = 5;
    static constexpr float kExitUp = 0.7f;
    static constexpr double kSeatSeconds = 0.4;
    static constexpr double kSettleSeconds = 0.1;

private:
    enum class Sequence { None, Entering, Exiting };

    void OnSceneLoadStarted(JovSceneType type, engine::LoadHandle<engine::SceneInstance> handle);
    void OnGameTruckSpawned(TruckPool& truck);
    void OnGameCharacterSpawned(CharacterPool& character);
    void OnShowroomCharacterSpawned(CharacterPool& character);
    void OnEnteredTruck();
    void OnExitedTruck();
    void OnChangedCamera();
    void UseCharacter(CharacterPool& character);
    // The seated driver under the truck's driver point, shown.
    void SeatDriver();
    engine::Routine EnterSequence();
    engine::Routine ExitSequence();
    engine::Routine CameraChange();

    Sequence _sequence = Sequence::None;
    bool _isInitialized = false;
    EventHooks _hooks;
};

}  // namespace Jov
