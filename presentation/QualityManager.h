#pragma once

#include <optional>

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

    // Low on the lowest device generation, High on the highest, Normal otherwise.
    MAVO3::Server::Domain::Models::QualityType GetDefaultQualityAndroid() const;
    // The level the game runs at, taken once; until the player's choice is applied it is the device's default.
    MAVO3::Server::Domain::Models::QualityType GetQuality() {
        if (!_quality) _quality = GetDefaultQualityAndroid();
        return *_quality;
    }

private:
    bool _isInitialized = false;
    std::optional<MAVO3::Server::Domain::Models::QualityType> _quality;
};

}  // namespace Jov
