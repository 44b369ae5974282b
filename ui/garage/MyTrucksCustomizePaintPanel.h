#pragma once

#include "engine/Component.h"

namespace Jov {

// The paint page of the customisation hub. For now it holds which part of the preview truck a picked colour
// goes to; the page's own lists and buttons come with the customisation screens.
class MyTrucksCustomizePaintPanel : public engine::Component {
public:
    enum class PaintMode : int { None = 0, FullBody = 1, Rim = 2, Caliper = 3, Hood = 4, Roof = 5, Vinyl = 6, Interior = 7, Led = 8 };

    PaintMode currentPaintMode = PaintMode::None;
};

}  // namespace Jov
