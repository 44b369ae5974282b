/*
 * Turns script text into a list of checked actions, or into one error and no actions. LoadScript
 * reads a file whole and hands it to ParseScript, which goes line by line: trim, split the verb
 * from its argument, find the verb in kVerbs, then test the argument by that verb's rules. Because
 * the whole text is parsed before anything is returned, a fault on the last line withholds the
 * lines before it too. Names of screens, buttons and items are kept as text and not looked up
 * here. Script text quoted in a parse error goes through Printable first. No state is kept between
 * calls.
 */
#include "content/play/PlayScript.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>
#include <fstream>
#include <sstream>
#include <utility>

#include "content/play/LightsReadout.h"
#include "ui/garage/MyTrucksCustomizeWindowTintPanel.h"

namespace content::play {

namespace {

using Verb = Action::Verb;

// Read in both directions: ParseScript goes from the written word to the verb, VerbName from the
// verb to the word. A verb without a row here cannot be written in a script and has an empty name.
constexpr std::pair<std::string_view, Verb> kVerbs[] = {
    {"wait-screen", Verb::WaitScreen},         {"press", Verb::Press},
    {"enter-birthdate", Verb::EnterBirthDate}, {"enter-name", Verb::EnterName},
    {"choose-character", Verb::ChooseCharacter}, {"wait-scene", Verb::WaitScene},
    {"wait", Verb::Wait},                      {"wait-print", Verb::WaitPrint},
    {"upgrade", Verb::Upgrade},                {"set-stance", Verb::SetStance},
    {"buy-part", Verb::BuyPart},               {"equip-part", Verb::EquipPart},
    {"claim-daily-login", Verb::ClaimDailyLogin}, {"fill-vip", Verb::FillVip},
    {"free-drive", Verb::FreeDrive},           {"back-to-menu", Verb::BackToMenu},
    {"watch-ad", Verb::WatchAd},               {"back", Verb::Back},
    {"radio", Verb::Radio},
    {"get-option", Verb::GetOption},           {"set-option", Verb::SetOption},
    {"run-action", Verb::RunAction},           {"raise", Verb::Raise},
    {"gas", Verb::Gas},                        {"release-gas", Verb::ReleaseGas},
    {"brake", Verb::Brake},                    {"release-brake", Verb::ReleaseBrake},
    {"handbrake", Verb::Handbrake},            {"steer", Verb::Steer},
    {"gear-up", Verb::GearUp},                 {"gear-down", Verb::GearDown},
    {"cruise", Verb::Cruise},                  {"engine-start", Verb::EngineStart},
    {"engine-stop", Verb::EngineStop},         {"repair", Verb::Repair},
    {"lights", Verb::Lights},                  {"signal", Verb::Signal},
    {"wipers", Verb::Wipers},
    {"showroom-truck", Verb::ShowroomTruck},   {"preview-part", Verb::PreviewPart},
    {"choose", Verb::Choose},                  {"set-slider", Verb::SetSlider},
    {"store-answer", Verb::StoreAnswer},       {"choose-truck", Verb::ChooseTruck},
    {"buy-pro-pack", Verb::BuyProPack},        {"ad-answer", Verb::AdAnswer},
    {"red-light", Verb::RedLight},             {"speed-trap", Verb::SpeedTrap},
    {"ferry-board", Verb::FerryBoard},
    {"tap-item", Verb::TapItem},               {"pick-colour", Verb::PickColour},
    {"open-map", Verb::OpenMap},               {"tap-map", Verb::TapMap},
    {"choose-option", Verb::ChooseOption},     {"tap-room", Verb::TapRoom},
    {"walk-to", Verb::WalkTo},
};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The on-screen wheel turns this far either way.
constexpr double kWheelLimitDegrees = 270;

// Compared with the whole argument, case included. The error message in ParseScript spells the
// same names by hand, so the two change together.
constexpr std::string_view kUpgradeKinds[] = {"engine", "turbo", "tire", "gearbox", "suspension", "fueltank"};

// Extraction skips runs of blanks, so no word is ever empty and the spacing between words is lost.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// True only when the whole text is one int. "12" reads up to the end and sets eof; "12x" and "3.5"
// stop early and leave it unset; a number too large for int sets the fail state. The value may
// have been written even when this returns false.
bool ParseInt(const std::string& text, int& value) {
    std::istringstream in(text);
    in >> value;
    return in && in.eof();
}

// The carriage return counts as blank, so a script with CRLF line ends reads the same as one with
// LF.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The end-of-text test works as in ParseInt: "1.5" passes, "1.5s" does not. Infinity and NaN are
// refused, so the range comparisons made by callers can be relied on.
bool ParseNumber(const std::string& text, double& number) {
    std::istringstream in(text);
    in >> number;
    return in && in.eof() && std::isfinite(number);
}

// The sign is tested after the parse has succeeded, so an unread value is never compared.
bool ParseSeconds(const std::string& text, double& seconds) { return ParseNumber(text, seconds) && seconds >= 0; }

// The length and the two dashes fix the field widths, and the trailing %c would raise the count to
// 4 if anything followed the day. "1990-04-07" gives 1990, 4 and 7; %d reads decimal, so a leading
// zero does not make a number octal.
bool ParseDate(const std::string& text, Action& action) {
    char extra = 0;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    return std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &action.year, &action.month, &action.day, &extra) == 3;
}

}  // namespace

