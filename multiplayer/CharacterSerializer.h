#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "gameplay/CharacterItem.h"
#include "multiplayer/RuntimePlayer.h"

namespace TorvenNet_::Management::Spawning {

// Carries the record of the player a spawned character belongs to. The local player's character (or one not
// yet identified) also keeps its walking controller, which a remote copy gives up.
class CharacterSerializer : public engine::Component {
public:
    Lobby::Runtime::RuntimePlayer RuntimePlayer;
    engine::Ref<Jov::CharacterItem::Controller> characterController;

    void OnStarted() override;

    void SetPlayerRuntimeData(Lobby::Runtime::RuntimePlayer player) { RuntimePlayer = std::move(player); }

    ENGINE_COPYABLE(engine::Component, RuntimePlayer, characterController);
};

}  // namespace TorvenNet_::Management::Spawning
