/*
 * Checks how the quality setting is settled: the first read derives it from the device's memory
 * and stores it as text, and later reads go by that text. MakeDevice has to set the memory before
 * it adds the managers.
 */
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
    // The quality manager sorts the device by its memory when it is made.
    void MakeDevice(int memoryMB) {
        engine::App::Test::SetMemoryMB(memoryMB);
        engine::GameObject* root = NewObject("GameManager");
        prefs = root->Add<Jov::PrefManager>();
        root->Add<Jov::QualityManager>();
    }
    Jov::PrefManager* prefs = nullptr;
};

TEST_F(PrefManagerTest, FirstReadStoresTheDeviceDefaultAndLaterReadsKeepIt) {
    MakeDevice(6144);
    EXPECT_EQ(Jov::PrefManager::Instance, prefs);
    EXPECT_EQ(prefs->GetQualityType(), QualityType::Normal);
    EXPECT_EQ(engine::Prefs::GetString("QualityType"), "Normal");
    // This device alone would give High, so Normal shows that the stored text wins.
    MakeDevice(8192);
    EXPECT_EQ(prefs->GetQualityType(), QualityType::Normal);  // not asked again
}

TEST_F(PrefManagerTest, DeviceDefaultsAndUnknownStoredTexts) {
    struct Case {
        int memoryMB;
        QualityType expected;
    };
    for (const Case& c : {Case{4096, QualityType::Low}, Case{8192, QualityType::High}, Case{6144, QualityType::Normal}}) {
        // Without clearing, the Low stored by the first case would answer for the other two.
        engine::Prefs::Clear();
        MakeDevice(c.memoryMB);
        EXPECT_EQ(prefs->GetQualityType(), c.expected) << c.memoryMB;
    }
    // The last device made has 6144 MB and defaults to Normal, so Low here comes from the unknown
    // text and not from the device. The match is case-sensitive: "normal" is not "Normal".
    for (const char* stored : {"", "Medium", "normal"}) {
        engine::Prefs::SetString("QualityType", stored);
        EXPECT_EQ(prefs->GetQualityType(), QualityType::Low) << stored;
        EXPECT_EQ(engine::Prefs::GetString("QualityType"), stored);  // not rewritten
    }
}

}  // namespace