// A control byte is written as \xNN, and a C1 control (U+0080 to U+009F, which some terminals take as the
// start of a sequence) as its two bytes so.
std::string Printable(std::string_view text) {
    std::string shown;
    // Takes an unsigned char because a negative char would widen to an int of eight hex digits.
    // The five bytes hold the backslash, the x, two digits and the terminator.
    const auto escape = [&shown](unsigned char byte) {
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
        shown += escaped;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // At the last byte there is no next one; the 0 used instead falls outside the C1 range, so
        // a lone 0xC2 is copied as it is.
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        // U+009B, stored as C2 9B, comes out as the eight characters \xC2\x9B. U+00A0, stored as
        // C2 A0, is printable and falls through.
        if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {
            escape(byte);
            escape(next);
            // The second byte has been written already; without this step the loop would copy it
            // raw.
            ++i;
        } else if (byte < 0x20 || byte == 0x7F) {
            escape(byte);
        } else {
            // Bytes of other multi-byte characters pass unchanged, so accented names stay
            // readable. A backslash is not doubled, so the result cannot be turned back into the
            // original text with certainty.
            shown += text[i];
        }
    }
    return shown;
}

// The view points at a string literal in kVerbs, so it stays valid for the whole run.
std::string_view VerbName(Verb verb) {
    for (const auto& [name, value] : kVerbs)
        if (value == verb) return name;
    return "";
}

