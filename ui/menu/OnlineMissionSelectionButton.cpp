/*
 * Fills one mission entry: Set stores the id, writes the route and requests the prize icon, while
 * SetSelected tints the background. Parts the scene left unwired are skipped.
 */
#include "ui/menu/OnlineMissionSelectionButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/economy/CurrencyCode.h"
#include "models/profile/MissionData.h"
#include "ui/framework/UIManager.h"

namespace TorvenNet_::UserInterface::SubInterface::UIObject {

namespace M = MAVO3::Server::Domain::Models;

void OnlineMissionSelectionButton::Set(const M::MissionData& mission) {
    // A mission without an id gives an empty string, which also becomes the object's name.
    missionId = mission.MissionId.value_or("");
    gameObject().setName(missionId);
    if (missionText)
        missionText->setText(std::string(M::ModelEnum::Name(mission.FromCity)) + " To " +
                             std::string(M::ModelEnum::Name(mission.TargetCity)));
    // The icon is requested asynchronously, so it may appear after Set has returned.
    if (Jov::UIManager* ui = Jov::UIManager::Instance.get(); ui && prizeImage)
        ui->SetCurrencySpriteAsync(M::CurrencyCode::CM, prizeImage.get());
}

void OnlineMissionSelectionButton::SetSelected(bool selected) {
    if (background) background->setColor(selected ? selectedColor : normalColor);
}

ENGINE_COPYABLE_DEFINE(OnlineMissionSelectionButton, engine::Component, missionText, prizeImage, background,
                       selectButton, selectedColor, normalColor);

}  // namespace TorvenNet_::UserInterface::SubInterface::UIObject
