/*
 * Lends out the backend client's current sound record; callers must expect null and should not
 * keep the pointer.
 */
#include "presentation/SoundVolumes.h"

#include "backend/PlayFabManager.h"
#include "models/settings/SoundSettings.h"

namespace Jov {

const MAVO3::Server::Domain::Models::SoundSettings* LiveSoundSettings() {
    PlayFabManager* backend = PlayFabManager::Instance.get();
    return backend ? backend->pfSettings.soundSettings.get() : nullptr;
}

}  // namespace Jov
