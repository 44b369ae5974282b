/*
 * Hides the content of every detail area when the component is created and sizes the flat areas'
 * trigger boxes by the graphics quality. The quality is read once there, so a later change does
 * not resize the boxes.
 */
#include "world/GridDetail.h"

#include "engine/physics/BoxCollider.h"
#include "models/settings/QualityType.h"
#include "presentation/QualityManager.h"
#include "world/DetailAreaProperties.h"

namespace Jov {

namespace {

using MAVO3::Server::Domain::Models::QualityType;

// With a colliderSize of 100 the box is 80 wide on Low, 100 on Normal and 120 on Ultra.
float SizeFactor() {
    switch (QualityManager::Instance ? QualityManager::Instance->GetQuality() : QualityType::Normal) {
        case QualityType::Low: return 0.8f;
        case QualityType::High: return 1.1f;
        case QualityType::Ultra: return 1.2f;
        default: return 1.0f;
    }
}

// Only the first child is switched off; the area object itself stays as it is, with its trigger
// box.
void HideContent(engine::GameObject& area) {
    if (area.ChildCount() > 0) area.Child(0)->SetActive(false);
}

}  // namespace

void GridDetail::OnCreated() {
    const float f = SizeFactor();
    for (const auto* list : {&detailAreas, &detailAreasExtraSmall})
        for (const auto& area : *list) {
            if (!area) continue;
            HideContent(*area);
            auto* box = area->Get<engine::BoxCollider>();
            const auto* properties = area->Get<DetailAreaProperties>();
            if (box && properties)
                box->size = {f * properties->colliderSize, kBoxHeight, f * properties->colliderSize};
        }
    // Citizen areas are hidden too, but keep the box size they came with.
    for (const auto& area : detailAreasCitizen)
        if (area) HideContent(*area);
}

}  // namespace Jov
