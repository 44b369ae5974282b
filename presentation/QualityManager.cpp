#include "presentation/QualityManager.h"

#include "core/managers/PrefManager.h"
#include "engine/App.h"

namespace Jov {

using MAVO3::Server::Domain::Models::QualityType;

void QualityManager::OnCreated() { Instance = this; }

QualityType QualityManager::GetDefaultQualityAndroid() const {
    switch (engine::App::GetDeviceGeneration()) {
        case engine::App::DeviceGeneration::Lowest: return QualityType::Low;
        case engine::App::DeviceGeneration::Highest: return QualityType::High;
        default: return QualityType::Normal;
    }
}

QualityType QualityManager::GetQuality() {
    _qualityType = PrefManager::Instance ? PrefManager::Instance->GetQualityType() : GetDefaultQualityAndroid();
    return _qualityType;
}

}  // namespace Jov
