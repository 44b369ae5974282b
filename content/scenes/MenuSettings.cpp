/*
 * Puts together the menu's settings screen as a tree of objects and hands it to the menu manager.
 * BuildSettings makes a hidden screen with its root component, gives each tab and pop-up a hidden
 * group under it, and passes that object to a builder, which adds the component and fills its
 * fields with the controls it creates. Creation order is stacking order: the tabs come first, the
 * pop-up background after them and the pop-ups last, so a later layer lies over an earlier one. No
 * press or change is wired here; the components receive their controls through their fields, with
 * a starting value where one is set.
 */
#include "content/scenes/MenuSettings.h"

#include <initializer_list>
#include <string>

#include "content/scenes/MenuWidgets.h"
#include "core/constants/GameConst.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "liveops/GDPRChangeSettingsPanel.h"
#include "liveops/GDPRPopUp.h"
#include "liveops/LegalPopUp.h"
#include "presentation/SoundSettingsPanel.h"
#include "ui/menu/ControlSettingsPanel.h"
#include "ui/menu/DeleteAccountPopUp.h"
#include "ui/menu/DisplaySettingsPanel.h"
#include "ui/menu/GeneralSettingsPanel.h"
#include "ui/menu/RestoreSuccessPopup.h"
#include "ui/menu/SettingsRootPanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector2;
using menu_widgets::HiddenScreen;
using menu_widgets::Part;

// A picture at an offset from its parent's centre, which a finger meets.
GameObject* Element(const char* name, GameObject* parent, Vector2 at, Vector2 size) {
    // The picture goes on the placed object itself, and the button and toggle makers below add
    // their component to that same object, so the picture's area is what takes the press.
    GameObject* object = menu_widgets::Placed(name, parent, at, size);
    object->Add<engine::Image>();
    return object;
}

// Callers that give no size get 220 by 90, the same as the toggles below. The rows count on it:
// centres 250 apart leave 30 between neighbours.
engine::Button* Button(const char* name, GameObject* parent, Vector2 at, Vector2 size = {220, 90}) {
    return Element(name, parent, at, size)->Add<engine::Button>();
}

// The toggle joins its group as soon as it is made, still in its default state. A starting choice
// is set by the caller afterwards, once the toggles of the group exist.
engine::Toggle* Toggle(const char* name, GameObject* parent, Vector2 at, engine::ToggleGroup* group) {
    auto* toggle = Element(name, parent, at, {220, 90})->Add<engine::Toggle>();
    toggle->setGroup(group);
    return toggle;
}

// A choice's "selected" look: a picture on the toggle, hidden until the tab shows it.
GameObject* Marker(const char* name, engine::Toggle* toggle) {
    // As a child of the toggle the marker moves and disappears with it. It starts off, so no
    // choice looks selected until something switches its marker on.
    GameObject* marker = GameObject::Create(name, &toggle->gameObject());
    marker->Add<engine::Image>();
    marker->SetActive(false);
    return marker;
}

// The group is a part of its own in the tab, while the toggles hang directly under the tab beside
// it. What makes them exclusive is the setGroup call in Toggle, not where they stand in the tree.
engine::ToggleGroup* Choices(GameObject* tab, const char* name) { return Part<engine::ToggleGroup>(tab, name); }

