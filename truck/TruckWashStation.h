#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"

namespace Jov {

class BubbleForWash;
struct TruckPool;

// A truck wash on a trigger the truck drives into. Only the station whose trigger the truck's hub found runs
// the wash, and only in the game scene: the truck is held in place, the gantry travels over it and back
// (24 s) spraying foam, water follows after 17 s and rinses the foam away bubble by bubble, the windscreen's
// dirt layer goes and GamePlay.Washed is raised; 4 s later the truck is free again.
class TruckWashStation : public engine::Component {
public:
    // The gantry travels to this local z and back.
    static constexpr float kGantryEndZ = -5;
    static constexpr float kGantrySeconds = 12;
    static constexpr double kRinseAfterSeconds = 17;
    static constexpr double kBubbleRinseSeconds = 0.004;
    static constexpr double kReleaseAfterSeconds = 4;
    static constexpr const char* kDirtOpacity = "_Dirtmapopacity";
    static constexpr const char* kOverlayColor = "_OverlayColor";
    static constexpr const char* kMainTexture = "_MainTex";

    void OnEnabled() override;
    void OnDisabled() override;

    // The gantry that moves over the truck.
    engine::Ref<engine::GameObject> moveTransform;
    // The foam and the water of the current wash.
    engine::Ref<BubbleForWash> bubbleForWash;
    engine::Ref<engine::GameObject> waterRoot;
    // The player's truck root.
    engine::Ref<engine::Transform> currentTruck;

    ENGINE_COPYABLE(engine::Component, moveTransform);

private:
    void OnEnteredWashArea();
    void OnGameTruckSpawned(TruckPool& truck);
    // The truck's body comes out clean.
    void OnWash();
    engine::Routine Wash();

    EventHooks _hooks;
};

}  // namespace Jov
