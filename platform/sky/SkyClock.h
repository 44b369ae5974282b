#pragma once

#include <deque>
#include <vector>

#include "engine/CopyFields.h"
#include "engine/Component.h"
#include "engine/ui/UIEvent.h"
#include "platform/sky/SkyCycle.h"

namespace platform::sky {

class Sky;

enum class SkyCrossingKind { Sunrise, Sunset };

// A sunrise or sunset hour passed by a clock step, with the date and time after that step.
struct SkyCrossing {
    SkyCrossingKind kind;
    SkyCycle at;
    bool operator==(const SkyCrossing&) const = default;
};

// The clock of the sky on the same object: moves its date and time on every physics step while time
// progresses, so it stands still at time scale 0 and while paused. A game day lasts DayLengthInMinutes of game
// time; a length of 0 or below stops the clock.
class SkyClock : public engine::Component {
public:
    bool ProgressTime = false;
    float DayLengthInMinutes = 30;

    // Run when a step moves into a new second, minute, hour, day, month or year, in that order, once per step.
    engine::UIEvent<> OnSecond;
    engine::UIEvent<> OnMinute;
    engine::UIEvent<> OnHour;
    engine::UIEvent<> OnDay;
    engine::UIEvent<> OnMonth;
    engine::UIEvent<> OnYear;
    // Run after the game's sunrise or sunset hook when a step passes that hour.
    engine::UIEvent<> OnSunrise;
    engine::UIEvent<> OnSunset;

    // Moves the date and time by `hours` (negative goes back), carrying into days, months and years, then runs
    // the callbacks above. With `adjust` the sky also places its sun and moon for the new time. With t0 and t1
    // the time of day before and after: t0 < sunrise <= t1 runs the sunrise hook and callbacks, then the same
    // for sunset; a step that wraps past midnight passes neither. Hours that are not finite, a sky whose date is
    // not a real one, or a result beyond the calendar are refused with an error and nothing changes.
    bool AddHours(float hours, bool adjust = true);

    // The game's night test when it installed one (SkyClockHooks), else night outside sunrise <= time of day <
    // sunset, the same rule the crossings use. Without a sky it is day.
    bool isNight() const;

    Sky* sky() const;

    void OnPhysicsStep() override;

    struct Test {
        // Writes the date and time as the game's direct sets do: no callbacks, no crossings.
        static void SetDateTime(SkyClock& clock, SkyCycle cycle);
        static bool AdvanceHours(SkyClock& clock, float hours) { return clock.AddHours(hours, true); }
        // The latest crossings, oldest first.
        static std::vector<SkyCrossing> Crossings(const SkyClock& clock) {
            return {clock.crossings_.begin(), clock.crossings_.end()};
        }
    };

private:
    static constexpr std::size_t kCrossingsKept = 64;

    // The hour as it was last written, in full precision, while the sky still holds its rounded value: a
    // float hour gains steps of a few ten-thousandths unevenly, and a game day would drift by minutes.
    double StartingHour(float skyHour) const;
    void RunCrossings(Sky& sky, float t0, float t1);
    void Record(SkyCrossingKind kind, const SkyCycle& at);

    double exactHour_ = -1;
    float writtenHour_ = -1;
    std::deque<SkyCrossing> crossings_;

public:
    // Settings, the scene's listeners and where the clock stands; past crossings stay with the original.
    ENGINE_COPYABLE(engine::Component, ProgressTime, DayLengthInMinutes, OnSecond, OnMinute, OnHour, OnDay, OnMonth, OnYear,
                    OnSunrise, OnSunset, exactHour_, writtenHour_);
};

}  // namespace platform::sky
