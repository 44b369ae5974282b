/*
 * Builds one text from the minimap frame's widgets and prints it when it differs from the previous
 * call's text.
 */
#include "content/play/MiniMapReadout.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/gameplay/MiniMapPanel.h"

namespace content::play {

namespace {

std::string MiniMapLine(const Jov::MiniMapPanel& frame) {
    const float temperature = frame.temperatureImage ? frame.temperatureImage->fill() : 0;
    const engine::Sprite* icon = frame.weatherImage ? frame.weatherImage->sprite() : nullptr;
    std::string distance = "hidden";
    // The distance counts as hidden unless its parent is active and both texts exist. A missing
    // temperature image reads as 0.0, and a missing icon as "none".
    if (frame.kmParent && frame.kmParent->activeInHierarchy() && frame.kmValueText && frame.kmText)
        distance = frame.kmValueText->text() + " " + frame.kmText->text();
    return fmt::format("Minimap: temperature {:.1f}, weather {}, distance {}", temperature,
                       icon ? icon->name() : std::string("none"), distance);
}

}  // namespace

std::vector<std::string> MiniMapReadout::TakeLines() {
    const Jov::MiniMapPanel* frame = engine::World::FindFirst<Jov::MiniMapPanel>();
    const std::string shown = frame ? MiniMapLine(*frame) : std::string{};
    if (shown == _shown) return {};
    // Remembering the empty text as well makes the same values print again when the frame returns
    // to the scene.
    _shown = shown;
    if (shown.empty()) return {};
    return {shown};
}

}  // namespace content::play
