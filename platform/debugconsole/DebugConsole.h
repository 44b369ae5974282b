#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/debugconsole/Option.h"
#include "platform/debugconsole/OptionContainer.h"

namespace platform::debugconsole {

// The in-game debug console, headless: the option containers and actions registered with it, for the whole
// process, read, written and run by name (the developer's command line, the script runner and tests all go
// through here). Main thread only, like the screen it stands for.
class DebugConsole {
public:
    static void AddOptionContainer(std::shared_ptr<OptionContainer> container);
    static void RemoveOptionContainer(const OptionContainer& container);
    // An action of a name already held replaces it.
    static void AddAction(Action action);
    static void RemoveAction(std::string_view name);

    // Every option of every container, containers in the order registered.
    static std::vector<const Option*> Options();
    static std::vector<const Action*> Actions();
    static const Option* FindOption(std::string_view name);
    static const Action* FindAction(std::string_view name);

    // What a read or write came to: why it was refused (nothing changed then), or the value read back.
    struct Reply {
        std::string refusal;
        OptionValue value;
        bool Ok() const { return refusal.empty(); }
    };
    static Reply Read(std::string_view name);
    // Refused for an unknown name, a read-only option and a value not of the option's kind.
    static Reply Write(std::string_view name, const OptionValue& value);
    // The same with the value as typed: on/off (or true/false) for on/off, a finite number for a number.
    static Reply WriteText(std::string_view name, std::string_view text);
    // "" once the action has run, else why it could not.
    static std::string Run(std::string_view name);

    // A value as the console shows it: "nothing", the text, "on"/"off", the shortest form of the number.
    static std::string Text(const OptionValue& value);
    // The value of `kind` that `text` spells, or none.
    static std::optional<OptionValue> Parse(OptionKind kind, std::string_view text);
};

}  // namespace platform::debugconsole