// Speed unit, gear shifting and camera sensitivity; the linked accounts; the maker's pages; the delete,
// legal, store-review and restore buttons.
void BuildGeneralTab(GameObject* tab) {
    // The rows on the left lie at heights 300, 180 and 60, and the account buttons on the right
    // use the same three, so the two columns line up. No unit or shifting toggle is switched on
    // here.
    auto* panel = tab->Add<Jov::GeneralSettingsPanel>();
    engine::ToggleGroup* unit = Choices(tab, "SpeedUnitGroup");
    panel->MPHToggle = Toggle("MPHToggle", tab, {-300, 300}, unit);
    panel->KMToggle = Toggle("KMToggle", tab, {-50, 300}, unit);
    engine::ToggleGroup* shifting = Choices(tab, "GearShiftingGroup");
    panel->autoShiftingToggle = Toggle("AutoShiftingToggle", tab, {-300, 180}, shifting);
    panel->manuelShiftingToggle = Toggle("ManuelShiftingToggle", tab, {-50, 180}, shifting);
    // Centred at -175 and 470 wide, the slider runs from -410 to 60, exactly the width of the two
    // toggles above it: -300 less 110 on the left, -50 plus 110 on the right. Moving the toggles
    // means moving it too.
    GameObject* slider = Element("CameraSensitivitySlider", tab, {-175, 60}, {470, 40});
    auto* sensitivity = slider->Add<engine::Slider>();
    // The limits are set before the value, so the starting sensitivity of 1 is placed in the final
    // range of 0.1 to 2 and not in the slider's default one.
    sensitivity->setMinValue(0.1f);
    sensitivity->setMaxValue(2.f);
    sensitivity->SetWithoutNotify(1.f);
    panel->cameraSensitivitySlider = sensitivity;

    // Makes one account button and gives back two things: the button as its result and the label
    // through the reference, which points at a field of the panel. The label stays reachable that
    // way, so its words can be changed later.
    const auto account = [tab](const char* name, float y, const char* label, engine::Ref<engine::Text>& text) {
        engine::Button* button = Button(name, tab, {450, y}, {300, 90});
        text = Part<engine::Text>(&button->gameObject(), "Label");
        text->setText(label);
        return button;
    };
    panel->loginFacebookButton = account("LoginFacebookButton", 300, "Facebook", panel->loginFacebookText);
    panel->loginGoogleButton = account("LoginGoogleButton", 180, "Google", panel->loginGoogleText);
    panel->loginAppleButton = account("LoginAppleButton", 60, "Apple", panel->loginAppleText);
    // The two pictures are made first and then hidden through the fields just filled, so these
    // lines can't be swapped. Hiding acts on each picture's own object and leaves the tab and the
    // account buttons as they are.
    panel->connectedWithGoogleImage = Part<engine::Image>(tab, "ConnectedWithGoogleImage");
    panel->connectedWithAppleImage = Part<engine::Image>(tab, "ConnectedWithAppleImage");
    panel->connectedWithGoogleImage->gameObject().SetActive(false);
    panel->connectedWithAppleImage->gameObject().SetActive(false);

    panel->websiteCommunityButton = Button("WebsiteButton", tab, {-450, -120});
    panel->instagramCommunityButton = Button("InstagramButton", tab, {-200, -120});
    panel->youtubeCommunityButton = Button("YoutubeButton", tab, {50, -120});
    panel->moreGamesButton = Button("MoreGamesButton", tab, {300, -120});
    // The addresses go to the panel as data, apart from the buttons made above, so changing a link
    // means changing its constant. The more-games link takes the store page's constant.
    panel->websiteLink = Jov::GameConst::JOV_WEB_SITE_LINK;
    panel->instagramLink = Jov::GameConst::JOV_INSTAGRAM_LINK;
    panel->youtubeLink = Jov::GameConst::JOV_YOUTUBE_LINK;
    panel->moreGamesLink = Jov::GameConst::JOV_PLAY_STORE_LINK;
    panel->deleteAccountButton = Button("DeleteAccountButton", tab, {-450, -280});
    panel->legalButton = Button("LegalButton", tab, {-200, -280});
    panel->rateUsButton = Button("RateUsButton", tab, {50, -280});
    panel->restorePurchaseButton = Button("RestorePurchaseButton", tab, {300, -280});
}

// One of a tab's exclusive choices: its toggle and the marker that shows it chosen.
struct Choice {
    // The last two members are references to fields of the tab's panel, so filling a choice writes
    // straight into the panel, even through a const Choice. The panel must therefore exist before
    // the list of choices is written.
    const char* toggleName;
    const char* markerName;
    engine::Ref<engine::Toggle>& toggle;
    engine::Ref<GameObject>& marker;
};

