#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class RectTransform;
class Scrollbar;
}  // namespace engine

namespace Jov {

class ProductItem;

// A list screen of the shop: one item per catalogue entry, made from the item template the first time and
// reused after, popping in one after another.
class ProductPanel : public JovPanel {
public:
    // Builds the list again from the catalogue.
    virtual void ShowProductPanel() = 0;

    // The template of one list item, and the rectangle that holds the items.
    engine::Ref<ProductItem> productItemTemplate;
    engine::Ref<engine::RectTransform> productContentParent;
    engine::Ref<engine::Scrollbar> scrollbar;
    // The pop-in: each item grows to scaleValue over scaleDuration, a short wait before each.
    float scaleValue = 1;
    float scaleDuration = 0.5f;
    static constexpr float kPopInDelaySeconds = 0.1f;
    // The item whose pop-in runs.
    std::size_t i = 0;

    // Abstract: only the fields, for the kinds' own copies.
    void CopyFieldsTo(engine::Component& copy, const engine::CopyMap& map) const override;

protected:
    // The items in the list, whatever their kind; the kinds keep their own typed list beside it.
    const std::vector<engine::Ref<ProductItem>>& Items() const { return _items; }

    // Every item shrunk and switched off, then one per entry: the k-th item reused or made, bound by
    // bind(item, entry) and switched on; the scrollbar to its start, the pop-in begun, and a frame later the
    // content moved to `contentAt`.
    template <class Item, class Entries, class Bind>
    void Rebuild(std::vector<engine::Ref<Item>>& items, const Entries& entries, engine::Vector2 contentAt, Bind bind) {
        HideAll();
        for (std::size_t k = 0; k < entries.size(); ++k) {
            if (k >= items.size()) {
                Item* made = MakeItem<Item>();
                if (!made) break;
                // A new item pops in like a reused one.
                made->gameObject().transform().setLocalScale({0, 0, 0});
                items.emplace_back(made);
                _items.emplace_back(made);
            }
            if (!items[k]) continue;
            bind(*items[k], entries[k]);
            items[k]->gameObject().SetActive(true);
        }
        StartPopIn(contentAt);
    }

private:
    template <class Item>
    Item* MakeItem() {
        engine::GameObject* made = MakeItemObject();
        return made ? made->Get<Item>() : nullptr;
    }
    // A copy of the item template under the content; none without either.
    engine::GameObject* MakeItemObject();
    void HideAll();
    void StartPopIn(engine::Vector2 contentAt);
    void ScaleAnimation();
    engine::Routine MoveContentNextFrame(engine::Vector2 contentAt);

    std::vector<engine::Ref<ProductItem>> _items;
    engine::RoutineHandle _moveContent;
};

}  // namespace Jov
