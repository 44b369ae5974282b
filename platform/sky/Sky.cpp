/*
 * Keeps the sky's day hours valid and derives the sun and moon elevations from Cycle.Hour whenever
 * UpdateSunAndMoon is called.
 */
#include "platform/sky/Sky.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace platform::sky {

bool Sky::SetSunriseAndSunset(float sunrise, float sunset) {
    // Written as a negated condition so that NaN, which fails every comparison, is refused too.
    if (!(sunrise >= 0 && sunset <= 24 && sunrise < sunset)) {
        engine::Log::Error("Sky " + gameObject().name() + ": sunrise " + std::to_string(sunrise) + " and sunset " +
                           std::to_string(sunset) + " refused; they must lie within 0..24, sunrise first");
        return false;
    }
    sunrise_ = sunrise;
    sunset_ = sunset;
    return true;
}

bool Sky::IsDay() const { return Cycle.Hour >= sunrise_ && Cycle.Hour < sunset_; }

void Sky::OnCreated() {
    // A light that content has already set is kept as it is.
    if (light) return;
    engine::GameObject* sun = engine::GameObject::Create("Directional Light", &gameObject());
    light = sun->Add<engine::Light>();
    light->type = engine::LightType::Directional;
    light->shadows = engine::LightShadows::Soft;
}

void Sky::UpdateSunAndMoon() {
    const float hour = Cycle.Hour;
    // A NaN or infinite hour leaves the last elevations in place.
    if (!std::isfinite(hour)) return;
    if (IsDay()) {
        // With sunrise 6 and sunset 18, hour 9 puts the sun at 45 and the moon at -135.
        sunElevation_ = 180 * (hour - sunrise_) / (sunset_ - sunrise_);
        moonElevation_ = sunElevation_ - 180;
    } else {
        const float night = 24 - (sunset_ - sunrise_);
        // Hours after midnight continue the same night: with sunset 18, hour 3 is 9 hours in, so a
        // 12-hour night puts the moon at 135.
        const float sinceSunset = hour >= sunset_ ? hour - sunset_ : hour + 24 - sunset_;
        // A sky whose day takes all 24 hours has no night to spread the moon over.
        moonElevation_ = night > 0 ? 180 * sinceSunset / night : 0;
        sunElevation_ = moonElevation_ - 180;
    }
}

}  // namespace platform::sky
