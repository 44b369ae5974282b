#pragma once

#include <optional>

#include "core/events/EventHooks.h"
#include "engine/App.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/resources/LoadHandle.h"
#include "models/settings/QualityType.h"
#include "presentation/JovDeviceGeneration.h"
#include "presentation/QualityData.h"
#include "world/JovSceneType.h"

namespace engine {
class SceneInstance;
}

namespace Jov {

// Decides how much the device is asked to draw. The device falls into a class by its memory; the player's
// stored choice, capped by what that class allows, is the effective level every detail-scaling component asks
// GetQuality() for. Applying a level sets the engine's quality level, the shadow distance, forward rendering,
// fog and the post effects of the main and menu cameras, then tells the settings screens. The menu scene
// always draws its shadows to 35; any other scene gets the applied level's distance back.
class QualityManager : public engine::Component {
    using QualityType = MAVO3::Server::Domain::Models::QualityType;

public:
    static inline engine::Ref<QualityManager> Instance;
    // The device class, fixed by the memory size; worked out when the manager is made and again for Ultra.
    static inline JovDeviceGeneration jovDeviceGeneration = JovDeviceGeneration::None;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void Init() {
        _isInitialized = true;
        _qualityData = QualityData{};
    }
    bool IsInitialized() const { return _isInitialized; }

    // The stored choice capped by the device class.
    QualityType GetQuality();
    // The level stored as the player's choice the first time it is read.
    QualityType GetDefaultQuality() const;
    // The same default, under the name the preferences call it by.
    QualityType GetDefaultQualityAndroid() const { return GetDefaultQuality(); }
    // Applies the effective level and raises UIMenu.SaveSettingsPanel then UIMenu.GraphicQualityReset.
    void InitQuality();
    // The display settings store the choice first; the level is read from it again.
    void SetQuality(QualityType quality);
    void SetShadowDistance(float distance);
    void ChangeScreenResolution(float) {}

    // The tables, by device class and platform; the editor keeps every choice.
    static JovDeviceGeneration DeviceGenerationFor(int memoryMB);
    static QualityType DefaultFor(JovDeviceGeneration generation, engine::App::Platform platform);
    static QualityType Capped(QualityType choice, JovDeviceGeneration generation, engine::App::Platform platform);

    const std::optional<QualityData>& qualityData() const { return _qualityData; }

    static constexpr float kMenuShadowDistance = 35;
    static constexpr int kVeryLowEndMemoryMB = 4499;
    static constexpr int kLowEndMemoryMB = 6999;

private:
    void OnSceneLoadStarted(JovSceneType, engine::LoadHandle<engine::SceneInstance>) {}
    void OnSceneLoadCompleted(JovSceneType type);
    // Low, Normal, High: the post effects off, and fog only for High.
    void ApplyPlainLevel(QualityType level);
    // Ultra: the post effects on for a high-end device only, fog on.
    void ApplyUltra();

    bool _isInitialized = false;
    std::optional<QualityData> _qualityData;
    int _initialScreenResolutionWidth = 0;
    int _initialScreenResolutionHeight = 0;
    QualityType _qualityType = QualityType::Normal;

    EventHooks _hooks;
};

}  // namespace Jov
