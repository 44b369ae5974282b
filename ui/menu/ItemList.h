#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/resources/BuiltIn.h"
#include "engine/ui/Button.h"

namespace Jov {

// The rows of a list screen: made from a template under a container on first need and reused on later builds,
// the surplus hidden.
class ItemList {
public:
    ItemList() = delete;

    template <class Item>
    static void HideAll(const std::vector<engine::Ref<Item>>& list) {
        for (const auto& item : list)
            if (item) item->gameObject().SetActive(false);
    }

    // Row j, made from the template when the list is shorter; none without a template.
    template <class Item>
    static Item* At(std::vector<engine::Ref<Item>>& list, std::size_t j, const engine::Ref<Item>& source,
                    const engine::Ref<engine::Transform>& parent) {
        if (j >= list.size()) {
            if (!source) return nullptr;
            engine::GameObject* made =
                engine::BuiltIn::Instantiate(&source->gameObject(), parent ? &parent->gameObject() : nullptr);
            list.emplace_back(made->Get<Item>());
        }
        return list[j].get();
    }

    // Taps the select button of the shown row offering that item, as a finger would; false when no shown row
    // offers it or its button does not take the tap.
    template <class Item>
    static bool Pick(const std::vector<engine::Ref<Item>>& list, const std::string& itemId) {
        for (const auto& item : list) {
            if (!item || item->ItemId != itemId || !item->gameObject().activeSelf()) continue;
            if (!item->selectButton || !item->selectButton->interactable()) return false;
            item->selectButton->Fire();
            return true;
        }
        return false;
    }
};

}  // namespace Jov
