#pragma once

#include <string>

namespace content::play {

// The reports no part of the game makes yet, as a developer build's script raises them: a truck at a traffic
// light's red trigger, a truck passing a speed-trap car, the truck boarding a port's ferry. Each returns why
// it raised nothing (an empty text when it did); a player build refuses them all.
class TrafficLawCommands {
public:
    static std::string RedLight(const std::string& light);
    static std::string SpeedTrap(const std::string& car);
    static std::string FerryBoard(const std::string& city);
};

}  // namespace content::play
