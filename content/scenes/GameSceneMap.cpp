/*
 * Builds the game scene's full map in two halves: a hidden screen on the canvas with the map panel
 * and its buttons, and a separate scene root that holds the markers, road layers, icons and
 * labels. The panel ties the two together: the helpers read its grid to place things and store
 * most of the objects they make in its fields. One conversion from city to map coordinates serves
 * the icons, the name labels and the Berlin marker. The registration function names the materials
 * and the texture that the builders load by the same path constants.
 */
#include "content/scenes/GameSceneMap.h"

#include <memory>
#include <tuple>
#include <vector>

#include "content/scenes/MapWorldIcons.h"
#include "content/scenes/MenuWidgets.h"
#include "content/scenes/TravelScreens.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/TextMesh.h"
#include "engine/resources/BuiltIn.h"
#include "engine/resources/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/gameplay/MapItemComponent.h"
#include "ui/gameplay/MapPanel.h"
#include "ui/gameplay/MapScrollAndPinch.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;
using menu_widgets::Part;

// Where a point of the first grid cell lies in the map world.
Vector3 MapPosition(const Jov::MapPanel& panel, float worldX, float worldZ) {
    // The cell's own offset is added before scaling, because it is in city units like the point.
    // With an offset of zero, the point (0, 400) becomes x = -2000 and z = 400 * 0.001 - 1500 =
    // -1499.6. The height is the same for every point.
    const Vector3 cell = panel.PartOffset({0, 0});
    return {(cell.x + worldX) * kMapWorldScale + kMapWorldOffset.x, kMapWorldOffset.y, (cell.z + worldZ) * kMapWorldScale + kMapWorldOffset.z};
}

// Gives the button no click listener; the caller stores the returned pointer in the panel instead.
engine::Button* MapButton(const char* name, GameObject* screen, engine::Vector2 offset) {
    GameObject* control = GameObject::Create(name, screen);
    auto* rect = control->Add<engine::RectTransform>();
    rect->setAnchorOffset(offset);
    rect->setSize({240, 100});
    control->Add<engine::Image>();
    return control->Add<engine::Button>();
}

void BuildMapScreen(Jov::MapPanel& panel, GameObject* screen) {
    panel.continueButton = MapButton("ContinueButton", screen, {760, -440});
    panel.ortoButton = MapButton("OrtoButton", screen, {760, 440});
    // Shares its place with the orto button, so one of the two has to be inactive at a time; the
    // map starts with the orto button showing.
    panel.persButton = MapButton("PersButton", screen, {760, 440});
    panel.persButton->gameObject().SetActive(false);
    panel.exploredRatioText = Part<engine::Text>(screen, "ExploredRatioText");
}

// Markers start inactive, so nothing shows at the world's origin before a marker has been given a
// position.
GameObject* Marker(GameObject* world, const char* name) {
    GameObject* marker = GameObject::Create(name, world);
    marker->SetActive(false);
    return marker;
}

void BuildMarkers(Jov::MapPanel& panel, GameObject* world) {
    panel.truckObj = Marker(world, "TruckMarker");
    panel.trailerObj = Marker(world, "TrailerMarker");
    panel.dropoffObj = Marker(world, "DropOffMarker");
    panel.pathStartObj = Marker(world, "PathStartMarker");
    panel.pathFinishObj = Marker(world, "PathFinishMarker");
    GameObject* player = Marker(world, "PlayerMarker");
    // This is a static member, so it belongs to the class and not to this panel: building another
    // map replaces the player marker for every panel.
    Jov::MapPanel::tmpCharacterOBj = player;
    panel.characterMatMinimap = engine::BuiltIn::Load<engine::Material>(kMapPlayerMaterial);
    panel.roadMaterial = engine::BuiltIn::Load<engine::Material>(kMapRoadMaterial);
    panel.minimapFarRoadObj = GameObject::Create("FarRoads", world);
    panel.minimapNearRoadObj = GameObject::Create("NearRoads", world);
    // Only the far road layer is active at first; the near one is made beside it and waits.
    panel.minimapNearRoadObj->SetActive(false);
    GameObject* background = GameObject::Create("FullMapBackground", world);
    background->SetActive(false);
    panel.minimapBackgroundObjects.push_back(background);
    // The lock areas and the Berlin marker are children of this inactive object, so switching it
    // on or off shows or hides the whole fast-travel layer at once.
    GameObject* fastTravel = GameObject::Create("FastTravelIcons", world);
    fastTravel->SetActive(false);
    panel.fastTravelObjParent = fastTravel;
    panel.europeLockArea = GameObject::Create("EuropeLockArea", fastTravel);
    panel.northAmericaLockArea = GameObject::Create("NorthAmericaLockArea", fastTravel);
    panel.middleEastLockArea = GameObject::Create("MiddleEastLockArea", fastTravel);
    // The point (0, 400) is also where BuildIcons puts the Berlin label; move both together.
    BuildFastTravelCityMarker(fastTravel, "BerlinFastTravel", MAVO3::Server::Domain::Models::CityType::Berlin,
                              MapPosition(panel, 0, 400));
}

