/*
 * Switches a city marker between its own mesh and its station look as fast travel is entered and
 * left, and answers the selection event for its own city by raising the event that selects the
 * city in the common UI.
 */
#include "ui/menu/FastTravelCityName.h"

#include "core/events/groups/GamePlay.h"
#include "core/events/groups/UICommon.h"
#include "core/events/groups/UIInitialize.h"
#include "engine/GameObject.h"
#include "engine/rendering/MeshRenderer.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(FastTravelCityName, engine::Component, cityType, tmpStationObjPassive, tmpStationObjActive,
                       available);

void FastTravelCityName::OnEnabled() {
    _hooks.Add(Events::GamePlay::FastTravelEntered, {this, &FastTravelCityName::OnFastTravelEntered});
    _hooks.Add(Events::GamePlay::FastTravelExit, {this, &FastTravelCityName::OnFastTravelExit});
    _hooks.Add(Events::UIInitialize::SelectFastTravel, {this, &FastTravelCityName::OnSelectFastTravel});
}

void FastTravelCityName::OnDisabled() {
    _hooks.RemoveAll();
}

void FastTravelCityName::SetOwnMesh(bool shown) {
    if (auto* mesh = gameObject().Get<engine::MeshRenderer>()) mesh->setEnabled(shown);
}

void FastTravelCityName::OnFastTravelEntered() {
    // Both station objects must be set. Otherwise nothing changes, so a marker without a station
    // look keeps its mesh instead of vanishing.
    if (!HasStationLook()) return;
    SetOwnMesh(false);
    tmpStationObjPassive->SetActive(true);
    // Entering shows the passive object alone; leaving hides both, whichever was on.
    tmpStationObjActive->SetActive(false);
}

void FastTravelCityName::OnFastTravelExit() {
    if (!HasStationLook()) return;
    SetOwnMesh(true);
    tmpStationObjPassive->SetActive(false);
    tmpStationObjActive->SetActive(false);
}

void FastTravelCityName::OnSelectFastTravel(CityType city, engine::Transform* marker) {
    // Each enabled marker hears the selection, so the comparison lets only those with the chosen
    // city pass it on.
    if (city == cityType) Events::UICommon::SelectFastTravelCity.Call(city, marker);
}

}  // namespace Jov
