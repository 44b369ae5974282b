#pragma once

#include <string>
#include <vector>

#include "platform/backend/service/seed/SeedContent.h"

// Parts of the seed checks that the loader runs on their own.
namespace platform::backend::service {

// Each title-data text must be a JSON object.
std::vector<std::string> CheckTitleDataTexts(const SeedContent& seed);

// What the game needs from the shipped seed beyond its consistency: every store and title-data key it reads at
// start-up, the starter truck first among the European trucks of the truck store and priced in cash, and every
// factory part sold in its store. Content built in code for one test need not have all of it.
std::vector<std::string> CheckShippedLayout(const SeedContent& seed);

}  // namespace platform::backend::service
