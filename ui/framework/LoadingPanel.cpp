#include "ui/framework/LoadingPanel.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "core/events/groups/JovScene.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIMenu.h"
#include "core/localization/LocalizationManager.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "liveops/MediationManager.h"
#include "presentation/SoundManager.h"

namespace Jov {

namespace {
// A load reports 0.9 while its data streams in and moves on only while the scene wakes; the readout shows
// that last stretch.
constexpr double kReadoutStart = 0.9;

double ReadoutShare(float progress) { return std::clamp(static_cast<double>(progress) - kReadoutStart, 0.0, 1.0); }
}  // namespace

void LoadingPanel::OnEnabled() {
    JovPanel::OnEnabled();
    _hooks.Add(Events::JovScene::SceneLoadStarted, {this, &LoadingPanel::OnSceneLoadStarted});
    _hooks.Add(Events::PlayFab::OnProfileCreated, {this, &LoadingPanel::OnProfileCreated});
    _hooks.Add(Events::UIMenu::BackToGarageLoading, {this, &LoadingPanel::OnBackToGarageLoading});
    _hooks.Add(Events::UIGamePlay::BackMenuScene, {this, &LoadingPanel::OnBackMenuScene});
}

void LoadingPanel::OnDisabled() {
    _hooks.RemoveAll();
    JovPanel::OnDisabled();
}

void LoadingPanel::OpenLoadingPanel() {
    ActivePanel();
    if (SoundManager::Instance) SoundManager::Instance->StopSound();
}

// A progress a hair under a step (0.95 held in single precision reads 0.9499...) still counts as that step,
// so the readout does not lag one behind what the load reports.
int LoadingPanel::Percent(float progress) {
    return std::min(100, static_cast<int>(std::floor(ReadoutShare(progress) * 1000 + 1e-3)));
}

float LoadingPanel::Fill(float progress) { return static_cast<float>(std::min(1.0, ReadoutShare(progress) * 10)); }

void LoadingPanel::ShowProgress(float progress) {
    if (LoadingText) LoadingText->setText("% " + std::to_string(Percent(progress)));
    if (LoadingImage) LoadingImage->setFill(Fill(progress));
}

void LoadingPanel::OnSceneLoadStarted(JovSceneType, engine::LoadHandle<engine::SceneInstance> handle) {
    ActivePanel();
    // A new load restarts the readout and draws a new tip.
    if (_progress) StopRoutine(_progress);
    _progress = StartRoutine(Progress(std::move(handle)));
    if (MediationManager::Instance) MediationManager::Instance->ShowBanner();
}

void LoadingPanel::OnProfileCreated() {
    ShowProgress(0);
    ActivePanel();
}

engine::Routine LoadingPanel::Progress(engine::LoadHandle<engine::SceneInstance> handle) {
    const char* tip = kTipKeys[engine::Random::Int(0, static_cast<int>(std::size(kTipKeys)))];
    if (LocalizationManager::Instance && AdviseText) LocalizationManager::Instance->SetTextAsync(tip, AdviseText.get(), "");
    while (!handle.IsDone()) {
        ShowProgress(handle.Progress());
        co_await engine::Wait::NextFrame();
    }
}

ENGINE_COPYABLE_DEFINE(LoadingPanel, JovPanel, LoadingText, LoadingImage, AdviseText);

}  // namespace Jov
