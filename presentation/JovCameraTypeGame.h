#pragma once

namespace Jov {

// The driving camera mode: behind the truck, in the cab, orbiting, from above.
enum class JovCameraTypeGame { TPS = 0, Inside = 1, Orbit = 2, Top = 3 };

}  // namespace Jov