// The city's services where the world part has them along the road, and its name over the city.
void BuildIcons(const Jov::MapPanel& panel, GameObject* world) {
    auto* icons = world->Add<MapWorldIcons>();
    struct Row {
        const char* name;
        // Points to the list in MapWorldIcons that the row's icon joins, so a new kind of service
        // needs only a new row in the table.
        std::vector<engine::Ref<GameObject>> MapWorldIcons::* kind;
        float x, z;
    };
    static constexpr Row kRows[] = {
        {"FuelIcon", &MapWorldIcons::fuel, 10, 150},     {"StationIcon", &MapWorldIcons::station, -20, 60},
        {"RestIcon", &MapWorldIcons::rest, 30, 300},     {"FoodIcon", &MapWorldIcons::food, -30, 320},
        {"ToiletIcon", &MapWorldIcons::toilet, 20, 340}, {"WashIcon", &MapWorldIcons::wash, -10, 180},
        {"HitchhikingIcon", &MapWorldIcons::hitchhiking, 0, 420}, {"PortIcon", &MapWorldIcons::port, 400, 0},
    };
    for (const Row& row : kRows) {
        GameObject* icon = GameObject::Create(row.name, world);
        // Rows hold city units, and the conversion happens here. With a cell offset of zero, the
        // port at (400, 0) lands at x = -1999.6, z = -1500.
        icon->transform().setPosition(MapPosition(panel, row.x, row.z));
        icon->Add<Jov::MapItemComponent>()->_imgMapTexture = engine::BuiltIn::Load<engine::Texture>(kMapIconTexture);
        (icons->*row.kind).push_back(icon);
    }
    // The flag picks both the text and the list: true gives "Berlin" among the city names, false
    // gives "Dresden" among the village names.
    for (const auto& [name, x, z, city] : {std::tuple{"CityName", 0.f, 400.f, true},
                                           std::tuple{"VillageName", -400.f, -400.f, false}}) {
        auto* label = Part<engine::TextMesh>(world, name);
        label->text = city ? "Berlin" : "Dresden";
        label->transform().setPosition(MapPosition(panel, x, z));
        (city ? icons->cityNames : icons->villageNames).push_back(label);
    }
}

// The map's look by the map camera's height: markers and labels grow as it rises, the route widens.
void SetLook(Jov::MapPanel& panel) {
    // Each curve runs in a straight line from its value at height 0 to its value at height 1000.
    // Here 0.5 rises to 20, so a height of 500 gives 10.25.
    panel._animationCurve = engine::Curve::Linear(0, 0.5f, 1000, 20);
    panel._animationCurvePlayer = engine::Curve::Linear(0, 0.5f, 1000, 20);
    panel._animationCurveCityName = engine::Curve::Linear(0, 0.2f, 1000, 10);
    // Both ends are half those of the city names, so a village name stays at half the size at
    // every height: 2.55 against 5.1 at 500.
    panel._animationCurveVillageCityName = engine::Curve::Linear(0, 0.1f, 1000, 5);
    panel._curveLineRenderer = engine::Curve::Linear(0, 0.15f, 1000, 5);
    panel.mission_LinerendererRoad = engine::Color{0.2f, 0.6f, 1, 1};
    panel.mission_LinerendererRoad_Minimap = engine::Color{1, 0.8f, 0.1f, 1};
    panel.zoomMultiplierMinimap = 2;
    panel.zoomMultiplierCityNameMinimap = 0.5f;
    panel.zoomMultiplierVillageNameMinimap = 0.3f;
}

}  // namespace

// The panel has to exist before the world is filled, since the markers and icons ask it for the
// grid offset. The world is a root of the scene and not a child of the canvas, so hiding the
// screen does not switch the world off.
Jov::MapPanel* BuildGameSceneMap(engine::Scene& scene, GameObject* canvas) {
    GameObject* screen = menu_widgets::HiddenScreen("MapPanelCanvas", canvas);
    auto* panel = screen->Add<Jov::MapPanel>();
    panel->canvasGroup = screen->Get<engine::PanelGroup>();
    BuildMapScreen(*panel, screen);
    GameObject* world = scene.CreateRoot("MapWorld");
    panel->minimapWorldObj = world;
    AddMapTouchControl(*world);
    BuildMarkers(*panel, world);
    BuildIcons(*panel, world);
    SetLook(*panel);
    return panel;
}

void AddMapTouchControl(GameObject& mapWorld) { mapWorld.Add<Jov::MapScrollAndPinch>(); }

void RegisterMapAssets() {
    engine::BuiltIn::Register<engine::Material>(kMapRoadMaterial, [] { return std::make_unique<engine::Material>("MapRoad"); });
    engine::BuiltIn::Register<engine::Material>(kMapPlayerMaterial,
                                                [] { return std::make_unique<engine::Material>("MapPlayerMarker"); });
    engine::BuiltIn::Register<engine::Texture>(kMapIconTexture, [] { return std::make_unique<engine::Texture>("MapIcon", 64, 64); });
}

}  // namespace content
