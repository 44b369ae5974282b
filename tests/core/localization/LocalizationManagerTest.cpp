/*
 * Follows the localisation manager from its start through the choice of locale to the texts it
 * puts on labels. Tests build it with Make, usually wait in Started until its settings exist, and
 * then look up keys; most lookups finish some steps later, so tests step until a condition holds.
 * The Turkish table has one of the three English keys, which separates a translated text, an
 * English fallback and a missing key. Locales and tables belong to the runtime, so a test that
 * needs a second start calls RestartRuntime and creates its labels again.
 */
#include <optional>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "core/events/groups/PlayFab.h"
#include "core/localization/LocalizationConst.h"
#include "core/localization/LocalizationManager.h"
#include "engine/localization/Localization.h"
#include "engine/localization/LocalizationContent.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

using engine::Localization;
using Jov::LocalizationConst;

constexpr const char* kTable = "TestText";

class LocalizationManagerTest : public testing_support::EngineTest {
protected:
    LocalizationManagerTest() {
        Localization::RegisterLocale("en", "en");
        // Name and code differ here, so the tests that ask for "tr" show that a language is
        // matched by the locale's name.
        Localization::RegisterLocale("tr", "tr-TR");
        Localization::RegisterTable(kTable, "en",
                                    R"({"something_went_wrong_header_key": "Something went wrong",
                                        "greeting": "Hello {name}, {name}!", "pair": "{a} and {b}"})");
        Localization::RegisterTable(kTable, "tr", R"({"something_went_wrong_header_key": "Bir şeyler ters gitti"})");
    }

    // The manager on the start-up root, as the scene makes it; optional scene settings before it goes live.
    Jov::LocalizationManager* Make(bool updateLang = false, std::string selectedLanguage = {}) {
        engine::GameObject* root = engine::GameObject::Create("GameManager");
        // Kept inactive while components and fields are set, so that the manager starts with these
        // values and with the backend beside it.
        root->SetActive(false);
        backend = root->Add<Jov::PlayFabManager>();
        manager = root->Add<Jov::LocalizationManager>();
        manager->tableReference = kTable;
        manager->updateLang = updateLang;
        manager->selectedLanguage = std::move(selectedLanguage);
        root->SetActive(true);
        return manager;
    }
    // A failed ASSERT leaves only this helper; the calling test goes on and fails at its next
    // check.
    void Started() { ASSERT_TRUE(StepUntil([&] { return manager->localizationSettings; })); }
    std::string Selected() {
        const auto locale = Localization::SelectedLocale();
        return locale ? locale->name : "<none>";
    }
    // Sets the label through the manager and waits for the lookup.
    std::string SetText(const std::string& key, const std::string& endText = "", const std::string& before = "old") {
        // A known old text tells a label that was not written from one that was set to an empty
        // text.
        label->setText(before);
        bool done = false;
        // SetTextAsync has no callback, so a second lookup of a key that exists, started just
        // before it, signals when lookups get through. The two extra steps below give the label's
        // own lookup time to finish.
        manager->SetTextAsyncWithVariable("something_went_wrong_header_key", probe, "", "", [&] { done = true; });
        manager->SetTextAsync(key, label, endText);
        EXPECT_TRUE(StepUntil([&] { return done; }));
        Step(2);
        return label->text();
    }

    Jov::PlayFabManager* backend = nullptr;
    Jov::LocalizationManager* manager = nullptr;
    // Made with the fixture and therefore tied to the first runtime; after RestartRuntime both
    // pointers need new objects.
    engine::Text* label = NewObject("Label")->Add<engine::Text>();
    engine::Text* probe = NewObject("Probe")->Add<engine::Text>();
};

TEST_F(LocalizationManagerTest, LocaleFollowsTheSignedInLanguage) {
    Make();
    Started();
    EXPECT_TRUE(log().Contains("GetSelectedLocale en (en)"));
    EXPECT_EQ(SetText(LocalizationConst::Error::SOMETHING_WENT_WRONG_HEADER_KEY), "Something went wrong");

    // The language has to be in place before the signal, which is when the manager reads it.
    backend->pfAuthentication.Language = "tr";
    Jov::Events::PlayFab::OnLoggedIn.Call();
    EXPECT_EQ(Selected(), "tr");
    EXPECT_EQ(SetText(LocalizationConst::Error::SOMETHING_WENT_WRONG_HEADER_KEY, "!"), "Bir şeyler ters gitti!");
    EXPECT_EQ(manager->GetLocalizedString("something_went_wrong_header_key"), "Bir şeyler ters gitti");

    // Names compare exactly; an unknown one is logged and the locale stays.
    for (const char* language : {"xx", "TR", ""}) {
        backend->pfAuthentication.Language = language;
        Jov::Events::PlayFab::OnLoggedIn.Call();
        ASSERT_FALSE(log().Lines().empty());
        EXPECT_EQ(log().Lines().back().message, std::string(language) + " can not be found in the locales!!");
        EXPECT_EQ(Selected(), "tr");
        // The refused name is still kept in the field, so selectedLanguage can differ from the
        // locale in use.
        EXPECT_EQ(manager->selectedLanguage, language);
    }
}

