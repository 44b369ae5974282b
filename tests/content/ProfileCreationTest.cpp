/*
 * Plays through profile creation as a new player does: name entry, the hub, and the lists of
 * trucks, characters, countries and cities. The fixture loads the start-up scene and finds its
 * panels; tests then raise the events or fire the buttons that drive them. What the screens send
 * outward is caught by a recording component, whose log keeps the order of the events, while
 * choices are read back from the profile held by the backend manager. Panels and profile are
 * shared state within a test, so the log is cleared just before the action being checked.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "content/Content.h"
#include "core/events/groups/UIInitialize.h"
#include "core/events/groups/UIMenu.h"
#include "core/events/groups/UITutorial.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "models/economy/EconomyTruck.h"
#include "models/economy/EconomyTruckData.h"
#include "models/inventory/InventoryTruck.h"
#include "models/profile/GenderType.h"
#include "models/profile/ProfileGeneral.h"
#include "platform/uieffects/UIShiny.h"
#include "support/EngineTest.h"
#include "ui/framework/TextCharacters.h"
#include "ui/menu/CharacterSelectionButton.h"
#include "ui/menu/CharacterSelectionPanel.h"
#include "ui/menu/CitySelectionButton.h"
#include "ui/menu/CountrySelectionButton.h"
#include "ui/framework/UIManagerInitialize.h"
#include "ui/menu/CreateProfilePanel.h"
#include "core/localization/LocalizationConst.h"
#include "ui/menu/CreateProfileSelectionPanel.h"
#include "ui/menu/FirstGarageMapPanel.h"
#include "ui/menu/NamesToList.h"
#include "ui/menu/TruckSelectionButton.h"
#include "ui/menu/TrucksSelectionPanel.h"
#include "world/JovSceneManager.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
using Entry = Jov::TrucksSelectionPanel::EconomyTruckEntry;

// The events of profile creation that leave the screens, in the order they were raised.
class Raised : public engine::Component {
public:
    std::vector<std::string> log;
    // The log entry for a purchase is just the word, so the store ids are kept here for tests that
    // need to know what was bought.
    std::vector<std::string> purchases;

    // Handlers are tied to this object's address. Each one added here has its matching removal in
    // OnDisabled; an event left out there would go on calling a component that is disabled or
    // gone.
    void OnEnabled() override {
        Jov::Events::UIInitialize::ShowErrorCreateProfileName += {this, &Raised::OnNameError};
        Jov::Events::UIInitialize::ShowErrorCreateProfileNameReason += {this, &Raised::OnNameReason};
        Jov::Events::UITutorial::CloseTutorialCreateProfileSelectionPanel += {this, &Raised::OnCloseTutorial};
        Jov::Events::UIInitialize::CreateProfile += {this, &Raised::OnCreate};
        Jov::Events::UIInitialize::ShowCreateProfileSelectionPanel += {this, &Raised::OnHub};
        Jov::Events::UIInitialize::ShowCreateProfileSelectionBasePanel += {this, &Raised::OnBase};
        Jov::Events::UIMenu::InitSceneTruckPurchase += {this, &Raised::OnPurchase};
        Jov::Events::UITutorial::ShowTutorialCreateProfileSelectionPanel += {this, &Raised::OnHubTutorial};
        Jov::Events::UITutorial::StartCreateProfileSelectCharacterButtonAnimation += {this, &Raised::OnCharacterHint};
        Jov::Events::UIInitialize::CountrySelected += {this, &Raised::OnCountry};
        Jov::Events::UIInitialize::CitySelected += {this, &Raised::OnCity};
    }
    void OnDisabled() override {
        Jov::Events::UIInitialize::ShowErrorCreateProfileName -= {this, &Raised::OnNameError};
        Jov::Events::UIInitialize::ShowErrorCreateProfileNameReason -= {this, &Raised::OnNameReason};
        Jov::Events::UITutorial::CloseTutorialCreateProfileSelectionPanel -= {this, &Raised::OnCloseTutorial};
        Jov::Events::UIInitialize::CreateProfile -= {this, &Raised::OnCreate};
        Jov::Events::UIInitialize::ShowCreateProfileSelectionPanel -= {this, &Raised::OnHub};
        Jov::Events::UIInitialize::ShowCreateProfileSelectionBasePanel -= {this, &Raised::OnBase};
        Jov::Events::UIMenu::InitSceneTruckPurchase -= {this, &Raised::OnPurchase};
        Jov::Events::UITutorial::ShowTutorialCreateProfileSelectionPanel -= {this, &Raised::OnHubTutorial};
        Jov::Events::UITutorial::StartCreateProfileSelectCharacterButtonAnimation -= {this, &Raised::OnCharacterHint};
        Jov::Events::UIInitialize::CountrySelected -= {this, &Raised::OnCountry};
        Jov::Events::UIInitialize::CitySelected -= {this, &Raised::OnCity};
    }

private:
    void OnNameError() { log.push_back("name error"); }
    // The key is appended so a refusal with a stated reason can be told from the plain "name
    // error" in the log.
    void OnNameReason(const std::string& key) { log.push_back("name error: " + key); }
    void OnCloseTutorial() { log.push_back("close tutorial"); }
    void OnCreate() { log.push_back("create"); }
    void OnHub() { log.push_back("hub"); }
    void OnBase() { log.push_back("base"); }
    void OnPurchase(const std::string& id, M::JovCurrency&) {
        log.push_back("purchase");
        purchases.push_back(id);
    }
    void OnHubTutorial() { log.push_back("hub tutorial"); }
    void OnCharacterHint() { log.push_back("character hint"); }
    // Logs the enum's own name, such as "UnitedStates", not a text made for display.
    void OnCountry(M::CountryType country) { log.push_back(std::string(M::ModelEnum::Name(country))); }
    void OnCity(M::CityType city) { log.push_back(std::string(M::ModelEnum::Name(city))); }
};

std::shared_ptr<Entry> EuropeanTruck(const std::string& itemId, M::CurrencyCode code) {
    auto entry = std::make_shared<Entry>();
    // The store id differs from the truck's id on purpose, so a test can tell which of the two was
    // sent: truck "rm_a" is bought as "store_rm_a".
    entry->PurchaseItemId = "store_" + itemId;
    entry->SalePrice->CurrencyCode = code;
    entry->SalePrice->Amount = 100;
    auto truck = std::make_shared<M::EconomyTruck>(itemId);
    truck->economyTruckData->RegionTypeList = std::vector<M::RegionType>{M::RegionType::Europe};
    entry->AddEconomyItem(truck);
    return entry;
}

// The start-up scene as a new player meets it, without a backend service: the screens are driven by the
// events the switcher and the backend client would raise.
class ProfileCreationTest : public testing_support::EngineTest {
protected:
    // Content has to be registered before the scene that uses it is loaded, and the step gives the
    // scene a frame before the panels are looked up. A panel that is not found leaves a null
    // pointer, which several tests assert on first. The recorder is added last, so events raised
    // while the scene starts do not reach its log.
    ProfileCreationTest() {
        content::RegisterAll();
        engine::Scenes::Load(content::kStartupScene);
        Step();
        backend = Jov::PlayFabManager::Instance.get();
        nameEntry = engine::World::FindFirst<Jov::CreateProfilePanel>();
        hub = engine::World::FindFirst<Jov::CreateProfileSelectionPanel>();
        trucks = engine::World::FindFirst<Jov::TrucksSelectionPanel>();
        characters = engine::World::FindFirst<Jov::CharacterSelectionPanel>();
        raised = NewObject("Raised")->Add<Raised>();
    }

    // Makes the general profile on first use, so a test can write to it before anything else has.
    // The reference is good for as long as the profile keeps this same object.
    M::ProfileGeneral& General() {
        auto& general = backend->pfProfile.profileGeneral;
        if (!general) general = std::make_shared<M::ProfileGeneral>();
        return *general;
    }

    // Goes through the text field and the button instead of calling the panel, so the edit handler
    // that copies the name to the backend runs as well.
    void Confirm(const std::string& name) {
        nameEntry->displayNameInputFiled->setText(name);
        nameEntry->confirmButton->Fire();
    }

    // Lists the trucks for the catalogue given, as the hub's truck button does.
    void ListTrucks(std::vector<std::shared_ptr<Entry>> catalogue) {
        backend->pfEconomy.truckList = std::move(catalogue);
        Jov::Events::UIInitialize::ShowTruckSelectionPanel.Call();
    }

    // Empty slots and hidden buttons are skipped, so this is what the player sees and may be
    // shorter than the button list.
    std::vector<std::string> ListedIds() const {
        std::vector<std::string> ids;
        for (const auto& item : trucks->trucksSelectionButtonList)
            if (item && item->gameObject().activeSelf()) ids.push_back(item->ItemId);
        return ids;
    }

    // The index counts slots of the button list, not entries of ListedIds. A wrong index throws
    // instead of reading past the end.
    void Pick(std::size_t item) { trucks->trucksSelectionButtonList.at(item)->selectButton->Fire(); }

    // Borrowed pointers into the loaded scene; the fixture does not delete them.
    Jov::PlayFabManager* backend = nullptr;
    Jov::CreateProfilePanel* nameEntry = nullptr;
    Jov::CreateProfileSelectionPanel* hub = nullptr;
    Jov::TrucksSelectionPanel* trucks = nullptr;
    Jov::CharacterSelectionPanel* characters = nullptr;
    Raised* raised = nullptr;
};

TEST_F(ProfileCreationTest, ShowingTheNameEntryWritesTheDefaultsAndOffersTheStoredName) {
    ASSERT_NE(nameEntry, nullptr);
    backend->pfAuthentication.DisplayName = "Stored";
    // Both values differ from the defaults, so the checks below can pass only if showing the panel
    // overwrites them. The stored display name, by contrast, must survive.
    General().CharacterId = "character_female_000";
    General().FavoriteTuckId = "";
    Jov::Events::UIInitialize::ShowCreateProfilePanel.Call();
    EXPECT_EQ(backend->pfAuthentication.Language, "en");
    EXPECT_EQ(General().genderType, M::GenderType::Male);
    EXPECT_EQ(General().CharacterId, "character_male_000");
    EXPECT_EQ(General().FavoriteTuckId, "car_aventador");
    EXPECT_EQ(nameEntry->displayNameInputFiled->text(), "Stored");
    auto* shine = nameEntry->ownerNameEffectArea->Get<platform::uieffects::UIShiny>();
    EXPECT_TRUE(shine->enabled() && shine->loop && shine->isPlaying());
}

TEST_F(ProfileCreationTest, ConfirmingCreatesOnlyWithANameTheBackendWillStore) {
    const std::vector<std::string> created{"close tutorial", "create"};
    const std::vector<std::string> refused{"name error"};
    const auto refusedFor = [](const char* key) { return std::vector<std::string>{std::string("name error: ") + key}; };
    using Keys = Jov::LocalizationConst::Error;
    // One character is too few and sixteen are too many, and both get the plain error. The others
    // fail for what they contain: 0x7F is the delete control character, and 0xE9 opens a
    // three-byte UTF-8 sequence that the letter x cannot continue. A leading space is accepted and
    // kept as typed.
    const struct {
        std::string name;
        std::vector<std::string> raised;
    } cases[] = {
        {"A", refused},
        {" Al", created},
        {"  ", refusedFor(Keys::NICKNAME_NOTHING_VISIBLE_ERROR_DESCRIPTION_KEY)},
        {"Sixteen letters!", refused},
        {"Al\t", refusedFor(Keys::NICKNAME_CONTROL_CHARACTER_ERROR_DESCRIPTION_KEY)},
        {"Al\x7F", refusedFor(Keys::NICKNAME_CONTROL_CHARACTER_ERROR_DESCRIPTION_KEY)},
        {"Al\xE9x", refusedFor(Keys::NICKNAME_NOT_TEXT_ERROR_DESCRIPTION_KEY)},
    };
    for (const auto& c : cases) {
        raised->log.clear();
        Confirm(c.name);
        EXPECT_EQ(raised->log, c.raised) << "'" << c.name << "'";
        // Holds for refused names too, so a name sitting in DisplayName has not necessarily passed
        // the checks.
        EXPECT_EQ(backend->pfAuthentication.DisplayName, c.name) << "every edit is copied";
    }
}

TEST_F(ProfileCreationTest, TheChoicesOpenForAStorableNameAndTheWayBackKeepsThem) {
    Jov::Events::UIInitialize::ShowCreateProfilePanel.Call();
    // Lets the panel switch finish before the next button is fired.
    StepSeconds(1);
    nameEntry->displayNameInputFiled->setText("A");
    nameEntry->selectionButton->Fire();
    EXPECT_EQ(raised->log, std::vector<std::string>{"name error"});

    raised->log.clear();
    nameEntry->displayNameInputFiled->setText("Alex");
    nameEntry->selectionButton->Fire();
    // Stops the test here if nothing was raised, since front() on an empty vector is undefined.
    ASSERT_FALSE(raised->log.empty());
    EXPECT_EQ(raised->log.front(), "hub");
    EXPECT_EQ(std::count(raised->log.begin(), raised->log.end(), "create"), 0) << "nothing is created before the choices";
    StepSeconds(1);
    auto* switcher = engine::World::FindFirst<Jov::UIManagerInitialize>();
    EXPECT_EQ(switcher->activeCanvasGroup->gameObject().name(), "CreateProfileSelectionPanel");

    // Showing the name entry through its event would put the male default back. Finding the female
    // id still stored after the back button shows that the way back does not rewrite the defaults.
    General().CharacterId = "character_female_000";
    engine::GameObject* back = hub->basePanel->gameObject().ChildNamed("BackButton");
    ASSERT_NE(back, nullptr);
    back->Get<engine::Button>()->Fire();
    StepSeconds(1);
    EXPECT_EQ(switcher->activeCanvasGroup->gameObject().name(), "CreateProfilePanel");
    EXPECT_EQ(General().CharacterId, "character_female_000");
    EXPECT_EQ(nameEntry->displayNameInputFiled->text(), "Alex");
}

TEST_F(ProfileCreationTest, AConfirmOutsideTheStartupSceneDoesNothing) {
    // With another scene type set, even a storable name raises nothing at all, neither a creation
    // nor a name error. The hub's create button obeys the same rule.
    Jov::JovSceneManager::Instance->currentSceneType = Jov::JovSceneType::MenuScene;
    Confirm("Alex");
    EXPECT_TRUE(raised->log.empty());
    hub->createButton->Fire();
    EXPECT_TRUE(raised->log.empty());
}

TEST_F(ProfileCreationTest, AnExternalNameIsLengthenedOrCutBetweenCharacters) {
    Jov::Events::UIInitialize::AppleLoginAutoCompleteOwnerName.Call("A", "");
    const std::string lengthened = nameEntry->displayNameInputFiled->text();
    // One letter plus a four-digit number makes five bytes. The number starts at index 1, and its
    // lower bound of 1000 is what keeps it at four digits.
    ASSERT_EQ(lengthened.size(), 5u);
    const int suffix = std::stoi(lengthened.substr(1));
    EXPECT_GE(suffix, 1000);
    EXPECT_LE(suffix, 9998);

    // Thirteen letters, a character outside the basic plane (four bytes) as the fourteenth, then six more.
    const std::string face = "\xF0\x9F\x98\x80";
    // The cut is at fourteen characters, not bytes. The kept name takes 13 + 4 = 17 bytes, so a
    // cut after fourteen bytes would leave a quarter of the last character and invalid UTF-8.
    Jov::Events::UIInitialize::AppleLoginAutoCompleteOwnerName.Call("Maximilianuss" + face, "Brandt");
    EXPECT_EQ(nameEntry->playerName, "Maximilianuss" + face);
    EXPECT_EQ(Jov::TextCharacters::Count(nameEntry->playerName), 14u);
    EXPECT_EQ(nameEntry->displayNameInputFiled->text(), nameEntry->playerName);

    // Without an external name the stored one would be shown, as in the first test. Here the panel
    // already holds a filled-in name, which replaces the stored one.
    backend->pfAuthentication.DisplayName = "Other";
    Jov::Events::UIInitialize::ShowCreateProfilePanel.Call();
    EXPECT_EQ(backend->pfAuthentication.DisplayName, nameEntry->playerName) << "the filled-in name wins";
}

TEST_F(ProfileCreationTest, TheStartListIsTheFirstEuropeanTruckThenTheRealMoneyOnes) {
    ASSERT_NE(trucks, nullptr);
    const std::vector<std::shared_ptr<Entry>> catalogue{
        EuropeanTruck("cash_a", M::CurrencyCode::CM), EuropeanTruck("rm_a", M::CurrencyCode::RM),
        EuropeanTruck("dm_a", M::CurrencyCode::DM), EuropeanTruck("rm_b", M::CurrencyCode::RM),
        EuropeanTruck("cash_b", M::CurrencyCode::CM)};
    // Listing twice shows that the old buttons are replaced; appending would give six ids. Of the
    // five trucks, cash_a is taken as the first European one and rm_a and rm_b for their currency,
    // while dm_a and cash_b are left out.
    ListTrucks(catalogue);
    ListTrucks(catalogue);
    EXPECT_EQ(ListedIds(), (std::vector<std::string>{"cash_a", "rm_a", "rm_b"})) << "rebuilt, not appended";

    Pick(1);
    EXPECT_EQ(General().FavoriteTuckId, "rm_a");
    EXPECT_TRUE(trucks->trucksSelectionButtonList[1]->backgroundImageActive->gameObject().activeSelf());
    raised->log.clear();
    // The order matters: the hub is asked for first and the purchase is raised after it. The id
    // sent is the store's, not the truck's.
    trucks->confirmButton->Fire();
    EXPECT_EQ(raised->log, (std::vector<std::string>{"base", "purchase"})) << "back to the hub, then the purchase";
    EXPECT_EQ(raised->purchases, std::vector<std::string>{"store_rm_a"});

    Pick(0);
    // The price of 100 in CM is not shown, since the first truck is given to the new player.
    // Confirming it therefore raises no purchase.
    EXPECT_EQ(trucks->truckPriceText->text(), "FREE");
    EXPECT_FALSE(trucks->trucksSelectionButtonList[1]->backgroundImageActive->gameObject().activeSelf());
    raised->log.clear();
    trucks->confirmButton->Fire();
    EXPECT_EQ(raised->log, std::vector<std::string>{"base"});

    // An id that is not in the list must leave both the panel's truck and the stored favourite as
    // they were.
    Jov::Events::UIInitialize::TruckSelected.Call("not_listed");
    EXPECT_EQ(Jov::TrucksSelectionPanel::ItemIdOf(*trucks->truckItem), "cash_a");
    EXPECT_EQ(General().FavoriteTuckId, "cash_a");
}

TEST_F(ProfileCreationTest, AFirstTruckPricedInDiamondsIsListedButNeverSentToTheStore) {
    // The first place goes to the first European truck whatever its currency, so a DM price does
    // not keep it out. Confirming raises a purchase for RM trucks, so this one just returns to the
    // hub.
    ListTrucks({EuropeanTruck("dm_first", M::CurrencyCode::DM), EuropeanTruck("rm_a", M::CurrencyCode::RM)});
    EXPECT_EQ(ListedIds(), (std::vector<std::string>{"dm_first", "rm_a"}));
    Pick(0);
    raised->log.clear();
    trucks->confirmButton->Fire();
    EXPECT_EQ(raised->log, std::vector<std::string>{"base"});
}

TEST_F(ProfileCreationTest, TheHubReleasesTheCreateButtonOnceACharacterAndATruckAreChosen) {
    ASSERT_NE(hub, nullptr);
    ListTrucks({EuropeanTruck("cash_a", M::CurrencyCode::CM), EuropeanTruck("rm_a", M::CurrencyCode::RM)});
    // A character is stored but no truck, which is the state where the create button must still be
    // locked and covered by its filter.
    General().CharacterId = "character_male_000";
    General().FavoriteTuckId = "";
    Jov::Events::UIInitialize::ShowCreateProfileSelectionPanel.Call();
    EXPECT_FALSE(hub->createButton->interactable());
    EXPECT_TRUE(hub->createButtonFilter->gameObject().activeSelf());
    EXPECT_FALSE(hub->selectTruckButton->interactable()) << "the character comes first";

    Pick(0);
    raised->log.clear();
    // Picking stores the truck, but it is the confirmation that brings the hub back and makes it
    // look at the choices again. With both present, the button is released and the tutorial step
    // follows.
    trucks->confirmButton->Fire();
    EXPECT_TRUE(hub->createButton->interactable());
    EXPECT_FALSE(hub->createButtonFilter->gameObject().activeSelf());
    EXPECT_EQ(raised->log, (std::vector<std::string>{"base", "hub tutorial"}));

    raised->log.clear();
    hub->createButton->Fire();
    EXPECT_EQ(raised->log, (std::vector<std::string>{"close tutorial", "create"}));
}

TEST_F(ProfileCreationTest, AChoiceButtonFadesItsPageInAndOpensTheNextChoice) {
    Jov::Events::UIInitialize::ShowCreateProfileSelectionPanel.Call();
    StepSeconds(0.5);
    EXPECT_EQ(hub->activeCanvasGroup.get(), hub->basePanel.get());
    EXPECT_FLOAT_EQ(hub->basePanel->opacity(), 1);
    hub->selectCharacterButton->Fire();
    // Opening one choice unlocks the next one straight away, before the page has faded in. The
    // choice after that stays locked.
    EXPECT_TRUE(hub->selectTruckButton->interactable());
    EXPECT_FALSE(hub->selectCompanyLogoButton->interactable());
    // The fades run one after the other, not together: the base page is gone after 0.2 seconds,
    // and by 0.45 seconds in total the character page has taken over as the active group at full
    // opacity.
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(hub->basePanel->opacity(), 0) << "out first";
    StepSeconds(0.25);
    EXPECT_EQ(hub->activeCanvasGroup.get(), hub->selectCharacterPanel.get());
    EXPECT_FLOAT_EQ(hub->selectCharacterPanel->opacity(), 1) << "then in";
}

TEST_F(ProfileCreationTest, TheNamesResourceIsReadIntoTheList) {
    ASSERT_NE(Jov::NamesToList::Instance.get(), nullptr);
    const auto& names = Jov::NamesToList::Instance->nameList;
    // Guards the front() below, which needs at least one name.
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "Alex");
}

TEST_F(ProfileCreationTest, AStorePricedTruckHidesTheCreateButtonUnlessATruckIsOwned) {
    ListTrucks({EuropeanTruck("cash_a", M::CurrencyCode::CM), EuropeanTruck("rm_a", M::CurrencyCode::RM)});
    // A frame is stepped before each look at the button, because its visibility is worked out as
    // frames pass and not at the moment of the pick.
    Step();
    EXPECT_TRUE(hub->createButton->gameObject().activeSelf()) << "no truck chosen is not a store price";
    Pick(1);
    Step();
    EXPECT_FALSE(hub->createButton->gameObject().activeSelf());

    // An owned truck with no data set is enough, since it is owning one that counts and not which
    // one. The create button returns although the RM truck is still picked, and the truck choice
    // is closed.
    backend->pfInventory.truckList.push_back(std::make_shared<M::InventoryTruck>());
    Step();
    EXPECT_TRUE(hub->createButton->gameObject().activeSelf());
    EXPECT_FALSE(hub->selectTruckButton->interactable());
}

TEST_F(ProfileCreationTest, ThePickedCharacterTileIsTheOnlySelectedOne) {
    ASSERT_NE(characters, nullptr);
    ASSERT_EQ(characters->characterSelectionButtonList.size(), 2u);
    const auto selected = [&](std::size_t tile) {
        return characters->characterSelectionButtonList[tile]->backgroundImageActive->gameObject().activeSelf();
    };
    EXPECT_FALSE(characters->confirmButton->interactable());
    // Two picks in a row show that the second one clears the mark on the first. Tile 0 is the male
    // character and tile 1 the female one.
    ASSERT_TRUE(characters->PickCharacter("character_male_000"));
    ASSERT_TRUE(characters->PickCharacter("character_female_000"));
    EXPECT_FALSE(selected(0));
    EXPECT_TRUE(selected(1));
    EXPECT_TRUE(characters->confirmButton->interactable());
    EXPECT_FALSE(characters->confirmButtonFilter->gameObject().activeSelf());
    EXPECT_EQ(General().CharacterId, "character_female_000");
    // An unknown id is reported as false instead of being stored.
    EXPECT_FALSE(characters->PickCharacter("character_unknown"));

    // Confirming before a character is stored restarts the hint on the character button.
    General().CharacterId = "";
    raised->log.clear();
    characters->confirmButton->Fire();
    EXPECT_EQ(raised->log, (std::vector<std::string>{"base", "character hint"}));
}

TEST_F(ProfileCreationTest, FirstGarageItemsShowTheirNamesAndMarkThemselvesWhenClicked) {
    auto* garage = engine::World::FindFirst<Jov::FirstGarageMapPanel>();
    ASSERT_NE(garage, nullptr);
    garage->SetCountries({M::CountryType::UnitedStates, M::CountryType::France});
    // A city is given together with its country, and the country is what its item takes as ItemId;
    // the city itself appears in the text.
    garage->SetCities({{M::CountryType::UnitedStates, M::CityType::NewYork}});
    Jov::CountrySelectionButton* country = garage->countryItemList.at(0).get();
    EXPECT_EQ(country->ItemId, "UnitedStates");
    // The enum name is put in capitals as it stands, without a space between the words. The city's
    // text below keeps its case.
    EXPECT_EQ(country->countryNameTextPassive->text(), "UNITEDSTATES");
    EXPECT_EQ(country->countryNameTextActive->text(), "UNITEDSTATES");
    Jov::CitySelectionButton* city = garage->cityItemList.at(0).get();
    EXPECT_EQ(city->ItemId, "UnitedStates");
    EXPECT_EQ(city->cityNameText->text(), "NewYork");

    // Each click raises one event: the country item reports its country and the city item its
    // city, in click order.
    country->selectButton->Fire();
    city->selectButton->Fire();
    EXPECT_EQ(raised->log, (std::vector<std::string>{"UnitedStates", "NewYork"}));
    EXPECT_TRUE(country->backgroundImageActive->gameObject().activeSelf());
    EXPECT_FALSE(country->backgroundImagePassive->gameObject().activeSelf());
    // A picked city is marked by enabling its hover image, while a country swaps an active and a
    // passive background object, so the two need different checks.
    EXPECT_TRUE(city->selectedHover->enabled());
    // The second country was not clicked, so its active background must stay hidden.
    EXPECT_FALSE(garage->countryItemList.at(1)->backgroundImageActive->gameObject().activeSelf());
}

}  // namespace
