#pragma once

#include <string>

namespace content::play {

// The developer's way to raise a bus event that nothing in the game raises yet (the tutorial stretches' show
// events, say): "UITutorial.ShowOpenShowroomPanel" names the group and the event as the registry lists them.
class RaiseCommand {
public:
    // Raises the argument-less event of that name and returns ""; else why not, and nothing is raised: a player
    // build, a name that is not <Group>.<Event>, a group or event the registry lacks, an event with arguments.
    static std::string Raise(const std::string& name);
};

}  // namespace content::play
