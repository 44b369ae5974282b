/*
 * Turns the device's memory, the platform and the stored choice into one quality level and applies
 * it. InitQuality is the centre: it asks GetQuality for the capped level, hands it to
 * ApplyPlainLevel or ApplyUltra, records the shadow distance that results and raises the settings
 * events. The scene-load handler later reads that record. OnCreated has to class the device first,
 * because the class picks the column of the cap tables.
 */
#include "presentation/QualityManager.h"

#include "core/events/groups/JovScene.h"
#include "core/events/groups/UIMenu.h"
#include "core/managers/PrefManager.h"
#include "engine/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/QualitySettings.h"
#include "platform/postfx/AmbientOcclusion.h"
#include "platform/postfx/PostEffect.h"
#include "presentation/CameraManager.h"
#include "ui/menu/UIManagerMenu.h"

namespace Jov {

using MAVO3::Server::Domain::Models::QualityType;
using engine::App;
using platform::postfx::AmbientOcclusion;
using platform::postfx::PostEffect;

namespace {

struct LevelSettings {
    int engineLevel;
    float shadowDistance;
};

LevelSettings SettingsOf(QualityType level) {
    switch (level) {
        case QualityType::Low: return {0, 20};
        case QualityType::Normal: return {1, 30};
        case QualityType::High: return {2, 40};
        case QualityType::Ultra: return {3, 80};
    }
    // A value outside the four levels gets Normal's settings.
    return {1, 30};
}

// Null while there is no camera manager or it has no main camera, so callers test the result.
engine::Camera* MainCamera() { return CameraManager::Instance ? CameraManager::Instance->mainCamera.get() : nullptr; }

engine::Camera* MenuCamera() { return UIManagerMenu::Instance ? UIManagerMenu::Instance->menuCamera.get() : nullptr; }

// A null camera gives a null effect, so callers need not test the camera first.
template <class Effect>
Effect* EffectOn(engine::Camera* camera) {
    return camera ? camera->gameObject().Get<Effect>() : nullptr;
}

template <class Effect>
void SetEffectEnabled(engine::Camera* camera, bool enabled) {
    if (Effect* effect = EffectOn<Effect>(camera)) effect->setEnabled(enabled);
}

}  // namespace

// The newest manager takes over Instance.
void QualityManager::OnCreated() {
    Instance = this;
    _initialScreenResolutionWidth = App::ScreenWidth();
    _initialScreenResolutionHeight = App::ScreenHeight();
    jovDeviceGeneration = DeviceGenerationFor(App::SystemMemoryMB());
}

void QualityManager::OnEnabled() {
    _hooks.Add(Events::JovScene::SceneLoadCompleted, {this, &QualityManager::OnSceneLoadCompleted});
    _hooks.Add(Events::JovScene::SceneLoadStarted, {this, &QualityManager::OnSceneLoadStarted});
}

void QualityManager::OnDisabled() {
    _hooks.RemoveAll();
}

// Both bounds are inclusive: 4499 MB is still very low end, 4500 to 6999 MB is low end, and 7000
// MB is high end.
JovDeviceGeneration QualityManager::DeviceGenerationFor(int memoryMB) {
    if (memoryMB <= kVeryLowEndMemoryMB) return JovDeviceGeneration::VeryLowEndDevice;
    if (memoryMB <= kLowEndMemoryMB) return JovDeviceGeneration::LowEndDevice;
    return JovDeviceGeneration::HighEndDevice;
}

// An iPhone gets one level more than other platforms in the same class, except on a very low-end
// device, where both get Low. A device not yet classed is treated like a low-end one.
QualityType QualityManager::DefaultFor(JovDeviceGeneration generation, App::Platform platform) {
    if (platform == App::Platform::Editor) return QualityType::Ultra;
    const bool iPhone = platform == App::Platform::IPhone;
    switch (generation) {
        case JovDeviceGeneration::VeryLowEndDevice: return QualityType::Low;
        case JovDeviceGeneration::LowEndDevice: return iPhone ? QualityType::High : QualityType::Normal;
        case JovDeviceGeneration::HighEndDevice: return iPhone ? QualityType::Ultra : QualityType::High;
        case JovDeviceGeneration::None: break;
    }
    return iPhone ? QualityType::High : QualityType::Normal;
}

QualityType QualityManager::Capped(QualityType choice, JovDeviceGeneration generation, App::Platform platform) {
    if (platform == App::Platform::Editor) return choice;
    const bool iPhone = platform == App::Platform::IPhone;
    // Rows by choice, columns VeryLowEnd, LowEnd, HighEnd, None.
    constexpr QualityType L = QualityType::Low, N = QualityType::Normal, H = QualityType::High, U = QualityType::Ultra;
    constexpr QualityType android[4][4] = {{L, L, L, L}, {L, N, N, N}, {N, N, H, N}, {N, H, U, N}};
    constexpr QualityType iOS[4][4] = {{L, L, L, L}, {L, N, N, N}, {L, N, H, H}, {L, H, U, H}};
    // The cast relies on the enum numbering Low, Normal, High and Ultra as 0 to 3, in the order of
    // the table rows.
    const int row = static_cast<int>(choice);
    // A stored number outside the enum has to be caught here, since it would index past the
    // tables.
    if (row < 0 || row > 3) return iPhone ? QualityType::High : QualityType::Normal;
    int column = 3;
    switch (generation) {
        case JovDeviceGeneration::VeryLowEndDevice: column = 0; break;
        case JovDeviceGeneration::LowEndDevice: column = 1; break;
        case JovDeviceGeneration::HighEndDevice: column = 2; break;
        case JovDeviceGeneration::None: column = 3; break;
    }
    // Ultra on a low-end device reads row 3, column 1, which is High in both tables. Any platform
    // that is neither the editor nor an iPhone uses the android table.
    return iPhone ? iOS[row][column] : android[row][column];
}

QualityType QualityManager::GetDefaultQuality() const { return DefaultFor(jovDeviceGeneration, App::GetPlatform()); }

// The cap is worked out again on each call, and its result is not written back to the preferences
// here. With no preference manager the device's default stands in for the choice.
QualityType QualityManager::GetQuality() {
    const QualityType choice = PrefManager::Instance ? PrefManager::Instance->GetQualityType() : GetDefaultQuality();
    _qualityType = Capped(choice, jovDeviceGeneration, App::GetPlatform());
    return _qualityType;
}

void QualityManager::SetShadowDistance(float distance) { engine::QualitySettings::Current().shadowDistance = distance; }

void QualityManager::SetQuality(QualityType quality) {
    // InitQuality overwrites this through GetQuality, so the level passed in does not decide what
    // is applied.
    _qualityType = quality;
    InitQuality();
}

void QualityManager::InitQuality() {
    const QualityType level = GetQuality();
    if (level == QualityType::Ultra)
        ApplyUltra();
    else
        ApplyPlainLevel(level);
    // Read back from the engine after the level is applied, so the record holds the distance
    // really in force.
    const float shadowDistance = engine::QualitySettings::Current().shadowDistance;
    CameraManager::defaultShadowDistance = shadowDistance;
    // Filled in before the events go out, so a listener that reads qualityData() finds the new
    // level.
    _qualityData = QualityData{level, shadowDistance, true};
    Events::UIMenu::SaveSettingsPanel.Call();
    Events::UIMenu::GraphicQualityReset.Call();
}

void QualityManager::ApplyPlainLevel(QualityType level) {
    const LevelSettings settings = SettingsOf(level);
    engine::QualitySettings::Current().SetLevel(settings.engineLevel, true);
    engine::Camera* main = MainCamera();
    if (PostEffect* effect = EffectOn<PostEffect>(main)) {
        effect->setEnabled(false);
        SetEffectEnabled<AmbientOcclusion>(main, false);
        SetEffectEnabled<PostEffect>(MenuCamera(), false);
    }
    // Set after SetLevel, so the distance from the table stands whatever the engine level brings
    // with it.
    SetShadowDistance(settings.shadowDistance);
    if (main) main->renderingPath = engine::RenderingPath::Forward;
    // Only fog needs the camera manager; everything above has already been applied without it.
    if (!CameraManager::Instance) return;
    if (level == QualityType::High)
        CameraManager::Instance->EnableFog();
    else
        CameraManager::Instance->DisableFog();
}

void QualityManager::ApplyUltra() {
    const LevelSettings settings = SettingsOf(QualityType::Ultra);
    engine::QualitySettings::Current().SetLevel(settings.engineLevel, true);
    jovDeviceGeneration = DeviceGenerationFor(App::SystemMemoryMB());
    engine::Camera* main = MainCamera();
    // In the tables Ultra comes only from the high-end column, so this test matters in the editor,
    // which keeps Ultra with any amount of memory.
    if (jovDeviceGeneration == JovDeviceGeneration::HighEndDevice) {
        // The effects are added only when the camera has none, so applying Ultra again just
        // enables those already there.
        if (main && !EffectOn<PostEffect>(main) && CameraManager::Instance) CameraManager::Instance->AddPostProcessing();
        engine::Camera* menu = MenuCamera();
        // A menu camera that is not null proves that UIManagerMenu::Instance is set, as
        // MenuCamera() got it from there.
        if (menu && !EffectOn<PostEffect>(menu)) UIManagerMenu::Instance->AddPostEffect();
        SetEffectEnabled<PostEffect>(main, true);
        SetEffectEnabled<AmbientOcclusion>(main, true);
        SetEffectEnabled<PostEffect>(menu, true);
    }
    SetShadowDistance(settings.shadowDistance);
    if (main) main->renderingPath = engine::RenderingPath::Forward;
    if (CameraManager::Instance) CameraManager::Instance->EnableFog();
}

// The menu's distance goes to the engine and not into the record. After Ultra the record holds 80:
// loading the menu sets 35, and the next game scene gets 80 back.
void QualityManager::OnSceneLoadCompleted(JovSceneType type) {
    if (type == JovSceneType::MenuScene) {
        SetShadowDistance(kMenuShadowDistance);
        return;
    }
    // Before any level was applied there is no distance of the level's to give back.
    if (_qualityData && _qualityData->IsChanged) SetShadowDistance(_qualityData->ShadowDistance);
}

}  // namespace Jov
