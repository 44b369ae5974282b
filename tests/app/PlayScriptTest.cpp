/*
 * Pins down the play script language: which lines parse, what each action carries afterwards, and
 * the exact message for each faulty line. ParseScript turns text into a list of actions or a
 * single error with its line number, never both in these cases, and LoadScript does the same for a
 * file. Callers are expected to look at Ok() before using the actions. The messages are compared
 * in full, so rewording one in the parser means changing the table here too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/play/PlayScript.h"
#include "support/Files.h"

namespace {

using content::play::Action;
using content::play::ParseScript;

// The input mixes the layouts a script may have: a comment, a blank line, a Windows line ending,
// indentation, repeated and trailing blanks, and a last line without a newline.
TEST(PlayScriptTest, ReadsEveryActionAndSkipsCommentsAndBlankLines) {
    const auto script = ParseScript(
        "# first road\n"
        "\n"
        "wait-screen Login\r\n"
        "  press   Guest  \n"
        "enter-name Alex the Second\n"
        "enter-birthdate 1990-05-17\n"
        "choose-character character_female_001\n"
        "wait 1.5\n"
        "wait-scene Menu\n"
        "wait-print Room created: Convoy");
    ASSERT_TRUE(script.Ok()) << script.error;
    // Ten lines go in and eight actions come out, as the comment and the blank line leave none.
    // This is an ASSERT because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(script.actions.size(), 8u);
    EXPECT_EQ(script.actions[0].verb, Action::Verb::WaitScreen);
    EXPECT_EQ(script.actions[0].argument, "Login");
    EXPECT_EQ(script.actions[0].line, 3);
    EXPECT_EQ(script.actions[1].argument, "Guest");
    EXPECT_EQ(script.actions[2].argument, "Alex the Second") << "a name keeps its inner blanks";
    EXPECT_EQ(script.actions[3].year, 1990);
    EXPECT_EQ(script.actions[3].month, 5);
    EXPECT_EQ(script.actions[3].day, 17);
    EXPECT_EQ(script.actions[4].verb, Action::Verb::ChooseCharacter);
    EXPECT_DOUBLE_EQ(script.actions[5].seconds, 1.5);
    EXPECT_EQ(script.actions[6].verb, Action::Verb::WaitScene);
    EXPECT_EQ(script.actions[7].verb, Action::Verb::WaitPrint);
    // The argument is the whole rest of the line, blanks and colon included, so that a printed
    // line can be given as it appears.
    EXPECT_EQ(script.actions[7].argument, "Room created: Convoy");
}

// The argument keeps the case it was written in; the parser checks the digits but does not
// normalise them, so whoever uses the colour has to accept both forms.
TEST(PlayScriptTest, AColourToPickIsSixHexDigitsInEitherCase) {
    for (const char* colour : {"FF8000", "ff8000"}) {
        const auto script = ParseScript(std::string("pick-colour ") + colour);
        ASSERT_TRUE(script.Ok()) << script.error;
        ASSERT_EQ(script.actions.size(), 1u);
        EXPECT_EQ(script.actions[0].verb, Action::Verb::PickColour);
        EXPECT_EQ(script.actions[0].argument, colour);
    }
}

TEST(PlayScriptTest, AFaultIsReportedWithItsLineAndNoActionsAreKept) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"press Guest\njump high", "line 2: unknown action \"jump\""},
        {"press", "line 1: press needs an argument"},
        {"wait-screen   \n", "line 1: wait-screen needs an argument"},
        {"wait-print", "line 1: wait-print needs an argument"},
        {"wait soon", "line 1: wait needs a number of seconds, not \"soon\""},
        {"wait -1", "line 1: wait needs a number of seconds, not \"-1\""},
        {"enter-birthdate 17.05.1990", "line 1: enter-birthdate needs a date as YYYY-MM-DD, not \"17.05.1990\""},
        {"enter-birthdate 1990-5-17x", "line 1: enter-birthdate needs a date as YYYY-MM-DD, not \"1990-5-17x\""},
        {"Press Guest", "line 1: unknown action \"Press\""},
        {"upgrade nitro", "line 1: upgrade needs engine, turbo, tire, gearbox, suspension or fueltank, not \"nitro\""},
        {"upgrade engine turbo", "line 1: upgrade needs engine, turbo, tire, gearbox, suspension or fueltank, not \"engine turbo\""},
        {"set-stance 0.1", "line 1: set-stance needs a height and a camber, not \"0.1\""},
        {"set-stance high 3", "line 1: set-stance needs a height and a camber, not \"high 3\""},
        {"buy-part horn_001 FF0000 extra", "line 1: buy-part needs a catalogue item id and at most a colour, not \"horn_001 FF0000 extra\""},
        {"equip-part", "line 1: equip-part needs an argument"},
        {"claim-daily-login now", "line 1: claim-daily-login takes no argument"},
        {"fill-vip many", "line 1: fill-vip needs a number of segments, not \"many\""},
        {"watch-ad", "line 1: watch-ad needs an argument"},
        {"radio louder", "line 1: radio needs play or next, not \"louder\""},
        {"watch-ad watch_earn_0_android twice", "line 1: watch-ad needs one placement name, not \"watch_earn_0_android twice\""},
        {"store-answer later", "line 1: store-answer needs complete, cancel or defer, not \"later\""},
        {"ad-answer close", "line 1: ad-answer needs watch, skip or nofill, not \"close\""},
        {"buy-pro-pack now", "line 1: buy-pro-pack takes no argument"},
        {"choose-truck", "line 1: choose-truck needs an argument"},
        {"get-option", "line 1: get-option needs an argument"},
        {"get-option TruckName IsKinematic", "line 1: get-option needs one name, not \"TruckName IsKinematic\""},
        {"set-option TuningStance", "line 1: set-option needs a name and a value, not \"TuningStance\""},
        {"run-action Open Scene", "line 1: run-action needs one name, not \"Open Scene\""},
        {"gas 1", "line 1: gas takes no argument"},
        {"cruise fast", "line 1: cruise needs on or off, not \"fast\""},
        {"steer", "line 1: steer needs an argument"},
        {"steer left", "line 1: steer needs a wheel angle from -270 to 270 degrees, not \"left\""},
        {"steer 300", "line 1: steer needs a wheel angle from -270 to 270 degrees, not \"300\""},
        {"signal up", "line 1: signal needs left, right or hazard, not \"up\""},
        {"lights on", "line 1: lights takes no argument"},
        {"showroom-truck", "line 1: showroom-truck needs an argument"},
        {"showroom-truck truck_a truck_b", "line 1: showroom-truck needs one catalogue truck id, not \"truck_a truck_b\""},
        {"choose", "line 1: choose needs an argument"},
        {"open-map world", "line 1: open-map needs first-garage or free-drive, not \"world\""},
        {"tap-map Berlin Paris", "line 1: tap-map needs one map-world object name, not \"Berlin Paris\""},
        {"choose MPH KM", "line 1: choose needs one toggle name, not \"MPH KM\""},
        {"wait 1\npick-colour FF80", "line 2: pick-colour needs a colour as six hex digits RRGGBB, not \"FF80\""},
        {"pick-colour GG0000", "line 1: pick-colour needs a colour as six hex digits RRGGBB, not \"GG0000\""},
        {"pick-colour FF8000 00FF00", "line 1: pick-colour needs a colour as six hex digits RRGGBB, not \"FF8000 00FF00\""},
        {"set-slider TiltSensitivity", "line 1: set-slider needs a slider name and a number, not \"TiltSensitivity\""},
        {"set-slider TiltSensitivity high", "line 1: set-slider needs a slider name and a number, not \"TiltSensitivity high\""},
        // A wait's frame count must fit a frame counter: at most a day, and a number.
        {"wait 86401", "line 1: wait is at most a day (86400 seconds), not \"86401\""},
        {"wait 40000000", "line 1: wait is at most a day (86400 seconds), not \"40000000\""},
        {"wait 1e300", "line 1: wait is at most a day (86400 seconds), not \"1e300\""},
        {"wait nan", "line 1: wait needs a number of seconds, not \"nan\""},
        {"wait inf", "line 1: wait needs a number of seconds, not \"inf\""},
        {"wait 1e999", "line 1: wait needs a number of seconds, not \"1e999\""},
        {"steer nan", "line 1: steer needs a wheel angle from -270 to 270 degrees, not \"nan\""},
        {"set-slider TiltSensitivity inf", "line 1: set-slider needs a slider name and a number, not \"TiltSensitivity inf\""},
        {"set-slider TiltSensitivity 1e300", "line 1: set-slider needs a slider name and a number, not \"TiltSensitivity 1e300\""},
        // A byte-order mark is skipped, so the first verb is read as written.
        {"\xEF\xBB\xBFjump high", "line 1: unknown action \"jump\""},
        // Control bytes reach the terminal escaped: an escape sequence, a bell, a C1 control sequence introducer.
        {"wa\x1B]0;title\x07it 1", "line 1: unknown action \"wa\\x1B]0;title\\x07it\""},
        {"\xC2\x9B" "2Jpress Guest", "line 1: unknown action \"\\xC2\\x9B" "2Jpress\""},
        {"press Guest\ncruise \x1B[2J", "line 2: cruise needs on or off, not \"\\x1B[2J\""},
        {"preview-part rim_front_line_002 FF0000 extra",
         "line 1: preview-part needs a catalogue item id and at most a colour, not \"rim_front_line_002 FF0000 extra\""},
    };
    // The limits on numbers differ by verb. At 60 frames a second, a wait of 40000000 seconds
    // would be 2.4 billion frames, more than the 2147483647 a signed 32-bit counter holds. "wait
    // 1e300" is a finite number and so gets the message about the day, while 1e999 overflows a
    // double and is reported as no number at all. For set-slider, 1e300 is refused in the same
    // words as inf.
    for (const auto& c : cases) {
        const auto script = ParseScript(c.text);
        EXPECT_EQ(script.error, c.error) << c.text;
        // Keeping no actions means a faulty script cannot be played halfway by a caller that
        // overlooks the error.
        EXPECT_TRUE(script.actions.empty()) << c.text;
    }
}

// The limit is inclusive: 86400 is accepted here, while the table above has 86401 refused.
TEST(PlayScriptTest, AByteOrderMarkIsSkippedAndAWaitOfADayIsTheLongest) {
    const auto script = ParseScript("\xEF\xBB\xBFpress Guest\nwait 86400\n");
    ASSERT_TRUE(script.Ok()) << script.error;
    ASSERT_EQ(script.actions.size(), 2u);
    EXPECT_EQ(script.actions[0].verb, Action::Verb::Press);
    // The three bytes of the mark belong to the first line and do not shift the numbering.
    EXPECT_EQ(script.actions[0].line, 1);
    EXPECT_DOUBLE_EQ(script.actions[1].seconds, 86400);
    // Escaping is meant for control characters only. The bytes C3 A9 form a printable letter and
    // pass through, whereas C2 9B in the table above encodes a control character and is written
    // out as \xC2\x9B. A backslash is not doubled.
    EXPECT_EQ(content::play::Printable("Al\xC3\xA9x \\ ok"), "Al\xC3\xA9x \\ ok") << "letters and backslashes stay";
}

TEST(PlayScriptTest, ASliderIsSetByNameToANumber) {
    const auto script = ParseScript("set-slider TiltSensitivity 2.5\n");
    ASSERT_TRUE(script.Ok()) << script.error;
    ASSERT_EQ(script.actions.size(), 1u);
    EXPECT_EQ(script.actions[0].verb, Action::Verb::SetSlider);
    EXPECT_EQ(script.actions[0].words.at(0), "TiltSensitivity");
    // The slider's value travels in the same field as the length of a wait, so here "seconds" is a
    // plain number with no unit of time. The verb decides how to read it.
    EXPECT_DOUBLE_EQ(script.actions[0].seconds, 2.5);
}

TEST(PlayScriptTest, DrivingCommandsAreBareButTheWheelAndTheCruise) {
    const auto script = ParseScript("gas\nrelease-gas\nsteer -33.75\ncruise on\nhandbrake\ngear-down\nrepair\n");
    ASSERT_TRUE(script.Ok()) << script.error;
    ASSERT_EQ(script.actions.size(), 7u);
    EXPECT_EQ(script.actions[0].verb, Action::Verb::Gas);
    EXPECT_EQ(script.actions[1].verb, Action::Verb::ReleaseGas);
    EXPECT_EQ(script.actions[2].verb, Action::Verb::Steer);
    // The wheel angle also uses the "seconds" field, here in degrees. Negative angles are valid,
    // since the accepted range runs from -270 to 270, and -33.75 has an exact binary form, so
    // nothing is lost in parsing.
    EXPECT_DOUBLE_EQ(script.actions[2].seconds, -33.75);
    EXPECT_EQ(script.actions[3].argument, "on");
    EXPECT_EQ(script.actions[6].verb, Action::Verb::Repair);
}

TEST(PlayScriptTest, GarageCommandsCarryTheirWords) {
    const auto script = ParseScript("upgrade fueltank\nset-stance 0.12 -3\nbuy-part led_001 00FF00\nequip-part horn_000\n"
                                    "claim-daily-login\nfill-vip 7\n");
    ASSERT_TRUE(script.Ok()) << script.error;
    ASSERT_EQ(script.actions.size(), 6u);
    EXPECT_EQ(script.actions[0].verb, Action::Verb::Upgrade);
    // The height and the camber stay as text in "words", although the parser has already checked
    // that both are numbers: "set-stance high 3" is an error in the table above. Code that plays
    // the action has to convert them itself.
    EXPECT_EQ(script.actions[1].words, (std::vector<std::string>{"0.12", "-3"}));
    // The colour is an optional second word. The equip-part action below has a single word, so the
    // number of words has to be checked before a second one is read.
    EXPECT_EQ(script.actions[2].words, (std::vector<std::string>{"led_001", "00FF00"}));
    EXPECT_EQ(script.actions[3].words, (std::vector<std::string>{"horn_000"}));
    EXPECT_EQ(script.actions[4].verb, Action::Verb::ClaimDailyLogin);
    EXPECT_TRUE(script.actions[4].argument.empty());
    // A count of segments goes into the integer field "number", not into "seconds".
    EXPECT_EQ(script.actions[5].number, 7);
}

TEST(PlayScriptTest, ConsoleCommandsCarryTheNameAndTheValue) {
    const auto script = ParseScript("get-option TruckName\nset-option TuningStance   0.25 \nrun-action OpenDeveloperTestScene\n");
    ASSERT_TRUE(script.Ok()) << script.error;
    ASSERT_EQ(script.actions.size(), 3u);
    EXPECT_EQ(script.actions[0].verb, Action::Verb::GetOption);
    EXPECT_EQ(script.actions[0].argument, "TruckName");
    EXPECT_EQ(script.actions[1].verb, Action::Verb::SetOption);
    EXPECT_EQ(script.actions[1].words.at(0), "TuningStance");
    // The value is stored apart from the name, without the blanks around it: three before and one
    // after are gone. It remains text, since the parser is not told what type the option has.
    EXPECT_EQ(script.actions[1].value, "0.25");
    EXPECT_EQ(script.actions[2].verb, Action::Verb::RunAction);
}

TEST(PlayScriptTest, AScriptFileThatCannotBeReadSaysWhy) {
    testing_support::ScratchFolder folder;
    // The reason at the end is the system's own text for the error, so this comparison depends on
    // the platform's wording.
    EXPECT_EQ(content::play::LoadScript(folder.path() / "missing.txt").error,
              "cannot read the script " + (folder.path() / "missing.txt").string() + ": No such file or directory");
    // On Linux a folder can be opened for reading and only the read itself fails, so checking the
    // open alone would take a folder for an empty script that passes without doing anything.
    EXPECT_EQ(content::play::LoadScript(folder.path()).error,
              "cannot read the script " + folder.path().string() + ": Is a directory")
        << "a folder is no script of no actions";
    // A readable file in the same folder gives its one action, which shows that the two errors
    // above come from the paths and not from the loader refusing everything.
    testing_support::WriteText(folder.path() / "road.txt", "press Guest\n");
    EXPECT_EQ(content::play::LoadScript(folder.path() / "road.txt").actions.size(), 1u);
}

}  // namespace
