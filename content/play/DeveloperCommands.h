#pragma once

#include <string>
#include <vector>

namespace content::play {

// The debug console as the script runner reaches it, in developer builds: each command returns the line the
// player sees, the option's value read back ("Option TuningStance: 0.3"), the action run, or why the console
// refused (an unknown name, a read-only option, a value of the wrong kind, a player build), which changed
// nothing.
class DeveloperCommands {
public:
    static std::string GetOption(const std::string& name);
    static std::string SetOption(const std::string& name, const std::string& value);
    static std::string RunAction(const std::string& name);
    // The same, followed by the lines the action logged while it ran (the console shows the log beside it),
    // so a developer tool's output is read where the action was typed.
    static std::vector<std::string> RunActionShowingLog(const std::string& name);
};

}  // namespace content::play
