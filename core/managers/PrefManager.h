#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "models/settings/QualityType.h"

namespace Jov {

// Owns the graphics-quality preference ("QualityType", the member name of the level).
class PrefManager : public engine::Component {
public:
    static inline engine::Ref<PrefManager> Instance;

    void OnCreated() override { Instance = this; }

    void Init() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }

    // The stored level; on first use the device's default is stored. A text that names no level reads Low.
    MAVO3::Server::Domain::Models::QualityType GetQualityType();
    void SetQualityLevelFirstTime();

private:
    bool _isInitialized = false;
};

}  // namespace Jov
