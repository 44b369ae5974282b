#pragma once

namespace MAVO3::Server::Domain::Models {
struct SoundSettings;
}

namespace Jov {

// The player's sound settings as the backend client holds them now; none while there is no backend client.
// Read at each use and never copied, so a saved change reaches the next volume that is set.
const MAVO3::Server::Domain::Models::SoundSettings* LiveSoundSettings();

}  // namespace Jov
