/*
 * Holds the run's quality level as an index into names_, starting at 2, "Medium".
 */
#include "engine/rendering/QualitySettings.h"

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace engine {

QualitySettings::QualitySettings(Runtime&)
    : names_{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"}, level_(2) {}

QualitySettings& QualitySettings::Current() { return Runtime::Current().System<QualitySettings>(); }

bool QualitySettings::SetLevel(int level, bool applyExpensiveChanges) {
    // Six names allow 0 to 5; a refused 6 or -1 leaves both the level and the expensive-changes
    // flag untouched.
    if (level < 0 || level >= static_cast<int>(names_.size())) {
        Log::Error("QualitySettings: there is no quality level " + std::to_string(level));
        return false;
    }
    level_ = level;
    lastApplyExpensive_ = applyExpensiveChanges;
    return true;
}

}  // namespace engine
