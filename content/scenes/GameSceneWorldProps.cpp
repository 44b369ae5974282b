/*
 * Sets up a corner of moving props, a drop area and a trailer spawn point under the world part,
 * and registers the assets that go with them. BuildGameSceneWorldProps places the objects;
 * RegisterWorldPropAssets supplies event icons, trailer templates, their data records and a table
 * of those records. The trailer assets refer to one another by path, so the paths must be spelled
 * alike wherever they are built.
 */
#include "content/scenes/GameSceneWorldProps.h"

#include <memory>
#include <string>

#include "content/scenes/SceneTriggers.h"
#include "engine/GameObject.h"
#include "engine/resources/BuiltIn.h"
#include "engine/resources/Template.h"
#include "engine/ui/Text.h"
#include "gameplay/CheckpointRotator.h"
#include "gameplay/DropArea.h"
#include "gameplay/EventIconSpawner.h"
#include "gameplay/HammerMover.h"
#include "gameplay/PlatformMover.h"
#include "gameplay/SpeedCameraKeeper.h"
#include "gameplay/TruckSpawnPoint.h"
#include "truck/TrailerData.h"
#include "truck/TrailerDataOnly.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;

// The position is in world space even though the object has a parent. That is why nested calls
// pass the full corner position again; with local positions the corner would be added once per
// level.
GameObject* At(const char* name, GameObject* parent, Vector3 position) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().setPosition(position);
    return object;
}

// An icon's label is a text the icon's keeper names.
GameObject* BuildIcon(const char* name) {
    // The speed camera keeper is added to the jump icon too, because it is the component that
    // holds the reference to the label.
    GameObject* icon = GameObject::Create(name);
    auto* label = GameObject::Create("Label", icon)->Add<engine::Text>();
    icon->Add<Jov::SpeedCameraKeeper>()->requiredSpeedText = label;
    return icon;
}

// A name added here gets a template, a data record and a table row, in this order. Trailer1
// becomes Trailers/Trailer1 and Trailers/Trailer1Data.
constexpr const char* kTrailerNames[] = {"Trailer1", "Trailer2"};

}  // namespace

void BuildGameSceneWorldProps(GameObject& part) {
    GameObject* props = At("WorldProps", &part, kWorldPropsCorner);
    GameObject* parkour = At("ParkourCorner", props, kWorldPropsCorner);
    auto* platform = At("MovingPlatform", parkour, kWorldPropsCorner + Vector3{0, 1, 0})->Add<Jov::PlatformMover>();
    platform->moveDistance = {0, 0, 12};
    platform->movingTime = 2;
    At("SwingingHammer", parkour, kWorldPropsCorner + Vector3{10, 4, 0})->Add<Jov::HammerMover>()->rotateZ = 60;
    At("CheckpointSign", parkour, kWorldPropsCorner + Vector3{0, 3, 30})->Add<Jov::CheckpointRotator>();

    // Set a little above the ground: it settles onto it once the world has streamed in.
    auto* drop = At("DropArea", props, kWorldPropsCorner + Vector3{0, 3, 60})->Add<Jov::DropArea>();
    // The arrow hangs 5 above the area as its child, so it comes down with it when the area
    // settles.
    GameObject* arrow = At("DropAreaArrow", &drop->gameObject(), kWorldPropsCorner + Vector3{0, 8, 60});
    arrow->SetActive(false);
    drop->dropAreaArrow = &arrow->transform();
    At("TrailerSpawnPoint", props, kWorldPropsCorner + Vector3{0, 0, 90})->Add<Jov::TruckSpawnPoint>();
}

void RegisterWorldPropAssets() {
    for (const char* icon : {Jov::EventIconSpawner::kSpeedCameraIcon, Jov::EventIconSpawner::kJumpXIcon})
        engine::BuiltIn::RegisterTemplate(std::string(Jov::EventIconSpawner::kFolder) + icon,
                                          [icon] { return BuildIcon(icon); });
    for (const char* name : kTrailerNames) {
        const std::string path = std::string("Trailers/") + name;
        engine::BuiltIn::RegisterTemplate(path, [name] { return GameObject::Create(name); });
        // The path is captured by value, since the string ends with this loop pass while the maker
        // can run later.
        engine::BuiltIn::Register<Jov::TrailerDataOnly>(path + "Data", [name, path] {
            auto data = std::make_unique<Jov::TrailerDataOnly>(std::string(name) + "Data");
            data->Trailer = engine::BuiltIn::Load(path);
            return data;
        });
    }
    engine::BuiltIn::Register<Jov::TrailerData>(kTrailerTable, [] {
        auto table = std::make_unique<Jov::TrailerData>("TrailerTable");
        for (const char* name : kTrailerNames) {
            Jov::TrailerData::ShortcutDataRecord2 entry;
            entry.m_Name = name;
            // Fetches the record by the key built in the loop above; if the two spellings drift
            // apart, the row no longer finds its record.
            entry.trailerDataOnly = engine::BuiltIn::Load<Jov::TrailerDataOnly>(std::string("Trailers/") + name + "Data");
            table->m_elementlist.push_back(std::move(entry));
        }
        return table;
    });
}

}  // namespace content
