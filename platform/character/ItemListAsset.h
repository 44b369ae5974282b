#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "platform/character/ItemReference.h"

namespace platform::character {

// The items a character starts with, as content registers them.
class ItemListAsset : public engine::Object {
public:
    explicit ItemListAsset(std::string name = {}, std::vector<ItemReference> items = {})
        : engine::Object(std::move(name)), startItems(std::move(items)) {}

    std::vector<ItemReference> startItems;
};

}  // namespace platform::character
