#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace engine {
class Text;
}

namespace TorvenNet_::Components::Custom {

// The driver's name over a truck: it turns about the vertical axis to face the main camera every frame.
// The truck serializer shows it with the driver's name on other players' trucks and hides it on the own.
class CarNameCanvasController : public engine::Component {
public:
    engine::Ref<engine::Text> playerNameText;
    engine::Ref<engine::Transform> currentCamera;

    void SetDisplayName(const std::string& displayName);
    void SetActive(bool active);

    void OnStarted() override;
    void OnFrame() override;

    ENGINE_COPYABLE_DECLARED;
};

}  // namespace TorvenNet_::Components::Custom
