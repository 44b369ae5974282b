#include "gameplay/DestructibleProp.h"

#include "ui/gameplay/UIManagerGamePlay.h"

namespace Jov {

void DestructibleProp::CitizenDead() {
    UIManagerGamePlay* ui = UIManagerGamePlay::Instance.get();
    if (!ui) return;
    ui->HitCitizen();
    ui->HitCitizenAudio(male);
}

}  // namespace Jov
