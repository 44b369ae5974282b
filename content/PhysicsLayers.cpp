#include "content/PhysicsLayers.h"

#include "engine/Layers.h"

namespace content {

void RegisterPhysicsLayers() {
    struct Named {
        int number;
        const char* name;
    };
    // 0, 1, 2, 4 and 5 are the engine's own. The game's code tests some layers by number: 3 is the player
    // truck's body, 6 and 17 the truck's and the trailer's (barriers and doors open for them), 10 the traffic,
    // 15 the garages, and 20 the roads, which make no crash sound. The others are free, so they take the
    // numbers after their neighbours: 8, 9, 11 and 12, the roofs (bridges, tunnel ceilings) the truck's hub looks
    // for overhead, and 13, what a tap on the map picture can pick in the map world.
    static constexpr Named kLayers[] = {
        {0, "Default"},          {1, "TransparentFX"}, {2, "Ignore Raycast"}, {3, "RCC"},
        {4, "Water"},            {5, "UI"},            {6, "RCC_HEAD"},       {8, "Truck_Interiors"},
        {9, "Rim"},              {10, "Traffic_AI"},   {11, "NavMesh"},       {kRoofLayer, "Roof"},
        {kMapWorldLayer, "MapWorld"}, {15, "Garage"},
        {17, "Trailer"},         {20, "Way"},
    };
    for (const Named& layer : kLayers) engine::Layers::SetName(layer.number, layer.name);
}

}  // namespace content
