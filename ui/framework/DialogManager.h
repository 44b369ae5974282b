#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/resources/Sprite.h"
#include "ui/framework/ControlHooks.h"

namespace engine {
class Button;
class Image;
class PanelGroup;
class Text;
}  // namespace engine

namespace Jov {

// The character dialogue box, kept across loads: a portrait, a headline and a body typed out a character at a
// time, closed with its OK button. The first box made serves the whole run; another one removes itself.
// Everything runs on game time, so a paused game holds the box still.
class DialogManager final : public engine::Component {
public:
    static inline engine::Ref<DialogManager> Instance;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    // The headline and body are shown as they are, not looked up.
    void OpenDialog(const std::string& character, const std::string& textHeadline, const std::string& textContent);
    // Each character (a whole UTF-8 sequence) appended in order, one every kTypeSeconds.
    engine::Routine TypeText(std::string fullText);
    engine::Routine ClosePanel();

    engine::Ref<engine::Text> headlineText;
    engine::Ref<engine::Text> contentText;
    // The whole box; its object is active only while the box is open. It lies below this component's object,
    // so closing it leaves the box's routines running.
    engine::Ref<engine::PanelGroup> dialogPanel;
    engine::Ref<engine::PanelGroup> dialogPivot;
    engine::Ref<engine::Image> managerImage;
    engine::Ref<engine::Sprite> imageManager;
    engine::Ref<engine::Button> okButton;
    // Set by other screens before they open a dialog; closing clears it.
    bool rateUs = false;

    static constexpr double kTypeSeconds = 0.015;
    static constexpr float kOpenSeconds = 1;
    static constexpr float kOpenDrop = -200;
    static constexpr float kCloseFadeSeconds = 0.35f;
    static constexpr float kCloseScale = 0.7f;
    static constexpr double kCloseSeconds = 0.5;
    static constexpr const char* kMechanicGirlPortrait = "ManagerImages/MechanicGirl";

    ENGINE_COPYABLE_DECLARED;

private:
    void OnOkButton() { StartRoutine(ClosePanel()); }

    ControlHooks _controls;
};

}  // namespace Jov
