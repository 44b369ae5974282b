/*
 * Fills the truck data sheet whenever ShowTruckSpecPanel is raised while the panel is enabled. The
 * figures come from the title content through FindSpec, while the name and history are localized
 * texts keyed by the truck id. The two sources are independent, so a truck without a sheet still
 * gets its name and history requested.
 */
#include "ui/menu/TruckSpecPanel.h"

#include "backend/PlayFabManager.h"
#include "core/events/groups/UIMenu.h"
#include "core/localization/LocalizationManager.h"
#include "engine/ui/Text.h"
#include "models/content/ContentTruckSpec.h"
#include "models/content/TruckSpec.h"
#include "models/content/TruckSpecData.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

ENGINE_COPYABLE_DEFINE(TruckSpecPanel, JovPanel, wheelbaseText, transmissionText, axlesText, lenghtText, heightText,
                       widthText, madeInText, truckNameText, truckHistoryText);

namespace {

// The pointer returned stays owned by the title content, so use it at once and do not store it.
// The first sheet with a matching id decides, even when its data is null.
const M::TruckSpecData* FindSpec(const std::string& truckId) {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    const auto& content = backend ? backend->pfContent.contentTruckSpec : nullptr;
    if (!content || !content->truckSpecList) return nullptr;
    for (const auto& sheet : *content->truckSpecList)
        if (sheet && sheet->TruckItemId.value_or("") == truckId) return sheet->TruckSpecData.get();
    return nullptr;
}

void Put(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->setText(std::move(value));
}

void PutLocalized(const std::string& key, const engine::Ref<engine::Text>& text) {
    if (LocalizationManager::Instance && text) LocalizationManager::Instance->SetTextAsync(key, text.get(), "");
}

}  // namespace

void TruckSpecPanel::OnEnabled() {
    _hooks.Add(Events::UIMenu::ShowTruckSpecPanel, {this, &TruckSpecPanel::ShowTruckSpecPanel});
}

void TruckSpecPanel::OnDisabled() {
    _hooks.RemoveAll();
}

void TruckSpecPanel::ShowTruckSpecPanel(const std::string& truckId) {
    const M::TruckSpecData* sheet = FindSpec(truckId);
    // Takes a pointer to member, so one null check serves all the int fields. With a Wheelbase of
    // 3800 it gives "3800", and without a sheet an empty string, which clears the previous truck's
    // figure.
    const auto number = [sheet](int M::TruckSpecData::*field) {
        return sheet ? std::to_string(sheet->*field) : std::string();
    };
    Put(wheelbaseText, number(&M::TruckSpecData::Wheelbase));
    Put(transmissionText, number(&M::TruckSpecData::Transmission));
    Put(lenghtText, number(&M::TruckSpecData::Lenght));
    Put(heightText, number(&M::TruckSpecData::Height));
    Put(widthText, number(&M::TruckSpecData::Width));
    Put(axlesText, sheet ? sheet->Axles.value_or("") : std::string());
    Put(madeInText, sheet ? sheet->MadeIn.value_or("") : std::string());
    PutLocalized(truckId, truckNameText);
    // The history key is built from the id: truck_a asks for truck_a_history.
    PutLocalized(truckId + "_history", truckHistoryText);
}

}  // namespace Jov
