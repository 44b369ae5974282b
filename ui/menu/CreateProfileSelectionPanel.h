#pragma once

#include <functional>
#include <string>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"

namespace engine {
class Button;
class GameObject;
class Image;
class PanelGroup;
class RawImage;
}  // namespace engine

namespace MAVO3::Server::Domain::Models {
struct ProfileGeneral;
}

namespace Jov {

class TrucksSelectionPanel;

// The hub of profile creation: the character, truck and company-logo choices, made in that order on pages of
// their own, and the create button. The character and the truck picked on their pages are written into the
// general profile under creation, which the backend client sends when the creation is confirmed.
class CreateProfileSelectionPanel : public engine::Component {
public:
    static constexpr const char* kChosenTint = "#7363C0";
    static constexpr const char* kUnchosenTint = "#E3AA3D";

    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;
    void OnFrame() override;

    void ShowPanelWithFade(const engine::Ref<engine::PanelGroup>& group);
    // Whether a sub-panel switch has yet to end: a touch before then lands on the page going out.
    bool SwitchUnderWay() const { return _switchesUnderWay > 0; }
    void HidePanelWithFade(std::function<void()> onComplete);
    void SetCreateProfileSelectionPanel();
    void SetSelectCharacter(bool state);
    void SetSelectTruck(bool state);
    void SetSelectCompanyLogo(bool state);

    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> createButtonFilter;
    engine::Ref<engine::Button> createButton;
    engine::Ref<engine::RawImage> renderTextureImage;
    engine::Ref<engine::GameObject> createButtonEffect;

    engine::Ref<engine::GameObject> selectCharacterUnselected;
    engine::Ref<engine::GameObject> selectCharacterSelected;
    engine::Ref<engine::Image> characterImageField;
    engine::Ref<engine::Image> characterImageFilter;
    engine::Ref<engine::Image> characterImage;
    engine::Ref<engine::Button> selectCharacterButton;

    engine::Ref<engine::GameObject> selectTruckUnselected;
    engine::Ref<engine::GameObject> selectTruckSelected;
    engine::Ref<engine::Image> truckImageField;
    engine::Ref<engine::Image> truckImageFilter;
    engine::Ref<engine::Image> truckImage;
    engine::Ref<engine::Button> selectTruckButton;

    engine::Ref<engine::GameObject> selectCompanyLogoUnselected;
    engine::Ref<engine::GameObject> selectCompanyLogoSelected;
    engine::Ref<engine::Image> companyLogoImageField;
    engine::Ref<engine::Image> companyLogoImageFilter;
    engine::Ref<engine::Image> companyLogoImage;
    engine::Ref<engine::Button> selectCompanyLogoButton;

    engine::Ref<engine::PanelGroup> basePanel;
    engine::Ref<engine::PanelGroup> selectCharacterPanel;
    engine::Ref<engine::PanelGroup> selectTruckPanel;
    engine::Ref<engine::PanelGroup> selectCompanyLogoPanel;
    engine::Ref<engine::PanelGroup> activeCanvasGroup;
    engine::Ref<TrucksSelectionPanel> _trucksSelectionPanel;

    ENGINE_COPYABLE_DECLARED;

private:
    void OnShowCreateProfileSelectionPanel();
    void OnShowCreateProfileSelectionBasePanel();
    void OnCharacterSelected(const std::string& itemId);
    void OnTruckSelected(const std::string& itemId);
    void OnSelectCharacter();
    void OnSelectTruck();
    void OnSelectCompanyLogo();
    void OnCreate();
    void ShowPreviewOnceReady();

    bool _previewShown = false;
    int _switchesUnderWay = 0;
    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
