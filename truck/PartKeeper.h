/*
 * Gathers a truck model's replaceable parts as references, one list per kind of part, beside the
 * wheel transforms and the parents of the parts and roof scoops. It has no logic of its own. The
 * copy list at the end names every field in the order of declaration, so a new field belongs in
 * both places.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Jov {

// The body-part variants of a truck model, grouped by kind, as its template lays them out.
class PartKeeper : public engine::Component {
public:
    std::string carPartNo;
    engine::Ref<engine::GameObject> partsParent;
    std::vector<engine::Ref<engine::Transform>> wheelPositions;
    std::vector<engine::Ref<engine::GameObject>> hoods;
    std::vector<engine::Ref<engine::GameObject>> backBumpers;
    std::vector<engine::Ref<engine::GameObject>> frontBumpers;
    std::vector<engine::Ref<engine::GameObject>> sidePanels;
    std::vector<engine::Ref<engine::GameObject>> wideBodies;
    std::vector<engine::Ref<engine::GameObject>> windows;
    engine::Ref<engine::GameObject> roofScoopsParent;

    ENGINE_COPYABLE(engine::Component, carPartNo, partsParent, wheelPositions, hoods, backBumpers, frontBumpers,
                    sidePanels, wideBodies, windows, roofScoopsParent);
};

}  // namespace Jov
