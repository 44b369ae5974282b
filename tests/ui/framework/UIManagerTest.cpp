/*
 * Checks the manager that fills images, texts and cameras with assets loaded by key. Requests go
 * through pools that keep one entry per key, so several images can share one load; sprites and
 * currency icons have separate pools with different lifetimes. Tests make requests, step until the
 * loads finish, and compare the load and live reference counts with what the images show. Failed
 * loads, destroyed images and currencies without an icon are covered as well, along with currency
 * texts, the once-per-run flags and a camera's render texture.
 */
#include <memory>
#include <string>
#include <vector>

#include "core/assets/AssetManager.h"
#include "core/events/groups/JovScene.h"
#include "engine/App.h"
#include "engine/World.h"
#include "engine/rendering/Camera.h"
#include "engine/resources/AssetCatalogue.h"
#include "engine/resources/RenderTexture.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Streaming.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "liveops/IAPManager.h"
#include "models/economy/JovCurrency.h"
#include "support/EngineTest.h"
#include "ui/framework/UIManager.h"

namespace {

using engine::GameObject;
using engine::Streaming;
using Jov::UIManager;
namespace M = MAVO3::Server::Domain::Models;

// Gives the sprite its key as name, so a test can tell from an image which key was loaded.
// Registering a key again replaces what it stood for.
void RegisterUiSprite(const std::string& key) {
    engine::AssetCatalogue::Register<engine::Sprite>(
        key, [key] { return std::make_unique<engine::Sprite>(key, nullptr, engine::Rect{}); });
}

class UIManagerTest : public testing_support::EngineTest {
protected:
    UIManagerTest() {
        for (const char* key : {"truck_1", "CM"}) RegisterUiSprite(key);
        engine::AssetCatalogue::Register<engine::RenderTexture>(
            "MapTexture", [] { return std::make_unique<engine::RenderTexture>(64, 64, 24, "MapTexture"); });
        root->Add<Jov::AssetManager>();
        ui = root->Add<UIManager>();
        Step();
    }

    // Returns an inactive red image, so that both the whitening and the activation done by the
    // manager can be observed.
    engine::Image* NewImage(const std::string& name) {
        GameObject* object = NewObject(name);
        object->SetActive(false);
        auto* image = object->Add<engine::Image>();
        image->setColor({1, 0, 0, 1});
        return image;
    }

    GameObject* root = NewObject("GameManager");
    UIManager* ui = nullptr;
};

TEST_F(UIManagerTest, RequestsForOneKeyShareOneLoadAndEveryImageGetsTheSprite) {
    engine::Image* first = NewImage("First");
    engine::Image* second = NewImage("Second");
    engine::Image* gone = NewImage("Gone");
    ui->SetImageSpriteAsync("truck_1", first);
    ui->SetImageSpriteAsync("truck_1", second);
    // All three requests are made before any step, so the second and third meet a load that is
    // still pending.
    ui->SetImageSpriteAsync("truck_1", gone);
    EXPECT_EQ(ui->uiPoolReferenceList.size(), 1u) << "the entry is there before the load completes";
    EXPECT_EQ(first->color(), engine::Color::white()) << "whitened at once";
    // Destroyed while its request is pending; the finished load must pass over it and still serve
    // the other two.
    engine::World::Destroy(&gone->gameObject());
    Step(3);

    EXPECT_EQ(Streaming::Test::LoadCount("truck_1"), 1);
    for (engine::Image* image : {first, second}) {
        ASSERT_NE(image->sprite(), nullptr);
        EXPECT_EQ(image->sprite()->name(), "truck_1");
        EXPECT_TRUE(image->gameObject().activeSelf());
    }
}

TEST_F(UIManagerTest, ASceneLoadStartReleasesTheNormalPoolButKeepsTheCurrencyIcons) {
    ui->SetImageSpriteAsync("truck_1", NewImage("Truck"));
    ui->SetCurrencySpriteAsync(M::CurrencyCode::CM, NewImage("Cash"));
    Step(3);
    ASSERT_EQ(Streaming::Test::LiveReferenceCount("truck_1"), 1);

    // The event releases the normal pool within the call, as no step comes before the checks. The
    // currency pool keeps its reference.
    Jov::Events::JovScene::SceneLoadStarted.Call(Jov::JovSceneType::MenuScene, {});
    EXPECT_EQ(Streaming::Test::LiveReferenceCount("truck_1"), 0);
    EXPECT_TRUE(ui->uiPoolReferenceList.empty());
    EXPECT_EQ(Streaming::Test::LiveReferenceCount("CM"), 1);

    engine::Image* again = NewImage("Again");
    ui->SetImageSpriteAsync("truck_1", again);
    ui->SetCurrencySpriteAsync(M::CurrencyCode::CM, NewImage("CashAgain"));
    Step(3);
    // Counts cover the whole test: the released sprite was loaded a second time, while the icon
    // came from its pool and stays at one load.
    EXPECT_EQ(Streaming::Test::LoadCount("truck_1"), 2);
    EXPECT_NE(again->sprite(), nullptr);
    EXPECT_EQ(Streaming::Test::LoadCount("CM"), 1);
}

TEST_F(UIManagerTest, AKeyThatFailedOnceLoadsAgainOnTheNextRequest) {
    // Registered as another kind first, so a sprite load of it fails.
    engine::AssetCatalogue::Register<engine::RenderTexture>(
        "truck_late", [] { return std::make_unique<engine::RenderTexture>(4, 4); });
    engine::Image* image = NewImage("Late");
    // The test keeps ownership and the image gets a raw pointer, so the placeholder has to outlive
    // the comparison below.
    auto placeholder = std::make_unique<engine::Sprite>("placeholder", nullptr, engine::Rect{});
    image->setSprite(placeholder.get());
    ui->SetImageSpriteAsync("truck_late", image);
    Step(3);
    EXPECT_EQ(image->sprite(), placeholder.get()) << "a failed load leaves the image as it was";
    EXPECT_FALSE(image->gameObject().activeSelf());
    // The failed entry must leave the pool; if it stayed, the next request for this key would join
    // it instead of loading again.
    EXPECT_TRUE(ui->uiPoolReferenceList.empty());

    RegisterUiSprite("truck_late");
    ui->SetImageSpriteAsync("truck_late", image);
    Step(3);
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->name(), "truck_late");
}

