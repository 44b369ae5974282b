#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "models/settings/QualityType.h"

namespace Jov {

// The graphics quality levels. For now it answers the device's default level and reports ready; applying
// levels comes with the rest of the presentation layer.
class QualityManager : public engine::Component {
public:
    static inline engine::Ref<QualityManager> Instance;

    // A destroyed instance reads as none through the reference.
    void OnCreated() override;

    void Init() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }

    // Applies the effective level to the engine and the cameras; counts the calls until the levels are applied.
    void InitQuality() { ++initQualityCalls; }
    int initQualityCalls = 0;

    // Low on the lowest device generation, High on the highest, Normal otherwise.
    MAVO3::Server::Domain::Models::QualityType GetDefaultQualityAndroid() const;
    // The graphics level in effect: the player's stored choice (the device's default without a preference
    // manager). Capping it by the device class comes with the quality levels.
    MAVO3::Server::Domain::Models::QualityType GetQuality();

private:
    bool _isInitialized = false;
    MAVO3::Server::Domain::Models::QualityType _qualityType = MAVO3::Server::Domain::Models::QualityType::Normal;
};

}  // namespace Jov
