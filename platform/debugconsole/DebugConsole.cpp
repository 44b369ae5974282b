/*
 * Keeps one process-wide registry of option containers and actions, and serves lookups, reads,
 * writes and runs by name. Typed input flows from WriteText through Parse to Write, which checks
 * the kind, calls the option's setter and then goes through Read, so the reply shows what the
 * option reports after the setter, not what was asked for. Refusals come back as text instead of
 * exceptions. Nothing here locks, so calls must stay on one thread.
 */
#include "platform/debugconsole/DebugConsole.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>
#include <utility>

namespace platform::debugconsole {

namespace {

struct Registry {
    std::vector<std::shared_ptr<OptionContainer>> containers;
    // Held by pointer so that a found action stays put while others are added.
    std::vector<std::unique_ptr<Action>> actions;
};

// The registry is built on first use, so code that registers during static initialisation finds it
// ready.
Registry& State() {
    static Registry registry;
    return registry;
}

bool SameWord(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values other than EOF, so each char is made
               // unsigned first.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A value holding nothing matches no kind, so Write refuses it even for a text option, although
// Read may return one.
bool HoldsKind(OptionKind kind, const OptionValue& value) {
    switch (kind) {
        case OptionKind::Text: return std::holds_alternative<std::string>(value);
        case OptionKind::OnOff: return std::holds_alternative<bool>(value);
        case OptionKind::Number: return std::holds_alternative<float>(value);
    }
    return false;
}

const char* KindWanted(OptionKind kind) {
    switch (kind) {
        case OptionKind::Text: return "a text";
        case OptionKind::OnOff: return "on or off";
        case OptionKind::Number: return "a number";
    }
    return "";
}

std::string Unknown(std::string_view name) { return "no option named \"" + std::string(name) + "\""; }

}  // namespace

std::string Option::DisplayName() const {
    const auto found = Find<DisplayNameAnnotation>();
    return found ? found->displayName : name;
}

std::string Option::Category() const {
    const auto found = Find<CategoryAnnotation>();
    return found ? found->category : kDefaultCategory;
}

std::string Option::Description() const {
    const auto found = Find<DescriptionAnnotation>();
    return found ? found->description : std::string();
}

// A null container is ignored, and so is one already held, whose options would otherwise be listed
// twice.
void DebugConsole::AddOptionContainer(std::shared_ptr<OptionContainer> container) {
    if (!container) return;
    auto& containers = State().containers;
    if (std::find(containers.begin(), containers.end(), container) == containers.end())
        containers.push_back(std::move(container));
}

// Matches by address, not by content. The registry's share of ownership ends here; if it was the
// last, the container is destroyed along with the options that earlier lookups pointed to.
void DebugConsole::RemoveOptionContainer(const OptionContainer& container) {
    std::erase_if(State().containers, [&container](const auto& held) { return held.get() == &container; });
}

void DebugConsole::AddAction(Action action) {
    // Removing first keeps names unique. A replaced action moves to the end of the list, and
    // pointers to the old one become invalid.
    RemoveAction(action.name);
    State().actions.push_back(std::make_unique<Action>(std::move(action)));
}

void DebugConsole::RemoveAction(std::string_view name) {
    std::erase_if(State().actions, [name](const auto& held) { return held->name == name; });
}

// The pointers lead into the containers' own vectors, so they hold only until a container is
// destroyed or adds an option; fetch them afresh instead of storing them.
std::vector<const Option*> DebugConsole::Options() {
    std::vector<const Option*> options;
    for (const auto& container : State().containers)
        for (const Option& option : container->Options()) options.push_back(&option);
    return options;
}

std::vector<const Action*> DebugConsole::Actions() {
    std::vector<const Action*> actions;
    for (const auto& action : State().actions) actions.push_back(action.get());
    return actions;
}

// Names match exactly, case included. When two containers share a name, the one registered first
// answers and hides the other.
const Option* DebugConsole::FindOption(std::string_view name) {
    for (const auto& container : State().containers)
        if (const Option* option = container->FindOption(name)) return option;
    return nullptr;
}

const Action* DebugConsole::FindAction(std::string_view name) {
    for (const auto& action : State().actions)
        if (action->name == name) return action.get();
    return nullptr;
}

DebugConsole::Reply DebugConsole::Read(std::string_view name) {
    const Option* option = FindOption(name);
    if (!option) return {Unknown(name), {}};
    // An option without a getter still gives a successful reply, with nothing as its value.
    return {"", option->get ? option->get() : OptionValue{}};
}

DebugConsole::Reply DebugConsole::Write(std::string_view name, const OptionValue& value) {
    const Option* option = FindOption(name);
    if (!option) return {Unknown(name), {}};
    if (option->ReadOnly()) return {std::string(name) + " is read-only", {}};
    if (!HoldsKind(option->kind, value))
        return {std::string(name) + " takes " + KindWanted(option->kind) + ", not " + Text(value), {}};
    option->set(value);
    return Read(name);
}

DebugConsole::Reply DebugConsole::WriteText(std::string_view name, std::string_view text) {
    const Option* option = FindOption(name);
    if (!option) return {Unknown(name), {}};
    if (option->ReadOnly()) return {std::string(name) + " is read-only", {}};
    // The option's kind decides how the text is read: "on" becomes true for an on/off option,
    // stays a text for a text option and is refused for a number.
    const std::optional<OptionValue> value = Parse(option->kind, text);
    if (!value) return {std::string(name) + " takes " + KindWanted(option->kind) + ", not \"" + std::string(text) + "\"", {}};
    return Write(name, *value);
}

std::string DebugConsole::Run(std::string_view name) {
    const Action* action = FindAction(name);
    if (!action) return "no action named \"" + std::string(name) + "\"";
    // A copy, so an action that changes the console's list still finishes.
    const std::function<void()> run = action->run;
    // An action without a function counts as run and also returns "".
    if (run) run();
    return "";
}

std::string DebugConsole::Text(const OptionValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return "\"" + *text + "\"";
    if (const auto* on = std::get_if<bool>(&value)) return *on ? "on" : "off";
    if (const auto* number = std::get_if<float>(&value)) {
        // The shortest form of any float fits in 32 characters, so the conversion cannot run out
        // of room.
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, *number);
        return std::string(buffer, result.ptr);
    }
    return "nothing";
}

std::optional<OptionValue> DebugConsole::Parse(OptionKind kind, std::string_view text) {
    switch (kind) {
        // Taken literally: an empty text is a valid value, and quotes typed around a text become
        // part of it, although Text adds a pair when showing one.
        case OptionKind::Text: return OptionValue{std::string(text)};
        case OptionKind::OnOff:
            if (SameWord(text, "on") || SameWord(text, "true")) return OptionValue{true};
            if (SameWord(text, "off") || SameWord(text, "false")) return OptionValue{false};
            return std::nullopt;
        case OptionKind::Number: {
            float number = 0;
            const char* end = text.data() + text.size();
            // from_chars ignores the locale and skips no spaces: "0.5" is read, "0.5 " leaves ptr
            // short of the end, "+0.5" fails at the sign and "1e99" is out of a float's range.
            const auto [ptr, error] = std::from_chars(text.data(), end, number);
            // A suspension or camber of infinity or NaN is no setting; a partly read text is a typing slip.
            if (error != std::errc() || ptr != end || !std::isfinite(number)) return std::nullopt;
            return OptionValue{number};
        }
    }
    return std::nullopt;
}

}  // namespace platform::debugconsole
