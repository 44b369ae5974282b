/*
 * Runs the menu's character page against a small made-up catalogue, inventory and profile held in
 * the backend's caches. The fixture fills those caches and the text table first and then loads a
 * scene holding just the page, so the page finds its data when it starts. Tests open the page on a
 * character, fire buttons or events, and read the result from the page, the profile, the recorded
 * shop requests and the log. The scene has no place to stand a character, so a request for one is
 * seen as a log line and its arrival has to be signalled by hand.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "content/scenes/MenuCharacterPage.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/Spawn.h"
#include "core/events/groups/UIMenu.h"
#include "core/localization/LocalizationManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "models/economy/CharacterSkill.h"
#include "models/economy/EconomyCharacterData.h"
#include "models/economy/JovCurrency.h"
#include "models/inventory/InventoryCharacter.h"
#include "models/profile/ProfileGeneral.h"
#include "platform/camerarig/VirtualCamera.h"
#include "presentation/CameraManager.h"
#include "support/EngineTest.h"
#include "ui/framework/UIManager.h"
#include "ui/menu/CharacterButton.h"
#include "ui/menu/CharacterPanel.h"
#include "ui/menu/CharacterSkillItem.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/UIManagerMenu.h"
#include "world/CharacterPool.h"
#include "world/SpawnManager.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
using engine::GameObject;

// The same name is used to register the table and to point the localization manager at it; if the
// two differed, the page's texts would not be found.
constexpr const char* kCharacterTable = "CharacterPageText";

// What the page asks of the shop.
class BuyHeard : public engine::Component {
public:
    // Holds one entry per request in the order they came, so its size counts the buy clicks that
    // got through.
    std::vector<std::string> popUps;
    // Subscribing and unsubscribing are paired with enabling and disabling, so the event keeps no
    // handler to a component that is gone.
    void OnEnabled() override { Jov::Events::UIMenu::ShowBuyProductPopUpCharacter += {this, &BuyHeard::OnBuy}; }
    void OnDisabled() override { Jov::Events::UIMenu::ShowBuyProductPopUpCharacter -= {this, &BuyHeard::OnBuy}; }

private:
    void OnBuy(M::EconomyItem<M::EconomyCharacter>& entry) { popUps.push_back(entry.PurchaseItemId.value_or("")); }
};

// Four catalogue characters, char_0 .. char_3, each priced in diamonds, with two skills each; the player owns
// char_0 (instance inst_0, the active one) and char_2 (inst_2). The page sits in a menu canvas of its own.
class CharacterPageTest : public testing_support::EngineTest {
protected:
    CharacterPageTest() {
        engine::Localization::RegisterLocale("en", "en");
        std::string table = "{";
        for (int i = 0; i < 4; ++i) {
            // Each character adds three keys. For i = 1 they are char_1_name with "Name 1",
            // char_1_story with "Story 1" and char_1_birthdate with "1971". The comma goes before
            // each group except the first, which keeps the JSON valid.
            const std::string id = "char_" + std::to_string(i);
            table += (i ? "," : "") + std::string("\"") + id + "_name\": \"Name " + std::to_string(i) + "\", \"" + id +
                     "_story\": \"Story " + std::to_string(i) + "\", \"" + id + "_birthdate\": \"19" +
                     std::to_string(70 + i) + "\"";
        }
        engine::Localization::RegisterTable(kCharacterTable, "en", table + "}");

        GameObject* root = NewObject("Root");
        // The scene load below would otherwise take this object away, together with the backend
        // and managers that the fixture holds plain pointers to.
        engine::World::KeepAcrossLoads(root);
        backend = root->Add<Jov::PlayFabManager>();
        root->Add<Jov::UIManager>();
        auto* localization = root->Add<Jov::LocalizationManager>();
        localization->tableReference = kCharacterTable;
        spawner = root->Add<Jov::SpawnManager>();
        cameras = root->Add<Jov::CameraManager>();
        buys = root->Add<BuyHeard>();
        backend->pfProfile.profileGeneral = std::make_shared<M::ProfileGeneral>();
        // The profile names an owned instance, not a catalogue item, so inst_0 is what makes
        // char_0 the active character.
        backend->pfProfile.profileGeneral->CharacterId = "inst_0";
        for (int i = 0; i < 4; ++i) {
            const std::string id = "char_" + std::to_string(i);
            auto entry = std::make_shared<Entry>();
            entry->PurchaseItemId = id;
            // Prices rise with the index: char_0 costs 100 diamonds and char_3 costs 100 + 100 * 3
            // = 400, the amount the opening test expects.
            entry->SalePrice = std::make_shared<M::JovCurrency>(M::JovCurrency{M::CurrencyCode::DM, static_cast<std::uint32_t>(100 + 100 * i)});
            auto data = std::make_shared<M::EconomyCharacterData>();
            data->ClassType = M::CharacterClassType::Rare;
            data->skillList = std::vector<std::shared_ptr<M::CharacterSkill>>{std::make_shared<M::CharacterSkill>(),
                                                                              std::make_shared<M::CharacterSkill>()};
            auto character = std::make_shared<M::EconomyCharacter>(id);
            // The name handed over is the localization key, for example char_2_name, which the
            // table above turns into "Name 2".
            character->SetData(id + "_name", data);
            entry->AddEconomyItem(character);
            backend->pfEconomy.characterList.push_back(entry);
        }
        // Owning 0 and 2 but not 1 and 3 puts owned and unowned characters side by side, so the
        // tests can reach the buy, select and active states.
        Own("char_0", "inst_0");
        Own("char_2", "inst_2");

        // The caches are complete by now; the page is built as part of this load and must not meet
        // a half-filled catalogue.
        scene = LoadScene("CharacterPageScene", [this](engine::Scene& built) {
            GameObject* canvas = built.CreateRoot("MenuCanvas");
            canvas->Add<engine::Canvas>();
            canvas->Add<engine::RectTransform>();
            auto* menu = canvas->Add<Jov::UIManagerMenu>();
            auto* mainMenu = GameObject::Create("MainMenuPanel", canvas)->Add<Jov::MainMenuPanel>();
            content::BuildCharacterPage(*menu, *mainMenu, canvas, built);
        });
        // Some frames pass before the page is fetched, so that the components of the new scene
        // have started.
        Step(3);
        page = Jov::UIManagerMenu::Instance->characterPanel.get();
    }

    using Entry = M::EconomyItem<M::EconomyCharacter>;

    // Adds to the inventory cache only. No event is sent, so a test that wants the page to notice
    // must raise one itself.
    void Own(const std::string& itemId, const std::string& instanceId) {
        backend->pfInventory.characterList.push_back(std::make_shared<M::InventoryCharacter>(itemId, instanceId));
    }
    // The menu character is `itemId` when the page opens; the localised texts have arrived a few frames later.
    void Open(const std::string& itemId) {
        // The pool's item is what the page opens on, so it has to be set before the page becomes
        // active.
        spawner->currentCharacterPool->ItemId = itemId;
        page->gameObject().SetActive(true);
        page->SetActiveArrowButtons();
        Step(5);
    }
    std::string Text(const engine::Ref<engine::Text>& text) const { return text ? text->text() : "<none>"; }
    // Which of buy, select and the active mark shows.
    std::string Mark() const {
        // The names are joined, so two marks showing at once give something like "buyselect" and
        // fail the comparison, as does an empty result when none shows.
        std::string shown;
        if (page->buyButton->gameObject().activeSelf()) shown += "buy";
        if (page->_selectButton->gameObject().activeSelf()) shown += "select";
        if (page->_activeText->activeSelf()) shown += "active";
        return shown;
    }
    int Respawns(const std::string& itemId) {
        // The scene has no character points, so a request to show a character ends in this log
        // line. Counting the lines tells how often a given character was sent for.
        return log().Count("ShowCharacter: the menu scene has no character points; " + itemId + " is not shown");
    }
    std::string ProfileCharacter() const { return backend->pfProfile.profileGeneral->CharacterId.value_or(""); }

    Jov::PlayFabManager* backend = nullptr;
    Jov::SpawnManager* spawner = nullptr;
    Jov::CameraManager* cameras = nullptr;
    BuyHeard* buys = nullptr;
    engine::Scene* scene = nullptr;
    Jov::CharacterPanel* page = nullptr;
};

TEST_F(CharacterPageTest, OpensOnTheMenuCharacterWithItsDetailsCardsInCatalogueOrderAndTheAvatarCamera) {
    ASSERT_NE(page, nullptr);
    Open("char_3");
    EXPECT_EQ(page->currentAvatarIndex(), 3);
    EXPECT_EQ(page->lastSelectedCharacterIndex(), "char_3");
    EXPECT_EQ(Text(page->characterNameText), "Name 3");
    EXPECT_EQ(Text(page->characterStoryText), "Story 3");
    EXPECT_EQ(Text(page->characterBirthDateText), "1973");
    // The expected price goes through the same formatter into a second label, so the test checks
    // the amount and currency without fixing how they are written.
    auto* expectedPrice = NewObject("ExpectedPrice")->Add<engine::Text>();
    Jov::UIManager::SetCurrencyText("char_3", M::JovCurrency{M::CurrencyCode::DM, 400}, expectedPrice);
    EXPECT_EQ(Text(page->characterPriceText), expectedPrice->text());
    EXPECT_EQ(Mark(), "buy");
    // The last card: only the left arrow leads anywhere.
    EXPECT_TRUE(page->leftArrowButton->gameObject().activeSelf());
    EXPECT_FALSE(page->rightArrowButton->gameObject().activeSelf());

    ASSERT_EQ(page->characterItemList.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const Jov::CharacterButton& card = *page->characterItemList[i];
        EXPECT_EQ(card.ItemId, "char_" + std::to_string(i));
        EXPECT_EQ(Text(card.characterLevelText), "Rare");
        EXPECT_EQ(Text(card.characterNameText), "Name " + std::to_string(i));
        int rows = 0;
        // A row counts only if it exists and is active, so unused rows on a card do no harm; two
        // is the number of skills each character was given.
        for (const auto& row : card.characterSkillItemList) rows += row && row->gameObject().activeSelf();
        EXPECT_EQ(rows, 2);
    }
    EXPECT_TRUE(page->characterItemList[3]->backImage->gameObject().activeSelf()) << "the shown card shows its back";
    EXPECT_FALSE(page->characterItemList[1]->backImage->gameObject().activeSelf());
    // The high priority and the enabled flag belong together: the page takes the view while it is
    // open and gives up both when it is hidden, as checked further down.
    EXPECT_EQ(page->avatarCamera->priority, 999);
    EXPECT_TRUE(page->avatarCamera->enabled());

    // The cards grow in after their short delay.
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(page->characterItemList[0]->transform().localScale().x, page->scaleValue);

    page->gameObject().SetActive(false);
    EXPECT_EQ(page->avatarCamera->priority, 0);
    EXPECT_FALSE(page->avatarCamera->enabled());
    // Reopened, the cards are reused rather than made again.
    Open("char_3");
    // Still four, not eight, after the second opening.
    EXPECT_EQ(page->characterItemList.size(), 4u);
}

// Walks from card 1 to card 0, tries to go further left, then returns to card 1. A real step locks
// the arrows until the character arrives; the press at the end of the list must not, or the page
// would wait for an arrival that never comes.
TEST_F(CharacterPageTest, TheArrowsStepAndSendForTheCharacterButAtTheFirstCardTheLeftArrowOnlyHidesItself) {
    Open("char_1");
    ASSERT_EQ(page->currentAvatarIndex(), 1);
    EXPECT_TRUE(page->leftArrowButton->gameObject().activeSelf());
    EXPECT_TRUE(page->rightArrowButton->gameObject().activeSelf());

    page->leftArrowButton->Fire();
    Step(2);
    EXPECT_EQ(page->currentAvatarIndex(), 0);
    // Kept as a baseline because one step may log more than one line; the later check is that the
    // count does not grow.
    const int sentFor = Respawns("char_0");
    EXPECT_GT(sentFor, 0);
    EXPECT_FALSE(page->leftArrowButton->interactable()) << "the arrows wait for the new character";
    // No character can really arrive in this scene, so the test raises the event that the page
    // waits for.
    Jov::CharacterPool arrived{"char_0", {}};
    Jov::Events::Spawn::ShowroomCharacterSpawned.Call(arrived);
    EXPECT_TRUE(page->leftArrowButton->interactable());
    EXPECT_TRUE(page->rightArrowButton->interactable());

    // Once more at the first card: nothing to send for, and the page is not left waiting.
    page->leftArrowButton->Fire();
    Step(2);
    EXPECT_EQ(page->currentAvatarIndex(), 0);
    EXPECT_FALSE(page->leftArrowButton->gameObject().activeSelf());
    EXPECT_TRUE(page->rightArrowButton->gameObject().activeSelf());
    EXPECT_EQ(Respawns("char_0"), sentFor);
    EXPECT_TRUE(page->rightArrowButton->interactable());

    page->rightArrowButton->Fire();
    Step(2);
    EXPECT_EQ(page->currentAvatarIndex(), 1);
    EXPECT_GT(Respawns("char_1"), 0);
    EXPECT_EQ(page->selectedCharacterItemId(), "char_1");
}

// The clicks fall at 0, 1.2 and 1.7 seconds. The second is inside the 1.5 second guard and is
// dropped, the third is past it and goes through.
TEST_F(CharacterPageTest, ASecondBuyClickWithinOneAndAHalfRealSecondsDoesNothing) {
    Open("char_1");
    ASSERT_EQ(Mark(), "buy");
    page->buyButton->Fire();
    EXPECT_EQ(buys->popUps, std::vector<std::string>{"char_1"});
    EXPECT_EQ(page->lastSelectedCharacterIndex(), "char_1");
    EXPECT_FALSE(page->buyButton->gameObject().activeSelf());
    // The guard runs on real time, so a paused game does not hold it.
    engine::Time::setTimeScale(0);
    StepSeconds(1.2);
    page->buyButton->Fire();
    EXPECT_EQ(buys->popUps.size(), 1u);
    StepSeconds(0.5);
    page->buyButton->Fire();
    EXPECT_EQ(buys->popUps.size(), 2u);
    // The time scale is static and not part of the fixture, so it is put back before the next
    // test.
    engine::Time::setTimeScale(1);
}

// The page shows char_2 by its item id, but the profile must receive inst_2, the id of the owned
// copy. The mark and the profile change within the click, with no frame stepped in between.
TEST_F(CharacterPageTest, SelectChangesTheProfilesCharacterToTheOwnedInstanceAndShowsTheActiveMark) {
    Open("char_0");
    EXPECT_EQ(Mark(), "active");
    Jov::Events::UIMenu::SetCharacterVisual.Call("char_2");
    EXPECT_EQ(Mark(), "select");
    page->_selectButton->Fire();
    EXPECT_EQ(Mark(), "active");
    EXPECT_EQ(ProfileCharacter(), "inst_2");
    EXPECT_EQ(page->lastSelectedCharacterIndex(), "char_2");
}

// The same event is raised twice and only the inventory differs. The 1.2 second wait outlasts the
// page's one second delay, so the unchanged profile in the first half is a decision and not a
// change still pending.
TEST_F(CharacterPageTest, ABalanceChangeSelectsTheShownCharacterOnlyOnceItIsOwned) {
    Open("char_3");
    ASSERT_EQ(Mark(), "buy");
    // A reward while an unowned character is shown: the view is refreshed, the player's character stays.
    Jov::Events::PlayFab::OnVirtualCurrencyChanged.Call();
    StepSeconds(1.2);
    EXPECT_EQ(ProfileCharacter(), "inst_0");
    EXPECT_EQ(Mark(), "buy");

    // The purchase: the inventory now holds it, and a second after the balance change it is the player's.
    Own("char_3", "inst_3");
    // The new item must be in the inventory before this call. The profile still holds inst_0 after
    // 0.8 seconds and has changed by 1.2, which brackets the delay of a second.
    Jov::Events::PlayFab::OnVirtualCurrencyChanged.Call();
    StepSeconds(0.8);
    EXPECT_EQ(ProfileCharacter(), "inst_0");
    StepSeconds(0.4);
    EXPECT_EQ(ProfileCharacter(), "inst_3");
    EXPECT_EQ(Mark(), "active");
}

TEST_F(CharacterPageTest, AShopTabChangeTurnsEveryCardBackToItsFrontAtOnce) {
    Open("char_2");
    // Card 1 is chosen by its own front button, and the wait lets it finish turning, so there is a
    // turned card to reset.
    page->characterItemList[1]->frontSelectButton->Fire();
    StepSeconds(0.6);
    EXPECT_EQ(page->selectedCharacterItemId(), "char_1");
    // No frame is stepped after this call, so the checks below hold only if the cards are reset
    // directly and not by an animation.
    Jov::Events::UIMenu::SetPreviousCharacterButton.Call();
    EXPECT_TRUE(page->selectedCharacterItemId().empty());
    EXPECT_FALSE(page->previousCharacterButton);
    for (const auto& card : page->characterItemList) {
        EXPECT_FALSE(card->backImage->gameObject().activeSelf());
        EXPECT_TRUE(card->frontImage->gameObject().activeSelf());
        EXPECT_NEAR(card->transform().eulerAngles().y, 0, 0.01);
    }
    // With no character shown, a balance change leaves everything alone.
    Jov::Events::PlayFab::OnVirtualCurrencyChanged.Call();
    StepSeconds(1.2);
    EXPECT_EQ(ProfileCharacter(), "inst_0");
}

// The handler looks at lastPanel: with "mainMenu" the key sends for nobody, with "avatar" it
// closes the page. char_2 is owned but not active, so its request shows that the page goes by the
// last chosen character and not by the profile's.
TEST_F(CharacterPageTest, TheBackButtonLeavesTheLastChosenCharacterStandingAndTheBackKeyWorksOnlyOnThisPage) {
    Open("char_2");
    Jov::UIManagerMenu::Instance->lastPanel = "mainMenu";
    Jov::UIManagerMenu::OnEscapeButton.Invoke();
    EXPECT_EQ(Respawns("char_2"), 0) << "the back key belongs to another screen";
    Jov::UIManagerMenu::Instance->lastPanel = "avatar";
    Jov::UIManagerMenu::OnEscapeButton.Invoke();
    Step(2);
    EXPECT_GT(Respawns("char_2"), 0);
    EXPECT_FALSE(page->gameObject().activeSelf());
    EXPECT_EQ(Jov::UIManagerMenu::Instance->lastPanel, "mainMenu");
    // Closing the page must also remove its handler, or the key would go on acting for a hidden
    // page.
    EXPECT_TRUE(Jov::UIManagerMenu::OnEscapeButton.IsEmpty());
}

}  // namespace
