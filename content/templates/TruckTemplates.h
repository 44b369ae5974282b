#pragma once

#include <string>
#include <vector>

namespace content {

// The seed catalogue's trucks, in its order.
std::vector<std::string> SeedTruckIds();

// The built-in templates of every truck of the list: the drivable truck "_CAR/<id>", its cab
// "_CAR/Interiors/<id>_mid" and its bodies "_CAR/Exteriors/<id>_high" and "_low"; and what every truck
// shares: the dirt-road dust "Misc/OffroadParticle", the cab light "LightInterior", the lamp flares and cab
// sounds (TruckLampTemplates.h) and the snow chain "TireChain_001" of the asset streaming.
void RegisterTruckTemplates(const std::vector<std::string>& truckIds);

// The material of a cab's windscreen dirt layer.
inline constexpr const char* kBugWindowMaterial = "Materials/BugWindow";

}  // namespace content
