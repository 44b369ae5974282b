/*
 * Makes, hides and animates the items of a shop list. The header's Rebuild hides the old items,
 * binds and shows one per entry, then starts the pop-in here: a chain of tweens in which each
 * finished item starts the next, with i as the shared position.
 */
#include "liveops/ProductPanel.h"

#include "engine/Transform.h"
#include "engine/resources/BuiltIn.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "liveops/ProductItem.h"

namespace Jov {

void ProductPanel::CopyFieldsTo(engine::Component& engineCopy, const engine::CopyMap& engineCopyMap) const {
    ENGINE_DETAIL_COPY_FIELDS(ProductPanel, JovPanel, productItemTemplate, productContentParent, scrollbar, scaleValue,
                              scaleDuration)
}

engine::GameObject* ProductPanel::MakeItemObject() {
    if (!productItemTemplate || !productContentParent) return nullptr;
    return engine::BuiltIn::Instantiate(&productItemTemplate->gameObject(), &productContentParent->gameObject());
}

void ProductPanel::HideAll() {
    for (const auto& item : _items) {
        if (!item) continue;
        // A pop-in still running from the last build would otherwise grow an item of this one out of turn.
        engine::Tween::Kill(&item->transform());
        item->transform().setLocalScale({0, 0, 0});
        // Surplus items stay off: with 8 items made and 5 entries, the last 3 wait for a longer
        // list.
        item->gameObject().SetActive(false);
    }
}

void ProductPanel::StartPopIn(engine::Vector2 contentAt) {
    if (scrollbar) scrollbar->setValue(0);
    i = 0;
    ScaleAnimation();
    // A move still waiting from the previous build is stopped, so only the latest position is
    // applied.
    StopRoutine(_moveContent);
    _moveContent = StartRoutine(MoveContentNextFrame(contentAt));
}

void ProductPanel::ScaleAnimation() {
    // The chain covers hidden items too and ends when i reaches the item count.
    if (i >= _items.size()) return;
    const engine::Ref<ProductItem>& item = _items[i];
    // A missing item is stepped over, as no tween would ever complete to move the chain on.
    if (!item) {
        ++i;
        ScaleAnimation();
        return;
    }
    const engine::Ref<ProductPanel> self(this);
    // At the defaults each item takes 0.1 + 0.5 seconds, so the third begins to grow after 1.3
    // seconds.
    engine::Tween::Scale(&item->transform(), {scaleValue, scaleValue, scaleValue}, scaleDuration)
        .SetDelay(kPopInDelaySeconds)
        .OnComplete([self] {
            if (!self) return;
            ++self->i;
            self->ScaleAnimation();
        });
}

// The layout places the content once the rebuilt items have been laid out, a frame later.
engine::Routine ProductPanel::MoveContentNextFrame(engine::Vector2 contentAt) {
    co_await engine::Wait::NextFrame();
    if (productContentParent) productContentParent->setAnchorOffset(contentAt);
}

}  // namespace Jov
