#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Jov {

// The parts of a finish banner, kept for the scene: its text, where the text slides from and to, the
// banner's final parent and two delays. No behaviour reads them.
class FinishedParentPanel : public engine::Component {
public:
    engine::Ref<engine::Text> finishText;
    engine::Ref<engine::RectTransform> finishedTextRect;
    engine::Ref<engine::RectTransform> finishedStartPosition;
    engine::Ref<engine::RectTransform> finishedEndPosition;
    float animationDelay = 2;
    float fadeDelay = 1;
    engine::Ref<engine::GameObject> finalParent;

    ENGINE_COPYABLE(engine::Component, finishText, finishedTextRect, finishedStartPosition, finishedEndPosition,
                    animationDelay, fadeDelay, finalParent);
};

}  // namespace Jov
