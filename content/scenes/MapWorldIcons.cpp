/*
 * Hands the scene's icon and label references over to the lists that MapPanel shares. While the
 * component is enabled it listens for SceneGridCurrentActivated, and Register then merges each
 * kind into its own list.
 */
#include "content/scenes/MapWorldIcons.h"

#include <algorithm>

#include "core/events/groups/JovScene.h"
#include "ui/gameplay/MapPanel.h"

namespace content {

namespace {

// Skips null references and checks against the registry as it grows, so repeats within the entries
// drop out too: {A} merged with {A, null, B, B} gives {A, B}.
template <class T>
void AddOnce(std::vector<engine::Ref<T>>& registry, const std::vector<engine::Ref<T>>& entries) {
    for (const engine::Ref<T>& entry : entries)
        if (entry && std::find(registry.begin(), registry.end(), entry) == registry.end()) registry.push_back(entry);
}

}  // namespace

void MapWorldIcons::OnEnabled() { _hooks.Add(Jov::Events::JovScene::SceneGridCurrentActivated, {this, &MapWorldIcons::Register}); }

// Only the listening ends here; entries already registered stay in the lists.
void MapWorldIcons::OnDisabled() { _hooks.RemoveAll(); }

void MapWorldIcons::Register() {
    using Jov::MapPanel;
    AddOnce(MapPanel::fuelObjList, fuel);
    AddOnce(MapPanel::stationObjList, station);
    AddOnce(MapPanel::restObjList, rest);
    AddOnce(MapPanel::foodObjList, food);
    AddOnce(MapPanel::toiletObjList, toilet);
    AddOnce(MapPanel::washObjList, wash);
    AddOnce(MapPanel::hichikingObjList, hitchhiking);
    AddOnce(MapPanel::portObjList, port);
    AddOnce(MapPanel::cityNameList, cityNames);
    AddOnce(MapPanel::villageNameList, villageNames);
}

}  // namespace content