Script ParseScript(std::string_view text) {
    Script script;
    // An editor's byte-order mark is no part of the first verb.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    // Goes up for blank and comment lines too, so the number in an error matches the one an editor
    // shows.
    int lineNumber = 0;
    while (!text.empty()) {
        // Without a newline the rest of the text is the line, so a last line that lacks one is
        // still read.
        const auto end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;

        // With no blank in the line, the whole line is the verb and the argument is empty.
        const auto gap = line.find_first_of(" \t");
        const std::string_view word = line.substr(0, gap);
        const std::string argument(gap == std::string_view::npos ? std::string_view{} : Trim(line.substr(gap)));
        // Drops the actions gathered so far, so a script with an error never carries a partial
        // list.
        const auto fail = [&](const std::string& what) {
            script.actions.clear();
            script.error = "line " + std::to_string(lineNumber) + ": " + what;
            return script;
        };

        // Made anew for each line, so numbers parsed for one action cannot carry over to the next.
        Action action;
        action.line = lineNumber;
        action.argument = argument;
        bool known = false;
        for (const auto& [name, verb] : kVerbs)
            if (name == word) {
                action.verb = verb;
                known = true;
            }
        // The word can be any bytes at this point, hence Printable; later messages use it plain
        // because it has matched a table name.
        if (!known) return fail("unknown action \"" + Printable(word) + "\"");
        action.words = Words(argument);
        // A new verb without an argument must be listed here as well as in kVerbs, or its bare
        // line is refused for lacking one.
        constexpr Verb kBare[] = {Verb::FreeDrive, Verb::BackToMenu, Verb::ClaimDailyLogin, Verb::Back,
                                  Verb::Gas,       Verb::ReleaseGas, Verb::Brake,           Verb::ReleaseBrake,
                                  Verb::Handbrake, Verb::GearUp,     Verb::GearDown,        Verb::EngineStart,
                                  Verb::EngineStop, Verb::Repair, Verb::Lights, Verb::Wipers, Verb::BuyProPack};
        const bool takesArgument = std::find(std::begin(kBare), std::end(kBare), action.verb) == std::end(kBare);
        if (!takesArgument) {
            // A stray argument is an error and is not ignored: "gas 5" stops the script from
            // loading.
            if (!argument.empty()) return fail(std::string(word) + " takes no argument");
            script.actions.push_back(std::move(action));
            continue;
        }
        if (argument.empty()) return fail(std::string(word) + " needs an argument");
        if (action.verb == Verb::Upgrade &&
            (action.words.size() != 1 || std::find(std::begin(kUpgradeKinds), std::end(kUpgradeKinds), argument) == std::end(kUpgradeKinds)))
            return fail("upgrade needs engine, turbo, tire, gearbox, suspension or fueltank, not \"" + Printable(argument) + "\"");
        // Only a scratch target: both numbers are parsed into it to prove they read, and the
        // action keeps them as text in words.
        double stance = 0;
        if (action.verb == Verb::SetStance &&
            (action.words.size() != 2 || !ParseNumber(action.words[0], stance) || !ParseNumber(action.words[1], stance)))
            return fail("set-stance needs a height and a camber, not \"" + Printable(argument) + "\"");
        if (action.verb == Verb::ShowroomTruck && action.words.size() != 1)
            return fail("showroom-truck needs one catalogue truck id, not \"" + Printable(argument) + "\"");
        // Only the word count is judged: an item alone or an item with a colour passes, a third
        // word does not.
        if ((action.verb == Verb::BuyPart || action.verb == Verb::EquipPart || action.verb == Verb::PreviewPart) &&
            action.words.size() > 2)
            return fail(std::string(word) + " needs a catalogue item id and at most a colour, not \"" + Printable(argument) + "\"");
        // Fixed choices are compared with the whole argument, so "Complete" or "complete now" is
        // refused.
        if (action.verb == Verb::StoreAnswer && argument != "complete" && argument != "cancel" && argument != "defer")
            return fail("store-answer needs complete, cancel or defer, not \"" + Printable(argument) + "\"");
        if (action.verb == Verb::WalkTo && action.words.size() != 1)
            return fail("walk-to needs one trigger tag, not \"" + Printable(argument) + "\"");
        if (action.verb == Verb::TapItem && action.words.size() != 1)
            return fail("tap-item needs one catalogue item id, not \"" + Printable(argument) + "\"");
        if (action.verb == Verb::PickColour && (action.words.size() != 1 || !Jov::IsHexColour(argument)))
            return fail("pick-colour needs a colour as six hex digits RRGGBB, not \"" + Printable(argument) + "\"");
        if (action.verb == Verb::OpenMap && argument != "first-garage" && argument != "free-drive")
            return fail("open-map needs first-garage or free-drive, not \"" + Printable(argument) + "\"");
        if (action.verb == Verb::TapMap && action.words.size() != 1)
            return fail("tap-map needs one map-world object name, not \"" + Printable(argument) + "\"");
        // More than two words are let through, since an option's text may itself contain blanks.
        if (action.verb == Verb::ChooseOption && action.words.size() < 2)
            return fail("choose-option needs a drop-down name and an option, not \"" + Printable(argument) + "\"");
        if (action.verb == Verb::Choose && action.words.size() != 1)
            return fail("choose needs one toggle name, not \"" + Printable(argument) + "\"");
        // The slider takes a float: a number beyond its range has no value there.
        if (action.verb == Verb::SetSlider &&
            (action.words.size() != 2 || !ParseNumber(action.words[1], action.seconds) ||
             std::fabs(action.seconds) > std::numeric_limits<float>::max()))
            return fail("set-slider needs a slider name and a number, not \"" + Printable(argument) + "\"");
        if (action.verb == Verb::AdAnswer && argument != "watch" && argument != "skip" && argument != "nofill")
            return fail("ad-answer needs watch, skip or nofill, not \"" + Printable(argument) + "\"");
        if (action.verb == Verb::WatchAd && action.words.size() != 1)
            return fail("watch-ad needs one placement name, not \"" + Printable(argument) + "\"");
        if (action.verb == Verb::Radio && argument != "play" && argument != "next")
            return fail("radio needs play or next, not \"" + Printable(argument) + "\"");
        if (action.verb == Verb::Cruise && argument != "on" && argument != "off")
            return fail("cruise needs on or off, not \"" + Printable(argument) + "\"");
        // The angle is stored in seconds, the action's shared number field. Both ends are allowed:
        // 270 passes, 270.5 does not. The message spells the limit out, so it changes together
        // with kWheelLimitDegrees.
        if (action.verb == Verb::Steer &&
            (!ParseNumber(argument, action.seconds) || std::fabs(action.seconds) > kWheelLimitDegrees))
            return fail("steer needs a wheel angle from -270 to 270 degrees, not \"" + Printable(argument) + "\"");
        // The parsed side is discarded; the call only proves that the word is one the lights code
        // knows.
        LightsReadout::SignalButton side{};
        if (action.verb == Verb::Signal && !LightsReadout::ParseSignalButton(argument, side))
            return fail("signal needs left, right or hazard, not \"" + Printable(argument) + "\"");
        if ((action.verb == Verb::RedLight || action.verb == Verb::SpeedTrap || action.verb == Verb::FerryBoard) &&
            action.words.size() != 1)
            return fail(std::string(word) + " needs one object or port name, not \"" + Printable(argument) + "\"");
        if ((action.verb == Verb::GetOption || action.verb == Verb::RunAction || action.verb == Verb::Raise) &&
            action.words.size() != 1)
            return fail(std::string(word) + " needs one name, not \"" + Printable(argument) + "\"");
        if (action.verb == Verb::SetOption) {
            if (action.words.size() < 2) return fail("set-option needs a name and a value, not \"" + Printable(argument) + "\"");
            // Cut from the argument and not joined from words, so blanks inside the value survive:
            // "Title  a  b" gives the value "a  b". The argument is already trimmed, so the name's
            // length is the offset where the rest begins.
            action.value = std::string(Trim(std::string_view(argument).substr(action.words[0].size())));
        }
        if (action.verb == Verb::FillVip && !ParseInt(argument, action.number))
            return fail("fill-vip needs a number of segments, not \"" + Printable(argument) + "\"");
        if (action.verb == Verb::Wait && !ParseSeconds(argument, action.seconds))
            return fail("wait needs a number of seconds, not \"" + Printable(argument) + "\"");
        // Relies on the check before it having filled in seconds. A separate test gives a too-long
        // wait its own message; exactly 86400 passes.
        if (action.verb == Verb::Wait && action.seconds > kLongestWaitSeconds)
            return fail("wait is at most a day (86400 seconds), not \"" + Printable(argument) + "\"");
        if (action.verb == Verb::EnterBirthDate && !ParseDate(argument, action))
            return fail("enter-birthdate needs a date as YYYY-MM-DD, not \"" + Printable(argument) + "\"");
        script.actions.push_back(std::move(action));
    }
    // Empty text, or text of comments alone, ends here as a valid script with no actions.
    return script;
}

// Failures to read and faults in the text both come back in Script::error, so a caller has one
// thing to test; only the latter carry a line number.
Script LoadScript(const std::filesystem::path& file) {
    const auto refused = [&file](const std::string& why) {
        Script script;
        script.error = "cannot read the script " + file.string() + ": " + why;
        return script;
    };
    // A folder opens as a stream on some systems and reads as empty: a script of no actions.
    std::error_code error;
    // The error_code overload does not throw. If the path cannot be examined it returns false, and
    // the open below reports the reason.
    if (std::filesystem::is_directory(file, error)) return refused(std::strerror(EISDIR));
    // Cleared so that a value left by an earlier call is not reported as the reason; if the open
    // sets none, ENOENT stands in.
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) return refused(std::strerror(errno != 0 ? errno : ENOENT));
    std::ostringstream text;
    // An empty file sets the fail state on text, not on in, so it goes on as an empty script.
    text << in.rdbuf();
    if (in.bad()) return refused(std::strerror(errno != 0 ? errno : EIO));
    return ParseScript(text.str());
}

}  // namespace content::play
