#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Jov {

// Prepares a part's flat detail areas when it is created: each area's content (its first child) starts
// hidden, and the areas' trigger boxes are sized by the graphics quality. The truck's hub and the on-foot
// character show the content while they are inside.
class GridDetail : public engine::Component {
public:
    // Height of every detail area's box: tall enough for any road's slope.
    static constexpr float kBoxHeight = 1000;

    std::vector<engine::Ref<engine::GameObject>> detailAreas;
    std::vector<engine::Ref<engine::GameObject>> detailAreasExtraSmall;
    std::vector<engine::Ref<engine::GameObject>> detailAreasCitizen;

    void OnCreated() override;

    ENGINE_COPYABLE(engine::Component, detailAreas, detailAreasExtraSmall, detailAreasCitizen);
};

}  // namespace Jov