TEST_F(LocalizationManagerTest, MissingKeysGiveNoText) {
    Make();
    Started();
    // Setting a missing key still replaces the old text; only the end text remains.
    EXPECT_EQ(SetText("no_such_key", " 5"), " 5");
    EXPECT_EQ(SetText("no_such_key", ""), "");

    label->setText("kept");
    // Adding differs from setting: a missing key leaves the label as it is, a found one is
    // appended to it.
    manager->AddTextAsync("no_such_key", label);
    bool done = false;
    manager->SetTextAsyncWithVariable("no_such_key", probe, "{x}", "1", [&] { done = true; });
    // Written after the request but before its answer, so the empty text at the end must come from
    // the lookup.
    probe->setText("was");
    ASSERT_TRUE(StepUntil([&] { return done; }));
    Step(2);
    EXPECT_EQ(label->text(), "kept");
    EXPECT_EQ(probe->text(), "");

    manager->AddTextAsync("something_went_wrong_header_key", label);
    ASSERT_TRUE(StepUntil([&] { return label->text() != "kept"; }));
    EXPECT_EQ(label->text(), "keptSomething went wrong");

    EXPECT_EQ(manager->GetLocalizedString("no_such_key"), std::nullopt);
    for (const char* blank : {"", "   "}) {
        EXPECT_EQ(manager->GetLocalizedString(blank), std::nullopt);
        auto task = manager->GetLocalizedStringAsync(blank);
        ASSERT_TRUE(task.IsDone());  // without touching the localisation
        // Resume hands over the finished result, here no text.
        EXPECT_EQ(task.Resume(), std::nullopt);
    }
    auto found = manager->GetLocalizedStringAsync("pair");
    ASSERT_TRUE(StepUntil([&] { return found.IsDone(); }));
    // A plain lookup returns the text with its placeholders still in it.
    EXPECT_EQ(found.Resume(), "{a} and {b}");
}

// A translation holds only what it translates; the rest shows in English, whether the English table was loaded
// by the start (English selected first) or not (the translation selected before the start).
TEST_F(LocalizationManagerTest, KeysATranslationLacksShowTheirEnglishText) {
    for (const bool translationFirst : {false, true}) {
        SCOPED_TRACE(translationFirst ? "translation selected before the start" : "English selected first");
        // A new runtime for each pass, otherwise the English table loaded in the first would still
        // be there in the second.
        RestartRuntime();
        label = NewObject("Label")->Add<engine::Text>();
        probe = NewObject("Probe")->Add<engine::Text>();
        if (translationFirst) Localization::SetSelectedLocale(*engine::LocalizationContent::FindLocale("tr"));
        // In the first pass the manager itself switches from English to "tr" after its start. In
        // the second the locale is already chosen and the switch is off, so English has not been
        // selected before the fallback is needed.
        Make(!translationFirst, "tr");
        Started();
        ASSERT_EQ(Selected(), "tr");
        EXPECT_EQ(SetText("something_went_wrong_header_key"), "Bir şeyler ters gitti");
        EXPECT_EQ(SetText("pair", "!"), "{a} and {b}!");
        EXPECT_EQ(SetText("no_such_key", "!"), "!");
        Step(2);
        EXPECT_EQ(manager->GetLocalizedString("something_went_wrong_header_key"), "Bir şeyler ters gitti");
        EXPECT_EQ(manager->GetLocalizedString("pair"), "{a} and {b}");
        EXPECT_EQ(manager->GetLocalizedString("no_such_key"), std::nullopt);
        auto found = manager->GetLocalizedStringAsync("greeting");
        ASSERT_TRUE(StepUntil([&] { return found.IsDone(); }));
        EXPECT_EQ(found.Resume(), "Hello {name}, {name}!");
    }
}

