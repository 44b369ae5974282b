/*
 * Takes the player's display name during profile creation and lets the flow go on only with a name
 * that passes the checks. Showing the panel ties it to the sign-in part and the general profile of
 * the backend client and resets the defaults; from then on each edit is written into the sign-in
 * part. Both buttons go through AcceptName, which reads the field itself and raises the matching
 * error event on a refusal. A name from an external sign-in arrives by an event of its own and is
 * used in place of the stored one.
 */
#include "ui/menu/CreateProfilePanel.h"

#include <memory>

#include "backend/PlayFabManager.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIInitialize.h"
#include "core/events/groups/UITutorial.h"
#include "core/localization/LocalizationConst.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Utf8Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "models/profile/GenderType.h"
#include "models/profile/ProfileGeneral.h"
#include "ui/framework/TextCharacters.h"
#include "ui/menu/SelectionLook.h"
#include "ui/menu/StartupScene.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(CreateProfilePanel, JovPanel, backgroundImage, displayNameInputFiled, confirmButton,
                       selectionButton, ownerNameEffectArea, pfAuthentication, profileGeneral, isAppleAutoOwnerName, playerName);

namespace M = MAVO3::Server::Domain::Models;

CreateProfilePanel::NameProblem CreateProfilePanel::CheckName(const std::string& name) {
    using engine::Utf8Text::ShownTextProblem;
    // The content is judged before the length, so a name that fails both is reported for its
    // content, and characters are only counted in text known to be valid UTF-8.
    switch (engine::Utf8Text::ShownTextProblemOf(name)) {
        case ShownTextProblem::NotUtf8: return NameProblem::NotText;
        case ShownTextProblem::ControlCharacter: return NameProblem::ControlCharacter;
        case ShownTextProblem::NothingVisible: return NameProblem::NothingVisible;
        case ShownTextProblem::None: break;
    }
    const std::size_t length = TextCharacters::Count(name);
    // Both ends are allowed: 2 and 15 characters pass, 1 and 16 are refused.
    return length >= kMinNameLength && length <= kMaxNameLength ? NameProblem::None : NameProblem::Length;
}

const char* CreateProfilePanel::RefusalKey(NameProblem problem) {
    using Keys = LocalizationConst::Error;
    switch (problem) {
        case NameProblem::NotText: return Keys::NICKNAME_NOT_TEXT_ERROR_DESCRIPTION_KEY;
        case NameProblem::ControlCharacter: return Keys::NICKNAME_CONTROL_CHARACTER_ERROR_DESCRIPTION_KEY;
        case NameProblem::NothingVisible: return Keys::NICKNAME_NOTHING_VISIBLE_ERROR_DESCRIPTION_KEY;
        case NameProblem::None:
        case NameProblem::Length: break;
    }
    // None and Length end here with the general nickname text; AcceptName deals with both before
    // it asks for a key.
    return Keys::MISSING_LINE_NICKNAME_ERROR_DESCRIPTION_KEY;
}

std::string CreateProfilePanel::ExternalOwnerName(const std::string& firstName, const std::string& familyName) {
    std::string name = firstName + familyName;
    const std::size_t length = TextCharacters::Count(name);
    // A joined name of one character gets a four-digit number and so has five characters; an empty
    // one becomes the number alone. Both are within the allowed length.
    if (length < kMinNameLength)
        return name + std::to_string(engine::Random::Int(kExternalNameSuffixMin, kExternalNameSuffixEnd));
    if (length <= kMaxNameLength) return name;
    // Steps over whole characters from the front and cuts at the byte offset reached, so a
    // multi-byte character is not split: a name of 20 characters keeps its first 14.
    std::size_t end = 0;
    for (std::size_t kept = 0; kept < kExternalNameCut && end < name.size(); ++kept)
        end = TextCharacters::NextEnd(name, end);
    name.resize(end);
    return name;
}

void CreateProfilePanel::OnStarted() {
    JovPanel::OnStarted();
    AddListeners();
}

void CreateProfilePanel::OnEnabled() {
    JovPanel::OnEnabled();
    _hooks.Add(Events::UIInitialize::ShowCreateProfilePanel, {this, &CreateProfilePanel::OnShowCreateProfilePanel});
    _hooks.Add(Events::UIInitialize::AppleLoginAutoCompleteOwnerName,
               {this, &CreateProfilePanel::OnAppleLoginAutoCompleteOwnerName});
    // On a later enabling the controls are already set, so the listeners dropped by OnDisabled go
    // back on here.
    AddListeners();
}

void CreateProfilePanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
    // The control hooks hold buttons, toggles and sliders; the name field's listener is kept by hand.
    if (displayNameInputFiled) displayNameInputFiled->changed.RemoveAllListeners();
    // Without this reset AddListeners would return early at the next enabling and the panel would
    // stay deaf.
    _listening = false;
    JovPanel::OnDisabled();
}

// The scene hands the controls over after the panel is added and enabled, so the first listeners go on here.
void CreateProfilePanel::AddListeners() {
    // OnStarted and OnEnabled both come here. The flag keeps the second call from adding each
    // listener twice; a call made before the field and the confirm button are set leaves the flag
    // down, so a later one can still do the work.
    if (_listening || !displayNameInputFiled || !confirmButton) return;
    _listening = true;
    displayNameInputFiled->changed.AddListener([this](const std::string& text) { OnNameChanged(text); });
    _controls.Click(confirmButton, {this, &CreateProfilePanel::Confirm});
    _controls.Click(selectionButton, {this, &CreateProfilePanel::OpenSelection});
}

// Each showing starts from the defaults; the name the backend already holds is offered for editing.
void CreateProfilePanel::OnShowCreateProfilePanel() {
    Events::PlayFab::WaitingProcessClose.Call(true);
    if (!PlayFabManager::Instance) return;
    pfAuthentication = &PlayFabManager::Instance->pfAuthentication;
    // A reference to the client's own slot, so a profile made here is the same one the selection
    // hub later reads and writes.
    auto& general = PlayFabManager::Instance->pfProfile.profileGeneral;
    if (!general) general = std::make_shared<M::ProfileGeneral>();
    profileGeneral = general;
    pfAuthentication->Language = kDefaultLanguage;
    profileGeneral->genderType = M::GenderType::Male;
    profileGeneral->CharacterId = kDefaultCharacter;
    profileGeneral->FavoriteTuckId = kDefaultFavoriteTruck;
    // An external name was put into the field when it arrived, so only the sign-in part is set
    // here; otherwise the stored name goes into the field without a change notice.
    if (isAppleAutoOwnerName)
        pfAuthentication->DisplayName = playerName;
    else if (displayNameInputFiled)
        displayNameInputFiled->SetWithoutNotify(pfAuthentication->DisplayName);
    SelectionLook::LoopShine(ownerNameEffectArea.get());
    engine::Log::Info("pfAuthentication.DisplayName: " + pfAuthentication->DisplayName);
    engine::Log::Info("player name: " + playerName);
}

void CreateProfilePanel::OnAppleLoginAutoCompleteOwnerName(const std::string& firstName,
                                                           const std::string& familyName) {
    isAppleAutoOwnerName = true;
    playerName = ExternalOwnerName(firstName, familyName);
    if (displayNameInputFiled) displayNameInputFiled->SetWithoutNotify(playerName);
    if (PlayFabManager::Instance) PlayFabManager::Instance->pfAuthentication.DisplayName = playerName;
}

void CreateProfilePanel::OnNameChanged(const std::string& text) {
    if (PlayFabManager::Instance) PlayFabManager::Instance->pfAuthentication.DisplayName = text;
}

bool CreateProfilePanel::AcceptName() {
    // With no field the name counts as empty and is refused.
    const std::string name = displayNameInputFiled ? displayNameInputFiled->text() : std::string();
    switch (const NameProblem problem = CheckName(name)) {
        case NameProblem::None: return true;
        case NameProblem::Length: Events::UIInitialize::ShowErrorCreateProfileName.Call(); return false;
        default: Events::UIInitialize::ShowErrorCreateProfileNameReason.Call(RefusalKey(problem)); return false;
    }
}

void CreateProfilePanel::Confirm() {
    // The name is checked first, so a bad one shows its error even when InStartupScene would stop
    // the step anyway.
    if (!AcceptName() || !InStartupScene()) return;
    Events::UITutorial::CloseTutorialCreateProfileSelectionPanel.Call();
    Events::UIInitialize::CreateProfile.Call();
}

void CreateProfilePanel::OpenSelection() {
    if (!AcceptName() || !InStartupScene()) return;
    Events::UIInitialize::ShowCreateProfileSelectionPanel.Call();
}

}  // namespace Jov