// The choices in a row, in one toggle group.
void BuildChoices(GameObject* tab, const char* groupName, float left, float step, std::initializer_list<Choice> choices) {
    // One group for the whole row is what makes the choices exclude each other; a second call with
    // another group name gives an independent row.
    engine::ToggleGroup* group = Choices(tab, groupName);
    float x = left;
    for (const Choice& choice : choices) {
        // The toggle has to come before the marker, which is made as its child and reads the field
        // filled by this line.
        choice.toggle = Toggle(choice.toggleName, tab, {x, 200}, group);
        choice.marker = Marker(choice.markerName, choice.toggle.get());
        x += step;
    }
}

void BuildDisplayTab(GameObject* tab) {
    auto* panel = tab->Add<Jov::DisplaySettingsPanel>();
    // Starting at -450 in steps of 275, the four toggles stand at -450, -175, 100 and 375. Each is
    // 220 wide, so 55 stays free between them, and the row ends at 485.
    BuildChoices(tab, "QualityGroup", -450, 275,
                 {{"LowToggle", "LowSelected", panel->lowQua, panel->lowQuaSelected},
                  {"NormalToggle", "NormalSelected", panel->normalQua, panel->normalQuaSelected},
                  {"HighToggle", "HighSelected", panel->highQua, panel->highQuaSelected},
                  {"UltraToggle", "UltraSelected", panel->ultraQua, panel->ultraQuaSelected}});
}

void BuildControlTab(GameObject* tab) {
    auto* panel = tab->Add<Jov::ControlSettingsPanel>();
    // Three toggles at -300, 0 and 300 stand evenly about the tab's middle with 80 between them. A
    // fourth would need a new left edge to keep the row centred.
    BuildChoices(tab, "SteeringGroup", -300, 300,
                 {{"SteeringToggle", "SteeringSelected", panel->steeringTog, panel->steeringSelectedImg},
                  {"TiltToggle", "TiltSelected", panel->tiltTog, panel->tiltSelectedImg},
                  {"ArrowsToggle", "ArrowsSelected", panel->arrowsTog, panel->arrowsSelectedImg}});
}

// One volume row of the sound tab: its slider from 0 to 1 at full level, and its off and on switches beside
// it, in a group of their own, the on switch on.
struct VolumeRow {
    // The name is the stem of the row's object names: "Radio" gives RadioSlider, RadioSwitch,
    // RadioOff and RadioOn. The references are the panel's own fields, as in Choice.
    const char* name;
    engine::Ref<engine::Slider>& slider;
    engine::Ref<engine::Toggle>& offToggle;
    engine::Ref<engine::Toggle>& onToggle;
};

void BuildSoundTab(GameObject* tab) {
    auto* panel = tab->Add<Jov::SoundSettingsPanel>();
    // The order of this array is the order on the screen from the top down: the rows land at 300,
    // 150, 0 and -150. A new row needs one more entry and 150 more units below.
    const VolumeRow rows[] = {
        {"General", panel->generalSound, panel->_generalOffToggle, panel->_generalOnToggle},
        {"Traffic", panel->trafficSound, panel->_trafficOffToggle, panel->_trafficOnToggle},
        {"Radio", panel->radioSound, panel->_radioOffToggle, panel->_radioOnToggle},
        {"Effects", panel->effectsSound, panel->_effectsOffToggle, panel->_effectsOnToggle},
    };
    float y = 300;
    for (const VolumeRow& row : rows) {
        // A std::string, so the suffixes can be joined to it. Each joined name lives only to the
        // end of its statement, long enough for the call it is passed to.
        const std::string name = row.name;
        auto* slider = Element((name + "Slider").c_str(), tab, {-250, y}, {600, 40})->Add<engine::Slider>();
        // No limits are set for this slider, unlike the camera sensitivity, so its default range
        // applies and 1 is the full level.
        slider->SetWithoutNotify(1.f);
        row.slider = slider;
        engine::ToggleGroup* pair = Choices(tab, (name + "Switch").c_str());
        row.offToggle = Toggle((name + "Off").c_str(), tab, {200, y}, pair);
        row.onToggle = Toggle((name + "On").c_str(), tab, {450, y}, pair);
        // Set once both switches are in the pair, and without a notification, so building the
        // screen doesn't count as the player changing the sound.
        row.onToggle->SetWithoutNotify(true);
        y -= 150;
    }
}

