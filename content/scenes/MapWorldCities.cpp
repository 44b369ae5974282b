/*
 * Turns the seed's cities into objects on a map world. ForEachCity walks the seed and hands each
 * builder the city's type, its enum name and its scaled map point. The menu builder makes a label
 * to tap plus a separate marker pair, while the first-garage builder makes the marker pair itself
 * the thing to tap.
 */
#include "content/scenes/MapWorldCities.h"

#include <string>

#include "content/PhysicsLayers.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/GameSceneMap.h"
#include "content/scenes/TravelScreens.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "gameplay/CityName.h"
#include "gameplay/MissionReferanceHelper.h"
#include "models/json/ModelEnum.h"

namespace content {

namespace {

namespace M = MAVO3::Server::Domain::Models;
using engine::GameObject;

// Wide enough for a finger, narrower than the 14 units between two map parts.
constexpr engine::Vector3 kPickSize{10, 2, 10};

engine::Vector3 MapWorldPoint(engine::Vector2Int mapPart) {
    const engine::Vector3 world = Jov::MissionReferanceHelper::MapPartToWorld({}, mapPart);
    // Scaling comes before the offset, so the offset is in map-world units and is not scaled
    // itself.
    return world * kMapWorldScale + kMapWorldOffset;
}


GameObject* StationMarkers(GameObject* parent, const std::string& name, M::CityType city, engine::Vector3 at) {
    GameObject* object = GameObject::Create(name, parent);
    // Kept off while the CityName is filled in, so it goes active with its city and both station
    // objects already set.
    object->SetActive(false);
    object->transform().setPosition(at);
    auto* marker = object->Add<Jov::CityName>();
    marker->cityType = city;
    marker->tmpStationObjPassive = GameObject::Create("StationPassive", object);
    marker->tmpStationObjActive = GameObject::Create("StationActive", object);
    object->SetActive(true);
    return object;
}

template <class Each>
void ForEachCity(Each each) {
    for (const Jov::CityReference& city : SeedCities())
        each(city.cityType, std::string(M::ModelEnum::Name(city.cityType)), MapWorldPoint(city.mapPart));
}

}  // namespace

void MakeMapPickable(GameObject& object) {
    object.setLayer(kMapWorldLayer);
    object.Add<engine::BoxCollider>()->size = kPickSize;
}

void BuildMenuMapCities(GameObject& mapWorld) {
    ForEachCity([&mapWorld](M::CityType city, const std::string& name, engine::Vector3 at) {
        BuildFastTravelCityMarker(&mapWorld, name.c_str(), city, at);
        // The label is found again by the city's name, so it must carry exactly that name; without
        // a match nothing becomes pickable.
        if (GameObject* label = mapWorld.ChildNamed(name)) MakeMapPickable(*label);
        // The pair sits at z -10 / 2 - 1 = -6 from the label, one unit past the edge of the pick
        // box.
        StationMarkers(&mapWorld, name + "Station", city, at + engine::Vector3{0, 0, -kPickSize.z / 2 - 1});
    });
}

void BuildFirstGarageMapCities(GameObject& mapWorld) {
    ForEachCity([&mapWorld](M::CityType city, const std::string& name, engine::Vector3 at) {
        MakeMapPickable(*StationMarkers(&mapWorld, name, city, at));
    });
}

}  // namespace content
