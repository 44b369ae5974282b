#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/LineRenderer.h"

namespace Jov {

struct CharacterPool;

// The map world's transform: how world positions and navigation routes are scaled and shifted into the small
// copy of the world the map camera films. It sits on the object of the route line, and once the navigation has
// drawn a route into that line it moves the route onto the map and announces its two ends.
class LineRendererPositionChanger : public engine::Component {
public:
    static inline engine::Ref<LineRendererPositionChanger> Instance;

    // Route width on the driving minimap; elsewhere the map's own `width` holds.
    static constexpr float kGameSceneWidth = 0.15f;
    // How far the route's announced ends rise above the map, in the menu and elsewhere.
    static constexpr float kMenuEndLift = 2;
    static constexpr float kGameEndLift = 0.1f;

    void OnCreated() override { Instance = this; }

    // The navigation calls it right after drawing a route into this object's line; the argument is not used.
    void PositionChangeGameplay(CharacterPool* unused);

    std::vector<engine::Vector3> tmpLineRender;
    // Route scale from navigation space into the map world.
    float multiplier = 1;
    // Scale from world positions into the map world.
    float multiplierForWorldCamera = 1;
    // Offsets added after scaling: the menu map and routes, and the driving minimap.
    engine::Vector3 additionalPosition;
    engine::Vector3 additionalPositionGamePlay;
    // Route width outside the game scene.
    float width = 1;
    engine::Ref<engine::LineRenderer> currentLineRender;
    std::vector<engine::Vector3> newPos;

    ENGINE_COPYABLE(engine::Component, multiplier, multiplierForWorldCamera, additionalPosition,
                    additionalPositionGamePlay, width);
};

}  // namespace Jov
