/*
 * Decides once, at start, from the profile's mission type; without a backend or a game in the
 * profile the screen is left alone.
 */
#include "truck/InteriorNavTexture.h"

#include "backend/PlayFabManager.h"
#include "engine/GameObject.h"
#include "engine/rendering/MeshRenderer.h"
#include "models/profile/ProfileGame.h"

namespace Jov {

void InteriorNavTexture::OnStarted() {
    namespace M = MAVO3::Server::Domain::Models;
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    const auto& game = backend ? backend->pfProfile.profileGame : nullptr;
    if (!game || game->MissionType != M::MissionType::FreeDrive) return;
    // Only the renderer goes off, not the object.
    if (auto* screen = Get<engine::MeshRenderer>()) screen->setEnabled(false);
}

}  // namespace Jov