TEST_F(LocalizationManagerTest, PlaceholdersAreReplaced) {
    Make();
    Started();
    struct Case {
        std::string key;
        std::vector<std::string> names, values;
        std::string expected;
        bool warns;
    };
    // Pairs are applied in order over the whole text. In the third case "{a} and {b}" first
    // becomes "{a} and {a}" and then "y and y"; in the second, {a} has had its turn when the value
    // "{a}" comes in, so it stays.
    const std::vector<Case> cases = {
        {"greeting", {"{name}"}, {"Ada"}, "Hello Ada, Ada!", false},
        {"pair", {"{a}", "{b}"}, {"x", "{a}"}, "x and {a}", false},  // each step works on the previous result
        {"pair", {"{b}", "{a}"}, {"{a}", "y"}, "y and y", false},
        {"pair", {"{a}", "{b}"}, {"x"}, "x and {b}", true},  // a short list replaces what it can
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // The warning count below is for one case, so lines from earlier ones have to go.
        log().Clear();
        bool completed = false;
        manager->SetTextAsyncWithVariable(c.key, label, c.names, c.values, [&] { completed = true; });
        ASSERT_TRUE(StepUntil([&] { return completed; }));
        EXPECT_EQ(label->text(), c.expected);
        EXPECT_EQ(log().Count("placeholders", engine::LogType::Warning), c.warns ? 1 : 0);
    }
}

TEST_F(LocalizationManagerTest, LanguageFromTheSceneAppliesOnceAfterStart) {
    Make(true, "tr");
    Started();
    EXPECT_EQ(Selected(), "tr");
    // Both fields are reset once the language is applied, so the same request is not carried out
    // again.
    EXPECT_FALSE(manager->updateLang);
    EXPECT_EQ(manager->selectedLanguage, "");
}

TEST_F(LocalizationManagerTest, LanguageFromTheSceneNeedsTheSwitchAndAName) {
    struct Case {
        bool updateLang;
        const char* language;
    };
    // A name without the switch and a switch with a blank name both leave the locale alone, and
    // the fields keep their values.
    for (const Case c : {Case{false, "tr"}, Case{true, "  "}}) {
        RestartRuntime();
        label = NewObject("Label")->Add<engine::Text>();
        probe = NewObject("Probe")->Add<engine::Text>();
        Make(c.updateLang, c.language);
        Started();
        EXPECT_EQ(Selected(), "en");
        EXPECT_EQ(manager->updateLang, c.updateLang);
        EXPECT_EQ(manager->selectedLanguage, c.language);
    }
}

TEST_F(LocalizationManagerTest, LookupsWaitForTheStartAndFindNothingWhenItFails) {
    // Has to come before Make, because activating the root begins the start that is to be held.
    Localization::Test::HoldInitialization();
    Make();
    label->setText("old");
    manager->SetTextAsync("something_went_wrong_header_key", label, "");
    Step(5);
    EXPECT_EQ(label->text(), "old");
    // The synchronous lookup cannot wait, so it returns nothing, while the request made above
    // stays pending and is answered after the release.
    EXPECT_EQ(manager->GetLocalizedString("something_went_wrong_header_key"), std::nullopt);
    Localization::Test::ReleaseInitialization();
    ASSERT_TRUE(StepUntil([&] { return label->text() == "Something went wrong"; }));

    RestartRuntime();
    // Set after the restart and before Make, so that it meets the new start.
    Localization::Test::FailInitialization();
    label = NewObject("Label")->Add<engine::Text>();
    Make();
    manager->SetTextAsync("something_went_wrong_header_key", label, "-");
    // A failed start still answers the waiting request, as if the key were missing: only the end
    // text is written.
    ASSERT_TRUE(StepUntil([&] { return label->text() == "-"; }));
    EXPECT_EQ(log().Count("Localization Can not be Initialized!", engine::LogType::Error), 1);
    EXPECT_FALSE(manager->localizationSettings);
    EXPECT_FALSE(manager->IsInitialized());
}

TEST_F(LocalizationManagerTest, DescriptionKeyOfTheMissionDialogIsItsOwn) {
    // Compares the characters, not the pointers. With equal keys the dialog would show its header
    // again as the description.
    EXPECT_STRNE(LocalizationConst::Error::MUST_BE_SELECT_MISSION_DESCRIPTION_KEY,
                 LocalizationConst::Error::MUST_BE_SELECT_MISSION_HEADER_KEY);
}

}  // namespace
