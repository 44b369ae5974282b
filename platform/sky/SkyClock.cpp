#include "platform/sky/SkyClock.h"

#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "platform/sky/Sky.h"
#include "platform/sky/SkyCalendar.h"
#include "platform/sky/SkyClockHooks.h"

namespace platform::sky {

SkyClockHooks& SkyClockHooks::Current() { return engine::Runtime::Current().System<SkyClockHooks>(); }

namespace {

constexpr float kLastHourOfDay = 24 - 24 * std::numeric_limits<float>::epsilon();

// A hook is game code: when it throws, the clock logs it and carries on, as the engine does for any call.
template <class F>
void RunHook(const F& hook, SkyClock& clock) {
    if (!hook) return;
    try {
        hook(clock);
    } catch (...) {
        engine::Log::Exception(std::current_exception());
    }
}

bool Crosses(float t0, float t1, float hour) { return t0 < hour && hour <= t1; }

}  // namespace

Sky* SkyClock::sky() const { return Get<Sky>(); }

bool SkyClock::isNight() const {
    const auto& hook = SkyClockHooks::Current().isNight;
    if (hook) return hook(*this);
    const Sky* s = sky();
    return s && s->IsNight();
}

void SkyClock::OnPhysicsStep() {
    if (!ProgressTime || !(DayLengthInMinutes > 0) || !std::isfinite(DayLengthInMinutes)) return;
    AddHours(static_cast<float>((1440.0 / DayLengthInMinutes) * engine::Time::fixedStep() / 3600.0), true);
}

double SkyClock::StartingHour(float skyHour) const {
    return skyHour == writtenHour_ ? exactHour_ : static_cast<double>(skyHour);
}

bool SkyClock::AddHours(float hours, bool adjust) {
    Sky* s = sky();
    const std::string where = "SkyClock " + gameObject().name() + ": ";
    if (!s) {
        engine::Log::Error(where + "no sky on this object; the time was not moved");
        return false;
    }
    const SkyCycle before = s->Cycle;
    const SkyDate date0{before.Day, before.Month, before.Year};
    if (!std::isfinite(hours) || !SkyCalendar::IsValid(date0) || !(before.Hour >= 0 && before.Hour <= 24)) {
        engine::Log::Error(where + "cannot add " + std::to_string(hours) + " hours to " + std::to_string(before.Day) +
                           "/" + std::to_string(before.Month) + "/" + std::to_string(before.Year) + " " +
                           std::to_string(before.Hour) + "; the time was not moved");
        return false;
    }

    const double t0 = StartingHour(before.Hour);
    const double total = t0 + static_cast<double>(hours);
    double days = std::floor(total / 24);
    double t1 = total - days * 24;
    // The division can round across a day boundary the subtraction does not.
    if (t1 < 0) {
        t1 += 24;
        days -= 1;
    } else if (t1 >= 24) {
        t1 -= 24;
        days += 1;
    }
    const std::int64_t dayNumber0 = SkyCalendar::DayNumber(date0);
    SkyDate date1;
    if (std::abs(days) > 4e6 || !SkyCalendar::FromDayNumber(dayNumber0 + static_cast<std::int64_t>(days), date1)) {
        engine::Log::Error(where + "adding " + std::to_string(hours) + " hours leaves the calendar; the time was not moved");
        return false;
    }

    SkyCycle after{std::fmin(static_cast<float>(t1), kLastHourOfDay), date1.Day, date1.Month, date1.Year};
    s->Cycle = after;
    exactHour_ = t1;
    writtenHour_ = after.Hour;

    const bool newDay = date1 != date0;
    const auto changed = [&](double unitsPerHour) {
        return newDay || std::floor(t0 * unitsPerHour) != std::floor(t1 * unitsPerHour);
    };
    if (changed(3600)) OnSecond.Invoke();
    if (changed(60)) OnMinute.Invoke();
    if (changed(1)) OnHour.Invoke();
    if (newDay) OnDay.Invoke();
    if (date1.Month != date0.Month || date1.Year != date0.Year) OnMonth.Invoke();
    if (date1.Year != date0.Year) OnYear.Invoke();

    if (adjust) s->UpdateSunAndMoon();
    // Only time moving forward passes a sunrise or a sunset; turning the clock back re-runs neither.
    // Compared as the sky holds the hours, so a crossing lands on the very step from which isNight() reads
    // the other way.
    if (hours > 0) RunCrossings(*s, before.Hour, after.Hour);
    return true;
}

void SkyClock::RunCrossings(Sky& s, float t0, float t1) {
    // Read the hooks once: a hook may replace them, which counts from the next step.
    const SkyClockHooks& hooks = SkyClockHooks::Current();
    const auto sunrise = hooks.sunrise;
    const auto sunset = hooks.sunset;
    if (Crosses(t0, t1, s.SunriseTime())) {
        Record(SkyCrossingKind::Sunrise, s.Cycle);
        RunHook(sunrise, *this);
        OnSunrise.Invoke();
    }
    if (Crosses(t0, t1, s.SunsetTime())) {
        Record(SkyCrossingKind::Sunset, s.Cycle);
        RunHook(sunset, *this);
        OnSunset.Invoke();
    }
}

void SkyClock::Record(SkyCrossingKind kind, const SkyCycle& at) {
    crossings_.push_back({kind, at});
    if (crossings_.size() > kCrossingsKept) crossings_.pop_front();
}

void SkyClock::Test::SetDateTime(SkyClock& clock, SkyCycle cycle) {
    if (Sky* s = clock.sky()) s->Cycle = cycle;
}

}  // namespace platform::sky
