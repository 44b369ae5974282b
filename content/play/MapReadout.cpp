/*
 * Polls the map's camera mode and prints it when it differs from the last one seen.
 */
#include "content/play/MapReadout.h"

#include "engine/World.h"
#include "ui/gameplay/MapPanel.h"

namespace content::play {

namespace {

std::string ModeName(Jov::JovMiniMapCameraType mode) {
    switch (mode) {
        case Jov::JovMiniMapCameraType::None: return "";
        case Jov::JovMiniMapCameraType::MiniMapMenu: return "MiniMapMenu";
        case Jov::JovMiniMapCameraType::MiniMapGamePlay: return "MiniMapGamePlay";
        case Jov::JovMiniMapCameraType::MiniMapOrthographic: return "MiniMapOrthographic";
        case Jov::JovMiniMapCameraType::MiniMapPerspective: return "MiniMapPerspective";
    }
    return "";
}

}  // namespace

std::vector<std::string> MapReadout::TakeLines() {
    // The mode is a static of the panel class and does not depend on a panel being there, so the
    // scene is asked first.
    const bool mapInScene = engine::World::FindFirst<Jov::MapPanel>() != nullptr;
    const std::string mode = mapInScene ? ModeName(Jov::MapPanel::jovMiniMapCameraType) : std::string{};
    if (mode == _shown) return {};
    // Stored before the empty check, so the same mode prints again after the map has been away.
    _shown = mode;
    if (mode.empty()) return {};
    return {"Map: " + mode};
}

}  // namespace content::play
