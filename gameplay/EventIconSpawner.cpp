/*
 * Loads an icon by name, places it as a child and writes its label. For both labelled kinds the
 * text is reached through a SpeedCameraKeeper on the icon, while the figure comes from a component
 * on the spawner's own object. Other icon names keep the template's text.
 */
#include "gameplay/EventIconSpawner.h"

#include <cmath>

#include "core/helpers/NumberFloatManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/resources/BuiltIn.h"
#include "engine/ui/Text.h"
#include "gameplay/EventProperties.h"
#include "gameplay/SpeedCameraKeeper.h"
#include "ui/gameplay/UIManagerGamePlay.h"

namespace Jov {

std::string EventIconSpawner::JumpXLabel(float requiredMeter) {
    return NumberFloatManager::FloatText(requiredMeter) + "M";
}

// A limit of 80 with a multiplier of 0.625 and the unit "MPH" gives 50, shown as "50MPH". Rounding
// comes before the cast to int, which would otherwise just cut the fraction off.
std::string EventIconSpawner::SpeedCameraLabel(float requiredSpeed, float mileMultiplier, const std::string& unitName) {
    // No decimals, halves away from zero, grouped.
    const double shown = std::round(static_cast<double>(requiredSpeed) * mileMultiplier);
    return NumberFloatManager::NumberWithComma(static_cast<int>(shown)) + unitName;
}

void EventIconSpawner::OnStarted() {
    const std::string path = kFolder + iconNameToSpawn;
    engine::GameObject* icon = engine::BuiltIn::Instantiate(engine::BuiltIn::Load(path), transform().position(),
                                                            engine::Quaternion::identity(), &gameObject());
    if (!icon) {
        engine::Log::Error("EventIconSpawner: no icon " + path);
        return;
    }
    const SpeedCameraKeeper* label = icon->Get<SpeedCameraKeeper>();
    if (!label || !label->requiredSpeedText) return;
    if (iconNameToSpawn == kJumpXIcon) {
        if (const auto* event = gameObject().Get<EventProperties>())
            label->requiredSpeedText->setText(JumpXLabel(event->requiredMeter));
    } else if (iconNameToSpawn == kSpeedCameraIcon) {
        // The limit is the camera's own, on the object the spawner stands on.
        if (const auto* camera = gameObject().Get<SpeedCameraKeeper>()) {
            // Without the gameplay UI the multiplier is 1, so the limit is shown unconverted.
            const UIManagerGamePlay* ui = UIManagerGamePlay::Instance.get();
            label->requiredSpeedText->setText(
                SpeedCameraLabel(camera->requiredSpeed, ui ? ui->mileMultiplier : 1, UIManagerGamePlay::currentUnitName));
        }
    }
}

}  // namespace Jov
