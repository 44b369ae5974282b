#include "core/constants/GameConst.h"
#include "core/managers/PrefManager.h"
#include "engine/App.h"
#include "engine/Prefs.h"
#include "presentation/QualityManager.h"
#include "support/EngineTest.h"

namespace {

using MAVO3::Server::Domain::Models::QualityType;

class PrefManagerTest : public testing_support::EngineTest {
protected:
    engine::GameObject* root = NewObject("GameManager");
    Jov::PrefManager* prefs = root->Add<Jov::PrefManager>();
    Jov::QualityManager* quality = root->Add<Jov::QualityManager>();
};

TEST_F(PrefManagerTest, FirstReadStoresTheDeviceDefaultAndLaterReadsKeepIt) {
    EXPECT_EQ(Jov::PrefManager::Instance, prefs);
    EXPECT_EQ(prefs->GetQualityType(), QualityType::Normal);
    EXPECT_EQ(engine::Prefs::GetString("QualityType"), "Normal");
    engine::App::Test::SetDeviceGeneration(engine::App::DeviceGeneration::Highest);
    EXPECT_EQ(prefs->GetQualityType(), QualityType::Normal);  // not asked again
}

TEST_F(PrefManagerTest, DeviceDefaultsAndUnknownStoredTexts) {
    struct Case {
        engine::App::DeviceGeneration generation;
        QualityType expected;
    };
    for (const Case& c : {Case{engine::App::DeviceGeneration::Lowest, QualityType::Low},
                          Case{engine::App::DeviceGeneration::Highest, QualityType::High},
                          Case{engine::App::DeviceGeneration::Unknown, QualityType::Normal}}) {
        engine::Prefs::Clear();
        engine::App::Test::SetDeviceGeneration(c.generation);
        EXPECT_EQ(prefs->GetQualityType(), c.expected);
    }
    for (const char* stored : {"", "Medium", "normal"}) {
        engine::Prefs::SetString("QualityType", stored);
        EXPECT_EQ(prefs->GetQualityType(), QualityType::Low) << stored;
        EXPECT_EQ(engine::Prefs::GetString("QualityType"), stored);  // not rewritten
    }
}

TEST(GameConstTest, MilesFromKilometres) { EXPECT_FLOAT_EQ(100 * Jov::GameConst::KM_TO_MILE, 62.f); }

}  // namespace
