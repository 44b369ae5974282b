/*
 * Turns map activity into script lines from two kinds of source. Picks are filtered out of the
 * game's log as they are written, while the city pop-up and the drawn route are polled on each
 * call and compared with what the previous call saw. Picks come first in the result, then the
 * pop-up, then the route.
 */
#include "content/play/MapPickReadout.h"

#include <string_view>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/math/Vector3.h"
#include "engine/ui/PanelGroup.h"
#include "gameplay/NavigationManager.h"
#include "models/json/ModelEnum.h"
#include "ui/menu/FreeDriveFastTravelPanelGarage.h"

namespace content::play {

namespace {

// The trailing three characters, " : ", are cut off again when the line is printed, so a new
// prefix must end the same way.
constexpr std::string_view kPicks[] = {"CityName : ", "FreeTravelName : "};
// The pro pack's sign on the menu's map, printed "Map pick: ProPack".
constexpr std::string_view kProPackPick = "HitData:Get Pro Button";

}  // namespace

MapPickReadout::MapPickReadout()
    : _picks([](const std::string& line) {
          for (std::string_view pick : kPicks)
              if (line.starts_with(pick)) return true;
          return line == kProPackPick;
      }) {}

std::vector<std::string> MapPickReadout::TakeLines() {
    std::vector<std::string> lines;
    for (const std::string& line : _picks.Take()) {
        if (line == kProPackPick) lines.emplace_back("Map pick: ProPack");
        // For "CityName : Oslo" the prefix without its last three characters is "CityName" and the
        // rest is "Oslo", giving "Map pick: CityName Oslo".
        for (std::string_view pick : kPicks)
            if (line.starts_with(pick))
                lines.push_back("Map pick: " + std::string(pick.substr(0, pick.size() - 3)) + " " + line.substr(pick.size()));
    }
    const auto* popUp = engine::World::FindFirst<Jov::FreeDriveFastTravelPanelGarage>();
    const auto* group = popUp ? popUp->gameObject().Get<engine::PanelGroup>() : nullptr;
    const bool shown = group && popUp->gameObject().activeInHierarchy() && group->opacity() > 0;
    // Printed on the change from hidden to shown, so a pop-up that stays open is not repeated,
    // even if its city changes.
    if (shown && !_popUpShown)
        lines.push_back("City pop-up: " +
                        std::string(MAVO3::Server::Domain::Models::ModelEnum::Name(popUp->freeTravelCity)));
    _popUpShown = shown;

    // A route is drawn into the line all at once, so a line holding a new count of points is a new route.
    const Jov::NavigationManager* navigation = Jov::NavigationManager::Instance.get();
    const std::size_t drawn =
        navigation && navigation->lineRenderer ? static_cast<std::size_t>(navigation->lineRenderer->positionCount()) : 0;
    if (drawn > 0 && drawn != _routeShown) {
        float length = 0;
        const std::vector<engine::Vector3>& points = navigation->lineRendererPathList;
        // Sums the straight pieces between neighbouring points; fewer than two points give 0.
        // Adding 0.5 before the cast rounds, so 1234.6 prints as 1235.
        for (std::size_t i = 1; i < points.size(); ++i) length += engine::Vector3::Distance(points[i - 1], points[i]);
        lines.push_back("Route drawn: " + std::to_string(drawn) + " points, " +
                        std::to_string(static_cast<long long>(length + 0.5f)) + " m");
    }
    // Stored even when it is 0, so a cleared line followed by a route with the same number of
    // points is printed again.
    _routeShown = drawn;
    return lines;
}

}  // namespace content::play
