/*
 * Keeps the quality level as its member name, so a read without a stored key first writes the
 * default and then goes through the same name lookup as later reads.
 */
#include "core/managers/PrefManager.h"

#include <string>

#include "engine/Prefs.h"
#include "presentation/QualityManager.h"

namespace Jov {

using MAVO3::Server::Domain::Models::ModelEnum;
using MAVO3::Server::Domain::Models::QualityType;

namespace {
constexpr const char* kQualityTypeKey = "QualityType";
}

QualityType PrefManager::GetQualityType() {
    if (!engine::Prefs::Has(kQualityTypeKey)) SetQualityLevelFirstTime();
    const std::string stored = engine::Prefs::GetString(kQualityTypeKey);
    // The cast needs the enum's values to run from 0 without gaps: a match at i = 2 returns the
    // member with value 2.
    for (std::size_t i = 0; i < ModelEnum::Count<QualityType>(); ++i) {
        const auto level = static_cast<QualityType>(i);
        if (ModelEnum::Name(level) == stored) return level;
    }
    return QualityType::Low;
}

void PrefManager::SetQualityLevelFirstTime() {
    // Without a quality manager in the scene the middle level is the safe default.
    const QualityType level =
        QualityManager::Instance ? QualityManager::Instance->GetDefaultQualityAndroid() : QualityType::Normal;
    engine::Prefs::SetString(kQualityTypeKey, std::string(ModelEnum::Name(level)));
}

}  // namespace Jov
