// The records of models/settings/ and models/values/ through the round-trip checks of RecordRoundTrip.h.

#include "RecordRoundTrip.h"

#include "models/settings/ControlSettings.h"
#include "models/settings/DisplaySettings.h"
#include "models/settings/GeneralSettings.h"
#include "models/settings/SoundSettings.h"
#include "models/values/JovTimeData.h"
#include "models/values/SerializeVector2Int.h"
#include "models/values/SerializeVector3.h"

namespace record_round_trip {

// Registers the settings and value records, naming nested types one by one, since listing the
// outer type does not register them. GeneralSettings and DisplaySettings::GeneralSettings are two
// different types that share a short name, so both entries are needed.
const bool kSettingsAndValuesRegistered = RegisterRecords<
    JovTimeData, SerializeVector3, SerializeVector2Int, SoundSettings, ControlSettings, GeneralSettings,
    GeneralSettings::CameraSettings, DisplaySettings, DisplaySettings::GeneralSettings,
    DisplaySettings::PerformanceSettings, DisplaySettings::LanguageSettings, DisplaySettings::OtherSettings>(__FILE__, __LINE__);

}  // namespace record_round_trip
