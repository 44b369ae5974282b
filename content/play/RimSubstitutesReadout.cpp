/*
 * Waits until the rim render manager has an entry for the player's current truck, then counts that
 * entry's textures and active quads into one line. The truck told last is remembered, so the next
 * line comes only with a different truck.
 */
#include "content/play/RimSubstitutesReadout.h"

#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "presentation/RimRenderManager.h"
#include "truck/VehicleController.h"

namespace content::play {

std::vector<std::string> RimSubstitutesReadout::TakeLines() {
    std::vector<std::string> lines;
    const Jov::GameManager* game = Jov::GameManager::Instance.get();
    if (!game || !game->rccController || game->rccController == _told || !game->rimRenderManager) return lines;
    const auto* handled = game->rimRenderManager->Handled(game->rccController.get());
    if (!handled) return lines;
    // Noted only after an entry was found; noting it earlier would silence a truck whose rims are
    // handled a few calls later.
    _told = game->rccController;
    const int photographs = (handled->frontTexture ? 1 : 0) + (handled->rearTexture ? 1 : 0);
    int quads = 0;
    // Quads that are missing or inactive in the hierarchy do not count.
    for (const auto& quad : handled->quads)
        if (quad && quad->activeInHierarchy()) ++quads;
    lines.push_back("Rim substitutes: " + std::to_string(photographs) + " photographs, " + std::to_string(quads) +
                    " quads");
    return lines;
}

}  // namespace content::play
