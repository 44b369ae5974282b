// The records of models/profile/ through the round-trip checks of RecordRoundTrip.h.

#include "RecordRoundTrip.h"

#include "models/profile/AchievementStatistics.h"
#include "models/profile/ExploredArea.h"
#include "models/profile/ExploredGrid.h"
#include "models/profile/JovNews.h"
#include "models/profile/LevelList.h"
#include "models/profile/MissionData.h"
#include "models/profile/MissionList.h"
#include "models/profile/PlayerPrefsData.h"
#include "models/profile/ProfileAchievement.h"
#include "models/profile/ProfileAchievementData.h"
#include "models/profile/ProfileAd.h"
#include "models/profile/ProfileBundle.h"
#include "models/profile/ProfileBundleData.h"
#include "models/profile/ProfileDailyLogin.h"
#include "models/profile/ProfileExploredMap.h"
#include "models/profile/ProfileGame.h"
#include "models/profile/ProfileGeneral.h"
#include "models/profile/ProfileLuckyWheel.h"
#include "models/profile/ProfileNews.h"
#include "models/profile/ProfileSocialMedia.h"
#include "models/profile/ProfileSocialMediaData.h"
#include "models/profile/ProfileStatistics.h"
#include "models/profile/ProfileTime.h"
#include "models/profile/ProfileVIP.h"
#include "models/profile/ProfileWatchToEarn.h"
#include "models/profile/SpawnPointData.h"
#include "models/profile/SpawnPointReference.h"
#include "models/profile/ViolationCount.h"

// Reached through fields of the records above; the fill and the comparison walk into them.
#include "models/economy/JovCurrency.h"
#include "models/values/JovTimeData.h"
#include "models/values/SerializeVector3.h"

namespace record_round_trip {

// Registers the player profile records, from small parts such as ViolationCount up to records such
// as ProfileStatistics, in the initialiser of a namespace-scope constant. A part is listed beside
// the records of its folder even where another record may hold it, so that it also gets checks of
// its own. JovCurrency, JovTimeData and SerializeVector3 come from other folders and are included
// only for the walk through nested fields; the last two are registered with the settings and
// values. Leaving a name out of the list does not stop the build, so a new profile record has to
// be added by hand.
const bool kProfileRegistered = RegisterRecords<
    ProfileGeneral, ViolationCount, PlayerPrefsData, ProfileGame, ProfileTime, ProfileAchievementData,
    ProfileAchievement, LevelList, MissionList, ExploredArea, ExploredGrid, ProfileExploredMap, ProfileWatchToEarn,
    ProfileLuckyWheel, ProfileAd, ProfileBundleData, ProfileBundle, ProfileDailyLogin, JovNews, ProfileNews,
    ProfileSocialMediaData, ProfileSocialMedia, ProfileVIP, ProfileStatistics, AchievementStatistics, MissionData,
    SpawnPointReference, SpawnPointData>(__FILE__, __LINE__);

}  // namespace record_round_trip
