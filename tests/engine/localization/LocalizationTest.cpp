/*
 * Runs the localization service through whole frames: content is registered once per process,
 * Initialize selects a locale and loads its tables, and LoadTable fetches others on request.
 * Results arrive only when Step advances a frame, so the tests check the state before a Step, take
 * the Step, then check again. Selection, loaded tables and added entries belong to a run and
 * vanish with RestartRuntime, while registered content stays. TextOf and LookUp reduce a table to
 * optional text, read either directly or from a coroutine.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Task.h"
#include "engine/Time.h"
#include "engine/localization/Localization.h"
#include "support/EngineTest.h"

namespace {

using engine::Locale;
using engine::Localization;
using engine::LogType;
using engine::StringTable;

const Locale kEnglish{"en", "en"};
const Locale kTurkish{"tr", "tr-TR"};

// A null table and a missing key both come back as nullopt, so a test that must tell them apart
// has to check the table pointer itself.
std::optional<std::string> TextOf(const std::shared_ptr<const StringTable>& table, const std::string& key) {
    if (!table) return std::nullopt;
    auto entry = table->Lookup(key);
    if (!entry) return std::nullopt;
    return entry->Text();
}

// Loads a table the way screens will: ask, await, then look up.
engine::Task<std::optional<std::string>> LookUp(std::string collection, Locale locale, std::string key,
                                                std::int64_t& resumedFrame) {
    // The task is suspended here until the load is done, and resumedFrame is written only after
    // that. It is a reference, so the caller's variable must outlive the task. The other arguments
    // are taken by value, so they live in the coroutine and stay valid across the wait.
    auto table = co_await Localization::LoadTable(collection, locale);
    resumedFrame = engine::Time::frameCount();
    co_return TextOf(table, key);
}

class LocalizationTest : public testing_support::EngineTest {
protected:
    // A new fixture is built for each test, so this runs before each test body. RestartRuntime
    // inside a test does not repeat it and need not, because registered content survives the
    // restart.
    LocalizationTest() {
        // Content is registered per process; every test registers the same, so the order stays en, tr, de.
        Localization::RegisterLocale("en", "en");
        Localization::RegisterLocale("tr", "tr-TR");
        Localization::RegisterLocale("de", "de-DE");
        Localization::RegisterTable("Texts", "en", R"({"greeting": "Hello", "farewell": "Bye {0}"})");
        Localization::RegisterTable("Texts", "tr", R"({"greeting": "Merhaba"})");
    }
};

TEST_F(LocalizationTest, LocalesAreOfferedInOrderWithTheirTextForm) {
    auto locales = Localization::AvailableLocales();
    ASSERT_EQ(locales.size(), 3u);
    EXPECT_EQ(locales[0], kEnglish);
    EXPECT_EQ(locales[1], kTurkish);
    EXPECT_EQ(locales[2].Text(), "de (de-DE)");
}

TEST_F(LocalizationTest, InitializationCompletesOnALaterFrameWithTheFirstLocaleAndItsTables) {
    std::vector<std::string> heard;
    Localization::AddSelectedLocaleListener([&](const Locale& locale) { heard.push_back(locale.name); });
    auto init = Localization::Initialize();
    // Set from inside the callback to prove an order: the selected locale's tables must already be
    // readable when the completion callbacks run, not merely by the end of the frame.
    bool tableReadyInCallback = false;
    init.OnDone([&] { tableReadyInCallback = Localization::TableNow("Texts", kEnglish) != nullptr; });

    // Nothing may be visible in the frame that asked: no completion, no selected locale, no table.
    EXPECT_FALSE(init.IsDone());
    EXPECT_FALSE(Localization::SelectedLocale());
    EXPECT_EQ(Localization::TableNow("Texts", kEnglish), nullptr);

    Step();
    ASSERT_TRUE(init.IsDone());
    EXPECT_FALSE(init.Failed());
    EXPECT_TRUE(tableReadyInCallback);
    EXPECT_EQ(Localization::SelectedLocale(), kEnglish);
    EXPECT_EQ(heard, std::vector<std::string>{"en"});
    EXPECT_EQ(TextOf(Localization::TableNow("Texts", kEnglish), "farewell"), "Bye {0}");
    // Only the selected locale's tables load.
    EXPECT_EQ(Localization::TableNow("Texts", kTurkish), nullptr);
    // A repeated call hands back the same operation instead of starting a second one.
    EXPECT_TRUE(Localization::Initialize() == init);
}

TEST_F(LocalizationTest, InitializationAskedForMidFrameStillWaitsForTheNextFrame) {
    std::int64_t doneFrame = -1;
    Step(2);
    // The hook runs in the Input stage, inside a frame. Frames 1 and 2 have passed, so the request
    // comes during frame 3 and must complete in frame 4, not later in frame 3.
    const int hook = runtime().AddStageHook(engine::FrameStage::Input, [&] {
        if (engine::Time::frameCount() == 3)
            Localization::Initialize().OnDone([&] { doneFrame = engine::Time::frameCount(); });
    });
    Step(2);
    // The hook captures the local doneFrame by reference, so it is removed before the test
    // returns.
    runtime().RemoveStageHook(hook);
    EXPECT_EQ(doneFrame, 4);
}

TEST_F(LocalizationTest, ALocaleSelectedBeforeInitializationIsKeptAndItsTablesLoad) {
    // Selecting works before Initialize. Initialization then falls back to the first registered
    // locale only when none has been chosen, so here "tr" stays and the "en" tables are not
    // loaded.
    Localization::SetSelectedLocale(kTurkish);
    auto init = Localization::Initialize();
    Step();
    ASSERT_TRUE(init.IsDone());
    EXPECT_EQ(Localization::SelectedLocale(), kTurkish);
    EXPECT_EQ(TextOf(Localization::TableNow("Texts", kTurkish), "greeting"), "Merhaba");
    EXPECT_EQ(Localization::TableNow("Texts", kEnglish), nullptr);
}

TEST_F(LocalizationTest, SwitchingLocaleNotifiesOnceAndLookupsFollowIt) {
    Localization::Initialize();
    Step();
    std::vector<std::string> first;
    std::vector<std::string> second;
    const int firstId = Localization::AddSelectedLocaleListener([&](const Locale& l) { first.push_back(l.name); });
    Localization::AddSelectedLocaleListener([&](const Locale& l) { second.push_back(l.Text()); });

    // Selection goes by name; the registered locale is what becomes selected.
    Localization::SetSelectedLocale(Locale{"tr", ""});
    // The argument had an empty second part, yet the selected locale carries "tr-TR", and the
    // listeners hear that registered form too.
    EXPECT_EQ(Localization::SelectedLocale(), kTurkish);
    EXPECT_EQ(first, std::vector<std::string>{"tr"});
    EXPECT_EQ(second, std::vector<std::string>{"tr (tr-TR)"});

    Localization::SetSelectedLocale(kTurkish);  // no change, no notification
    // "TR" matches no registered name, so this logs one error, leaves the selection alone and
    // tells no listener.
    Localization::SetSelectedLocale(Locale{"TR", "tr-TR"});  // names compare exactly
    EXPECT_EQ(log().Count("\"TR\"", LogType::Error), 1);
    EXPECT_EQ(Localization::SelectedLocale(), kTurkish);
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(second.size(), 1u);

    std::int64_t resumed = -1;
    // Both lookups are started before the Step, so one frame must finish the two of them.
    // "farewell" exists only in the "en" table, and its nullopt shows that a missing key does not
    // fall back to another locale.
    auto greeting = LookUp("Texts", *Localization::SelectedLocale(), "greeting", resumed);
    auto missing = LookUp("Texts", *Localization::SelectedLocale(), "farewell", resumed);
    EXPECT_FALSE(greeting.IsDone());
    Step();
    ASSERT_TRUE(greeting.IsDone() && missing.IsDone());
    EXPECT_EQ(greeting.Resume(), "Merhaba");
    EXPECT_EQ(missing.Resume(), std::nullopt);
    EXPECT_NE(Localization::TableNow("Texts", kTurkish), nullptr);

    // Only the first listener is removed: its count stays at 1 while the second goes from 1 to 2.
    Localization::RemoveSelectedLocaleListener(firstId);
    Localization::SetSelectedLocale(kEnglish);
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(second.size(), 2u);
}

TEST_F(LocalizationTest, LoadsFinishOnALaterFrameEvenForLoadedTablesAndUnknownOnesGiveNone) {
    Localization::Initialize();
    Step();
    ASSERT_NE(Localization::TableNow("Texts", kEnglish), nullptr);

    // The table is in memory already, but the load still reports not done and a null result until
    // the next frame. Callers therefore see the same timing whether or not a table was loaded
    // before.
    auto loaded = Localization::LoadTable("Texts", kEnglish);
    auto unknown = Localization::LoadTable("Nowhere", kEnglish);
    int callbacks = 0;
    unknown.OnDone([&](const engine::TableLoad& done) {
        EXPECT_TRUE(done.Failed());
        ++callbacks;
    });
    EXPECT_FALSE(loaded.IsDone());
    EXPECT_EQ(loaded.Result(), nullptr);
    EXPECT_FALSE(unknown.IsDone());
    EXPECT_EQ(callbacks, 0);

    std::int64_t resumed = -1;
    // Asking for "tr" keeps this second failing load out of the count of errors naming locale "en"
    // below.
    auto lookup = LookUp("Nowhere", kTurkish, "greeting", resumed);
    Step();
    EXPECT_EQ(loaded.Result(), Localization::TableNow("Texts", kEnglish));
    EXPECT_TRUE(unknown.Failed());
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(log().Count("\"Nowhere\" for locale \"en\"", LogType::Error), 1);
    EXPECT_EQ(Localization::TableNow("Nowhere", kEnglish), nullptr);
    // An awaiting task resumes with none, without throwing.
    ASSERT_TRUE(lookup.IsDone());
    EXPECT_FALSE(lookup.Failed());
    EXPECT_EQ(lookup.Resume(), std::nullopt);
    // Initialization took frame 1 and the loads finished in frame 2, the same frame in which the
    // awaiting task went on.
    EXPECT_EQ(resumed, 2);

    unknown.OnDone([&](const engine::TableLoad&) { ++callbacks; });  // done: runs at once
    EXPECT_EQ(callbacks, 2);
    // A handle that was default-constructed and belongs to no load counts as finished and failed,
    // so waiting on it cannot hang.
    EXPECT_TRUE(engine::TableLoad().IsDone() && engine::TableLoad().Failed());
}

TEST_F(LocalizationTest, ALoadStillUnderWayWhenTheRunEndsIsDroppedWithoutItsCallback) {
    bool ran = false;
    auto load = Localization::LoadTable("Texts", kEnglish);
    // The callback keeps its own handle alive; ending the run must still free both.
    load.OnDone([load, &ran](const engine::TableLoad&) { ran = true; });
    // Ends the run with the load pending. The Step that follows gives the new run a frame in which
    // a load carried over by mistake would finish and set ran.
    RestartRuntime();
    Step();
    EXPECT_FALSE(ran);
    EXPECT_FALSE(load.IsDone());
}

TEST_F(LocalizationTest, MalformedTablesAreRejectedWithAnErrorAndRegisterNothing) {
    // A valid table goes in first so that damage can be seen: a rejected text that was partly
    // applied would change "kept" or add "n". The test uses its own collection names because
    // registered content outlasts the run, and "Texts" is shared with the other tests.
    ASSERT_TRUE(Localization::RegisterTable("Malformed", "en", R"({"kept": "old text"})"));
    const std::vector<std::string> bad = {
        R"({"kept": "new text")",            // cut short
        R"(["kept", "new text"])",           // not an object
        R"("kept")",                         // not an object
        R"({"kept": "new text", "n": 3})",   // not all strings
        R"({"kept": {"nested": "text"}})",   // not all strings
        "{\"kept\": \"\xff\"}",              // not UTF-8
        "",
    };
    for (const auto& text : bad) {
        // Clearing for each input makes the count of 1 apply to this text alone.
        log().Clear();
        EXPECT_FALSE(Localization::RegisterTable("Malformed", "en", text)) << text;
        EXPECT_EQ(log().Count("\"Malformed\" for locale \"en\"", LogType::Error), 1) << text;
    }
    // Nothing valid was ever registered under this name, so the load below must fail instead of
    // giving an empty table.
    EXPECT_FALSE(Localization::RegisterTable("MalformedOnly", "tr", "{oops}"));

    auto kept = Localization::LoadTable("Malformed", kEnglish);
    auto none = Localization::LoadTable("MalformedOnly", kTurkish);
    Step();
    EXPECT_EQ(TextOf(kept.Result(), "kept"), "old text");
    EXPECT_EQ(TextOf(kept.Result(), "n"), std::nullopt);
    EXPECT_TRUE(none.Failed());
}

TEST_F(LocalizationTest, FailedOrHeldInitialization) {
    struct Case {
        const char* name;
        bool hold;
        bool fail;
    };
    // The rows cover failing, holding, and both together. A held failure must stay pending until
    // it is released and only then report that it failed.
    for (const Case& c : {Case{"failed", false, true}, Case{"held", true, false}, Case{"held, then failed", true, true}}) {
        SCOPED_TRACE(c.name);
        // Initialize returns the same operation throughout a run, so each case needs a new run to
        // start from.
        RestartRuntime();
        if (c.hold) Localization::Test::HoldInitialization();
        if (c.fail) Localization::Test::FailInitialization();
        int callbacks = 0;
        auto init = Localization::Initialize();
        init.OnDone([&] { ++callbacks; });
        if (c.hold) {
            Step(5);
            EXPECT_FALSE(init.IsDone());
            EXPECT_EQ(Localization::TableNow("Texts", kEnglish), nullptr);
            // Releasing does not complete anything by itself; the next Step does, which keeps the
            // rule that results arrive on a later frame.
            Localization::Test::ReleaseInitialization();
            EXPECT_FALSE(init.IsDone());
        }
        Step();
        ASSERT_TRUE(init.IsDone());
        EXPECT_EQ(callbacks, 1);
        EXPECT_EQ(init.Failed(), c.fail);
        // A failed initialization still completes and calls back, but leaves no locale selected
        // and no table loaded.
        EXPECT_EQ(Localization::SelectedLocale().has_value(), !c.fail);
        EXPECT_EQ(Localization::TableNow("Texts", kEnglish) != nullptr, !c.fail);
    }
}

TEST_F(LocalizationTest, AddedEntriesReachTablesLoadedLaterOrAlready) {
    // No content is registered for "TestOnly", so this entry alone must bring the table into
    // being. The next one replaces the registered "Hello" while "farewell" keeps its registered
    // text.
    Localization::Test::AddEntry("TestOnly", "en", "hint", "Tap");
    Localization::Test::AddEntry("Texts", "en", "greeting", "Hi");
    Localization::Initialize();
    Step();
    auto texts = Localization::TableNow("Texts", kEnglish);
    EXPECT_EQ(TextOf(Localization::TableNow("TestOnly", kEnglish), "hint"), "Tap");
    EXPECT_EQ(TextOf(texts, "greeting"), "Hi");
    EXPECT_EQ(TextOf(texts, "farewell"), "Bye {0}");

    // A table already handed out sees the new entry.
    Localization::Test::AddEntry("Texts", "en", "later", "Soon");
    EXPECT_EQ(TextOf(texts, "later"), "Soon");

    // Entries belong to the run, not to content.
    RestartRuntime();
    Localization::Initialize();
    Step();
    EXPECT_EQ(TextOf(Localization::TableNow("Texts", kEnglish), "greeting"), "Hello");
    // "TestOnly" consisted of an added entry only, so it is gone after the restart, and "greeting"
    // reads its registered text again.
    EXPECT_EQ(Localization::TableNow("TestOnly", kEnglish), nullptr);
}

}  // namespace
