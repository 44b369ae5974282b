#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/ui/UiLayoutStamp.h"

namespace engine {

class GameObject;

// Fades and locks a part of the UI: everything at and below its object is drawn at its opacity, takes input
// only while it is interactable, and is hit by the pointer only while it blocks input. Groups nest: the
// opacities of the enclosing groups multiply and the switches must all be on, up to and including the first
// group that ignores its parents. A disabled group counts for nothing.
//
// The object's active flag is separate: a screen hidden by a group stays active and keeps listening.
class PanelGroup final : public Component {
public:
    PanelGroup() = default;

    float opacity() const { return opacity_; }
    // Clamped to 0..1; a NaN is ignored.
    void setOpacity(float opacity);
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    // The hit-testing switches mark the layout changed only when they change: screens switched off every frame
    // while hidden leave the event system's targets as they are.
    bool blocksInput() const { return blocksInput_; }
    void setBlocksInput(bool blocks) {
        if (blocksInput_ == blocks) return;
        blocksInput_ = blocks;
        UiLayoutStamp::Touch();
    }
    bool ignoreParents() const { return ignoreParents_; }
    void setIgnoreParents(bool ignore) {
        if (ignoreParents_ == ignore) return;
        ignoreParents_ = ignore;
        UiLayoutStamp::Touch();
    }

    void OnEnabled() override { UiLayoutStamp::Touch(); }
    void OnDisabled() override { UiLayoutStamp::Touch(); }

    // The combined values at this group's object.
    float EffectiveOpacity() const { return OpacityAt(gameObject()); }
    bool EffectivelyInteractable() const { return InteractableAt(gameObject()); }
    bool EffectivelyBlocksInput() const { return BlocksInputAt(gameObject()); }

    // The combined values of the groups at and above any object (1 and true where there are none).
    static float OpacityAt(const GameObject& object);
    static bool InteractableAt(const GameObject& object);
    static bool BlocksInputAt(const GameObject& object);

    ENGINE_COPYABLE(Component, opacity_, interactable_, blocksInput_, ignoreParents_);

private:
    float opacity_ = 1;
    bool interactable_ = true;
    bool blocksInput_ = true;
    bool ignoreParents_ = false;
};

}  // namespace engine