TEST_F(UIManagerTest, RealMoneyShowsNoIconAndLoadsNothing) {
    engine::Image* image = NewImage("Icon");
    // Starts active and with an icon, so that clearing the sprite and hiding the object are both
    // visible changes.
    image->gameObject().SetActive(true);
    auto shown = std::make_unique<engine::Sprite>("CM", nullptr, engine::Rect{});
    image->setSprite(shown.get());
    ui->SetCurrencySpriteAsync(M::CurrencyCode::RM, image);
    Step(3);
    EXPECT_EQ(image->sprite(), nullptr);
    EXPECT_FALSE(image->gameObject().activeSelf());
    EXPECT_EQ(Streaming::Test::LoadCount("RM"), 0);
    EXPECT_TRUE(ui->uiCurrencyPoolReferenceList.empty());
}

TEST_F(UIManagerTest, CurrencyTextsShowTheExactGroupedAmountInTheCurrencysColour) {
    // Fixes the separators, so the expected texts do not depend on the culture of the machine.
    engine::App::Test::SetCulture(",", ".", "$");
    NewObject("Store")->Add<Jov::IAPManager>();
    const engine::Color before{0.1f, 0.2f, 0.3f, 1};
    struct Case {
        M::CurrencyCode code;
        std::uint32_t amount;
        const char* text;
        engine::Color color;
    };
    // The amounts probe exactness: 16777217 is 2^24 + 1, which a float would round to 16777216,
    // and 4294967295 is the largest 32-bit unsigned value, which a signed 32-bit integer would
    // turn into -1. The RM row expects an empty text instead of its 499, and None has no colour of
    // its own, so the earlier one stays.
    const std::vector<Case> cases = {
        {M::CurrencyCode::CM, 12500, "12,500", UIManager::cashColor},
        {M::CurrencyCode::CM, 0, "0", UIManager::cashColor},
        {M::CurrencyCode::DM, 16777217, "16,777,217", UIManager::diamondColor},
        {M::CurrencyCode::TC, 4294967295u, "4,294,967,295", UIManager::truckCoinColor},
        {M::CurrencyCode::RM, 499, "", UIManager::realMoneyColor},
        {M::CurrencyCode::None, 1000, "1,000", before},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto* text = NewObject("Price")->Add<engine::Text>();
        // The old text and colour make it visible whether each was replaced or left alone.
        text->setText("old");
        text->setColor(before);
        UIManager::SetCurrencyText("truck_pack", M::JovCurrency{c.code, c.amount}, text);
        EXPECT_EQ(text->text(), c.text);
        EXPECT_EQ(text->color(), c.color);
    }
}

TEST_F(UIManagerTest, InitRaisesTheOncePerRunFlagsAndARenderTextureBecomesTheCamerasTarget) {
    EXPECT_FALSE(ui->uiPopupDailyLoginFirst);
    ui->Init();
    EXPECT_TRUE(ui->IsInitialized());
    EXPECT_TRUE(ui->uiPopupDailyLoginFirst);
    EXPECT_TRUE(ui->uiPopupSpecialOfferFirst);

    auto* camera = NewObject("MapCamera")->Add<engine::Camera>();
    ui->SetRawImageCameraAsync("MapTexture", camera);
    // Asks for an unregistered key on the same camera, so the check below also shows that a
    // failure does not clear a target already requested.
    ui->SetRawImageCameraAsync("NoSuchTexture", camera);
    Step(3);
    ASSERT_TRUE(camera->targetTexture);
    EXPECT_EQ(camera->targetTexture->name(), "MapTexture") << "a failed load leaves the target alone";
}

}  // namespace
