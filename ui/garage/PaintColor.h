#pragma once

#include <string>

#include "engine/math/Color.h"

namespace Jov {

// The paint page's preview of a custom paint: the colours of body, hood and roof and their softness texts
// (decimals as the page shows them). The cart stores them with a catalogue paint bought in these colours.
struct PaintColor {
    engine::Color FullBodyColor = engine::Color::white();
    engine::Color HoodColor = engine::Color::white();
    engine::Color RoofColor = engine::Color::white();
    std::string BodySoftness = "0";
    std::string HoodSoftness = "0";
    std::string RoofSoftness = "0";
};

}  // namespace Jov
