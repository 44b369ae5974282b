#include <set>
#include <string>

#include "content/Content.h"
#include "content/LocalizationTables.h"
#include "core/localization/LocalizationConst.h"
#include "engine/localization/LocalizationContent.h"
#include "support/EngineTest.h"

namespace {

using Jov::LocalizationConst;

std::set<std::string> Keys(const char* locale) {
    std::set<std::string> keys;
    if (const auto table = engine::LocalizationContent::Table(content::kStringTable, locale))
        for (const auto& [key, text] : *table) keys.insert(key);
    return keys;
}

TEST(LocalizationTablesTest, BothLocalesHoldTheFixedKeys) {
    content::RegisterAll();
    ASSERT_TRUE(engine::LocalizationContent::FindLocale("en"));
    ASSERT_TRUE(engine::LocalizationContent::FindLocale("tr"));
    const std::set<std::string> en = Keys("en");
    EXPECT_EQ(en, Keys("tr"));
    EXPECT_EQ(en.size(), 233u);
    for (const char* key :
         {LocalizationConst::Error::SOMETHING_WENT_WRONG_HEADER_KEY, LocalizationConst::Error::MUST_BE_SELECT_MISSION_DESCRIPTION_KEY,
          LocalizationConst::General::DAY_KEY, LocalizationConst::Info::VIP_INFO_DESCRIPTION_KEY,
          LocalizationConst::Legal::LEGAL_GDPR_MESSAGE_KEY, LocalizationConst::News::NEWS_TRUCK_PASS_SENDER_KEY,
          LocalizationConst::Notification::NOTIFICATION_DRIVER_COMPLATE_MISSION_BODY,
          LocalizationConst::Penalty::VIOLATION_REDLIGHT_KEY, LocalizationConst::Tip::TIP_STARY_TUNED_KEY,
          LocalizationConst::Tutorial::TUTORIAL_GAMEPLAY_TAP_TO_CLOSE_DESCRIPTION_KEY})
        EXPECT_TRUE(en.count(key)) << key;
    EXPECT_EQ(engine::LocalizationContent::Table(content::kStringTable, "tr")->at("something_went_wrong_header_key"),
              "Bir şeyler ters gitti");
}

}  // namespace
