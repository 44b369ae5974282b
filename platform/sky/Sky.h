#pragma once

#include "engine/CopyFields.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/rendering/Light.h"
#include "platform/sky/SkyCycle.h"
#include "platform/sky/SkyParameters.h"

namespace platform::sky {

// A time-of-day sky: its date and time, its sunrise and sunset hours, where the sun and the moon stand, and the
// parameter groups the game blends between skies. A preset is a sky like any other that is only read for its
// parameters. The sky's world position is its object's (the game keeps it at the camera).
//
// The sun light is a child object of the sky, made with it unless content gives one; the lens flares the game
// places sit under that light's object.
class Sky : public engine::Component {
public:
    static constexpr float kDefaultSunrise = 6;
    static constexpr float kDefaultSunset = 18;

    SkyCycle Cycle;
    // Its colour, intensity and shadows (none by night, soft by day) are the game's to set.
    engine::Ref<engine::Light> light;

    SkyAtmosphereParameters Atmosphere;
    SkyDayParameters Day;
    SkyNightParameters Night;
    SkySunParameters Sun;
    SkyMoonParameters Moon;
    SkyStarParameters Stars;
    SkyCloudParameters Clouds;
    SkyFogParameters Fog;
    SkyAmbientParameters Ambient;

    // Fractional hours of the day.
    float SunriseTime() const { return sunrise_; }
    float SunsetTime() const { return sunset_; }
    // Both at once, so a sky never holds a sunset before its sunrise. Hours outside 0..24, or a sunrise not
    // before the sunset, are refused with an error and the old hours stay.
    bool SetSunriseAndSunset(float sunrise, float sunset);

    // Day from the sunrise hour up to (not including) the sunset hour, by the fractional time of day.
    bool IsDay() const;
    bool IsNight() const { return !IsDay(); }

    // Places the sun and the moon for the current time: by day the sun climbs from 0° at sunrise through 90° to
    // 180° at sunset, by night the moon does the same from sunset to sunrise; the other one stands opposite,
    // below the horizon.
    void UpdateSunAndMoon();
    void OnCreated() override;
    // Degrees above the horizon, as of the last UpdateSunAndMoon.
    float SunElevation() const { return sunElevation_; }
    float MoonElevation() const { return moonElevation_; }

private:
    float sunrise_ = kDefaultSunrise;
    float sunset_ = kDefaultSunset;
    float sunElevation_ = 90;
    float moonElevation_ = -90;

public:
    ENGINE_COPYABLE(engine::Component, Cycle, light, Atmosphere, Day, Night, Sun, Moon, Stars, Clouds, Fog, Ambient,
                    sunrise_, sunset_, sunElevation_, moonElevation_);
};

}  // namespace platform::sky