// The question before the deletion, with its countdown and the confirm button's locked and unlocked looks.
void BuildDeleteAccountPopUp(GameObject* popup) {
    // The frame is made before the controls so that it lies beneath them; made later, its picture
    // would cover the buttons and take their presses. The other pop-ups keep the same order.
    auto* question = popup->Add<Jov::DeleteAccountPopUp>();
    Element("DeleteAccountFrame", popup, {0, 0}, {1000, 700});
    // The 90-unit button at 450, 300 reaches 495 and 345, five units inside the corner of the 1000
    // by 700 frame. The smaller restore notice keeps the same margin with 350, 200 in an 800 by
    // 500 frame.
    question->closeButton = Button("CloseButton", popup, {450, 300}, {90, 90});
    question->cancelButton = Button("CancelButton", popup, {-220, -250});
    question->confirmButton = Button("ConfirmButton", popup, {220, -250});
    GameObject* confirm = &question->confirmButton->gameObject();
    // The fields keep the objects and not the pictures, so a look is changed by switching a whole
    // object on or off. Both are children of the confirm button and follow it.
    question->confirmButtonPassive = &Part<engine::Image>(confirm, "ConfirmPassive")->gameObject();
    question->confirmButtonActive = &Part<engine::Image>(confirm, "ConfirmActive")->gameObject();
    question->countdownText = Part<engine::Text>(popup, "CountdownText");
}

void BuildRestoreSuccessPopup(GameObject* popup) {
    auto* notice = popup->Add<Jov::RestoreSuccessPopup>();
    Element("RestoreFrame", popup, {0, 0}, {800, 500});
    notice->closeButton = Button("RestoreCloseButton", popup, {350, 200}, {90, 90});
    notice->confirmButton = Button("RestoreConfirmButton", popup, {0, -180});
}

// The legal notice's three entries, one under another, and its close button in the frame's corner.
void BuildLegalPopUp(GameObject* popup) {
    auto* legal = popup->Add<Jov::LegalPopUp>();
    Element("LegalFrame", popup, {0, 0}, {1000, 700});
    // The entries stand 150 apart and are 100 high, which leaves 50 between them.
    legal->gDPRButton = Button("GdprButton", popup, {0, 180}, {500, 100});
    legal->privacyPolicyButton = Button("PrivacyPolicyButton", popup, {0, 30}, {500, 100});
    legal->termsOfUseButton = Button("TermsOfUseButton", popup, {0, -120}, {500, 100});
    legal->closeButton = Button("CloseButton", popup, {450, 300}, {90, 90});
    legal->privacyPolicyLink = Jov::GameConst::JOV_PRIVACY_POLICY_LINK;
}

void BuildGdprPopUp(GameObject* popup) {
    auto* notice = popup->Add<Jov::GDPRPopUp>();
    Element("GdprFrame", popup, {0, 0}, {1000, 700});
    // Names such as GdprText and CloseButton occur in more than one pop-up, each time under a
    // different parent, so a search by name has to start at the right pop-up.
    notice->gdprText = Part<engine::Text>(popup, "GdprText");
    notice->changeSettingsButton = Button("ChangeSettingsButton", popup, {0, -230}, {400, 100});
    notice->closeButton = Button("CloseButton", popup, {450, 300}, {90, 90});
}

// The consent switch with its two looks, and below it either continue (consent given, as it starts) or quit.
void BuildGdprChangeSettingsPanel(GameObject* popup) {
    auto* consent = popup->Add<Jov::GDPRChangeSettingsPanel>();
    Element("ChangeSettingsFrame", popup, {0, 0}, {1000, 700});
    consent->gdprTitleText = Part<engine::Text>(popup, "GdprTitleText");
    consent->gdprText = Part<engine::Text>(popup, "GdprText");
    consent->agreeButton = Button("AgreeButton", popup, {0, -60}, {300, 100});
    GameObject* agree = &consent->agreeButton->gameObject();
    consent->agreeImage = &Part<engine::Image>(agree, "AgreeImage")->gameObject();
    consent->disagreeImage = &Part<engine::Image>(agree, "DisagreeImage")->gameObject();
    // This look and the quit button below are hidden as a pair, which leaves the agree look and
    // the continue button showing. To start from refusal, both pairs have to be turned round
    // together.
    consent->disagreeImage->SetActive(false);
    consent->continueButton = Button("ContinueButton", popup, {220, -250});
    consent->quitGameButton = Button("QuitGameButton", popup, {-220, -250});
    consent->quitGameButton->gameObject().SetActive(false);
}

}  // namespace

