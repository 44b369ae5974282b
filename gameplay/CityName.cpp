/*
 * Swaps a city's two station markers whenever a first garage is picked. The hook lives only
 * between enabling and disabling, so a pick made while disabled leaves the markers as they were.
 */
#include "gameplay/CityName.h"

#include "core/events/groups/UIInitialize.h"
#include "engine/GameObject.h"

namespace Jov {

void CityName::OnStarted() { ShowActive(false); }

void CityName::OnEnabled() { _hooks.Add(Events::UIInitialize::SelectFirstGarage, {this, &CityName::OnSelectFirstGarage}); }

void CityName::OnDisabled() { _hooks.RemoveAll(); }

void CityName::OnSelectFirstGarage(CityType city) { ShowActive(city == cityType); }

void CityName::ShowActive(bool active) {
    if (!tmpStationObjPassive || !tmpStationObjActive) return;
    tmpStationObjActive->SetActive(active);
    tmpStationObjPassive->SetActive(!active);
}

}  // namespace Jov
