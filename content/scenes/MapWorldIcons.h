#pragma once

#include <vector>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/rendering/TextMesh.h"

namespace content {

// The map world's icons and name labels, by kind, as this scene lays them out. Once the world around the
// player is ready (after the gameplay screens have dropped the previous scene's entries) it puts them into the
// map screen's registries, each entry once however often the world reports ready.
class MapWorldIcons : public engine::Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    std::vector<engine::Ref<engine::GameObject>> fuel, station, rest, food, toilet, wash, hitchhiking, port;
    std::vector<engine::Ref<engine::TextMesh>> cityNames, villageNames;

    ENGINE_COPYABLE(engine::Component, fuel, station, rest, food, toilet, wash, hitchhiking, port, cityNames,
                    villageNames);

private:
    void Register();

    Jov::EventHooks _hooks;
};

}  // namespace content