void BuildSettings(Jov::UIManagerMenu& menu, GameObject* canvas) {
    GameObject* screen = HiddenScreen("SettingsPanel", canvas);
    auto* root = screen->Add<Jov::SettingsRootPanel>();
    // HiddenScreen has already put a group on the screen, so it is fetched and not added; a second
    // one would not be the group that hides the screen.
    root->canvasGroup = screen->Get<engine::PanelGroup>();
    // A tab or a pop-up: a hidden group of its own under the screen.
    const auto tab = [screen](const char* name, engine::Ref<engine::PanelGroup>& group) {
        // Stores the new object's group in the root's field and returns the object. The call is an
        // argument to a builder, so the field is already filled when that builder starts.
        GameObject* made = HiddenScreen(name, screen);
        group = made->Get<engine::PanelGroup>();
        return made;
    };
    BuildGeneralTab(tab("GeneralSettingsPanel", root->GeneralSettingsPanel));
    BuildDisplayTab(tab("DisplaySettingsPanel", root->DisplaySettingsPanel));
    BuildSoundTab(tab("SoundSettingsPanel", root->SoundSettingsPanel));
    BuildControlTab(tab("ControlSettingsPanel", root->ControlSettingsPanel));

    // The column at x -800 ends at -690, and the leftmost control of the tabs begins at -560, so
    // the two never overlap. The toggles stand 120 apart, 30 clear of each other.
    engine::ToggleGroup* tabs = Part<engine::ToggleGroup>(screen, "TabGroup");
    root->generalButton = Toggle("GeneralButton", screen, {-800, 300}, tabs);
    root->displayButton = Toggle("DisplayButton", screen, {-800, 180}, tabs);
    root->soundButton = Toggle("SoundButton", screen, {-800, 60}, tabs);
    root->controlButton = Toggle("ControlButton", screen, {-800, -60}, tabs);
    // Marks the general tab's toggle as chosen and no more: every tab's group is still hidden, and
    // since no notification goes out, nothing opens a tab at this point.
    root->generalButton->SetWithoutNotify(true);
    root->backButton = Button("BackButton", screen, {-800, -420});

    // The pop-ups come after the tabs, so the background over the tabs takes the touches meant for them.
    GameObject* background = HiddenScreen("BasePopUpPanel", screen);
    // Made with Element, so it has a picture over the full 1920 by 1080 that stops touches. Its
    // group is hidden until a pop-up needs it.
    Element("Background", background, {0, 0}, {1920, 1080});
    root->BasePopUpPanel = background->Get<engine::PanelGroup>();
    const auto& popup = tab;
    // The legal and consent pop-ups' contents are the live-operations screens'; they answer the same events.
    BuildGdprPopUp(popup("GDPRPanel", root->GDPRPanel));
    BuildGdprChangeSettingsPanel(popup("GDPRChangeSettingsPanel", root->GDPRChangeSettingsPanel));
    BuildLegalPopUp(popup("LegalPanel", root->LegalPanel));
    BuildDeleteAccountPopUp(popup("DeleteAccountPanel", root->DeleteAccountPanel));
    BuildRestoreSuccessPopup(popup("RestoreSuccessPanel", root->restoreSuccessPopup));

    // The menu gets two handles to one screen: the object, to switch it on and off, and the group,
    // to show and hide it. Opening it involves both, as it ends up hidden and switched off.
    menu.settingsPanel = screen;
    menu.SettingsRootPanel = root->canvasGroup;
    // Closed until the top bar opens it.
    screen->SetActive(false);
}

}  // namespace content
