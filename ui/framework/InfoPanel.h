#pragma once

#include <string>

#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Jov {

// A plain information pop-up: a header and a description by localisation key. Its fades count real time, so
// it opens and closes while the game is paused too; the close button and the full-screen button behind it
// both close it.
class InfoPanel final : public JovPanel {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    void SetInfo(const std::string& headerKey, const std::string& descriptionKey);
    void OpenInfoPanel();
    void CloseInfoPanel();

    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> closeBackgroundButton;
    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Text> descriptionText;

    static constexpr float kFadeSeconds = 0.2f;

    ENGINE_COPYABLE_DECLARED;

private:
    ControlHooks _controls;
};

}  // namespace Jov
