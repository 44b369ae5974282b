/*
 * Measures the time from one quit to the next start through a single stored preference. OnAppQuit
 * writes the present time; OnStarted in the next run reads it back and logs the gap. A run that
 * ends without OnAppQuit leaves the earlier value in place, so the next start measures from that
 * one.
 */
#include "backend/DataMaster.h"

#include <charconv>
#include <cstdint>
#include <ctime>

#include "engine/Log.h"
#include "engine/Prefs.h"

namespace Jov {

namespace {

// Stored as the milliseconds since 1970-01-01 UTC, in decimal.
std::string Encode(DataMaster::DateTime date) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(date.time_since_epoch()).count();
    return std::to_string(static_cast<std::int64_t>(ms));
}

bool Decode(const std::string& text, DataMaster::DateTime& date) {
    std::int64_t ms = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ms);
    // The number must fill the whole text: "12ab" is refused, as are "-5" and a value too large
    // for 64 bits. On refusal `date` is left untouched.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || ms < 0) return false;
    date = DataMaster::DateTime(std::chrono::duration_cast<DataMaster::DateTime::duration>(std::chrono::milliseconds(ms)));
    return true;
}

}  // namespace

std::string DataMaster::Format(DateTime date) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(date);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

void DataMaster::OnStarted() {
    currentDate = std::chrono::system_clock::now();
    hasOldDate = Decode(engine::Prefs::GetString(kPrefKey), oldDate);
    if (!hasOldDate) {
        // A first start, or cleared preferences: there is no earlier quit to measure from.
        engine::Log::Info("oldDate: none");
        return;
    }
    engine::Log::Info("oldDate: " + Format(oldDate));
    // Cut to whole seconds; negative when the device clock was set back after the quit.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(currentDate - oldDate).count();
    engine::Log::Info("Difference: " + std::to_string(seconds) + " s");
}

void DataMaster::OnAppQuit() {
    const DateTime now = std::chrono::system_clock::now();
    engine::Prefs::SetString(kPrefKey, Encode(now));
    engine::Log::Info("Saving this date to prefs: " + Format(now));
}

}  // namespace Jov
