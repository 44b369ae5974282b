/*
 * Creates two scene roots: one carries the inventory component and is handed to the gameplay UI
 * manager, the other groups a cash trigger and a ladder trigger, with the ladder behaviour added
 * to the object that the trigger helper returns.
 */
#include "content/scenes/GameSceneOnFoot.h"

#include "content/scenes/SceneTriggers.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "platform/character/Inventory.h"
#include "platform/character/LadderTrigger.h"
#include "ui/gameplay/UIManagerGamePlay.h"

namespace content {

void BuildOnFootSpots(engine::Scene& scene, Jov::UIManagerGamePlay& ui) {
    engine::GameObject* inventory = scene.CreateRoot("CharacterInventory");
    inventory->Add<platform::character::Inventory>();
    ui.characterInventory = inventory;

    engine::GameObject* spots = scene.CreateRoot("OnFootSpots");
    Trigger(spots, "WalkerCashPickup", {-12, 0.5f, -10}, {1.5f, 2, 1.5f}, "cash");
    engine::GameObject* ladder = Trigger(spots, "Ladder", {-24, 1, 4}, {2, 4, 2});
    ladder->Add<platform::character::LadderTrigger>();
}

}  // namespace content
