#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Scenes.h"
#include "engine/physics/ITriggerHandler.h"

namespace Jov {

// A trigger at a city interior's door: entering it adds the interior's scene by name and removes the other
// interiors it names.
class CityInsideSceneLoader : public engine::Component, public engine::ITriggerHandler {
public:
    // The interior scene added last by any such trigger.
    static constexpr const char* kLastLocalSceneKey = "LastLocalScene";

    std::string SceneName;
    std::vector<std::string> CloseSceneNames;

    void OnCreated() override;
    void OnTriggerEnter(engine::Collider& other) override;

    ENGINE_COPYABLE(engine::Component, SceneName, CloseSceneNames);

private:
    std::optional<engine::SceneLoad> _load;
};

}  // namespace Jov
