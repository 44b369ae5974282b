#include "ui/menu/CreateProfilePanel.h"

#include <memory>

#include "backend/PlayFabManager.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIInitialize.h"
#include "core/events/groups/UITutorial.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "models/profile/GenderType.h"
#include "models/profile/ProfileGeneral.h"
#include "ui/framework/TextCharacters.h"
#include "world/JovSceneManager.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

namespace {

// The start-up scene is loaded without the scene events, so no completed load also means it is current.
bool InStartupScene() {
    if (!JovSceneManager::Instance) return false;
    const JovSceneType current = JovSceneManager::Instance->currentSceneType;
    return current == JovSceneType::Initialize || current == JovSceneType::None;
}

}  // namespace

bool CreateProfilePanel::IsValidName(const std::string& name) {
    const std::size_t length = TextCharacters::Count(name);
    return length >= kMinNameLength && length <= kMaxNameLength;
}

void CreateProfilePanel::OnStarted() {
    JovPanel::OnStarted();
    AddListeners();
}

void CreateProfilePanel::OnEnabled() {
    JovPanel::OnEnabled();
    Events::UIInitialize::ShowCreateProfilePanel += {this, &CreateProfilePanel::OnShowCreateProfilePanel};
    AddListeners();
}

void CreateProfilePanel::OnDisabled() {
    Events::UIInitialize::ShowCreateProfilePanel -= {this, &CreateProfilePanel::OnShowCreateProfilePanel};
    if (displayNameInputFiled) displayNameInputFiled->changed.RemoveAllListeners();
    if (confirmButton) confirmButton->onClick.RemoveAllListeners();
    _listening = false;
    JovPanel::OnDisabled();
}

// The scene hands the controls over after the panel is added and enabled, so the first listeners go on here.
void CreateProfilePanel::AddListeners() {
    if (_listening || !displayNameInputFiled || !confirmButton) return;
    _listening = true;
    displayNameInputFiled->changed.AddListener([this](const std::string& text) { OnNameChanged(text); });
    confirmButton->onClick.AddListener([this] { Confirm(); });
}

// Each showing starts from the defaults; the name the backend already holds is offered for editing.
void CreateProfilePanel::OnShowCreateProfilePanel() {
    Events::PlayFab::WaitingProcessClose.Call(true);
    if (!PlayFabManager::Instance) return;
    PF_Authentication& auth = PlayFabManager::Instance->pfAuthentication;
    auto& general = PlayFabManager::Instance->pfProfile.profileGeneral;
    if (!general) general = std::make_shared<M::ProfileGeneral>();
    auth.Language = kDefaultLanguage;
    general->genderType = M::GenderType::Male;
    general->CharacterId = kDefaultCharacter;
    general->FavoriteTuckId = kDefaultFavoriteTruck;
    if (displayNameInputFiled) displayNameInputFiled->SetWithoutNotify(auth.DisplayName);
    engine::Log::Info("pfAuthentication.DisplayName: " + auth.DisplayName);
}

void CreateProfilePanel::OnNameChanged(const std::string& text) {
    if (PlayFabManager::Instance) PlayFabManager::Instance->pfAuthentication.DisplayName = text;
}

void CreateProfilePanel::Confirm() {
    const std::string name = displayNameInputFiled ? displayNameInputFiled->text() : std::string();
    if (!IsValidName(name)) {
        Events::UIInitialize::ShowErrorCreateProfileName.Call();
        return;
    }
    if (!InStartupScene()) return;
    Events::UITutorial::CloseTutorialCreateProfileSelectionPanel.Call();
    Events::UIInitialize::CreateProfile.Call();
}

}  // namespace Jov
