#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Jov {

// Where a company's logo and name would be placed from their templates. Placing them is not part of the
// game: InstantiateLogo does nothing.
class LogoandCorpSystem : public engine::Component {
public:
    void InstantiateLogo() {}

    engine::Ref<engine::GameObject> logoTemplate;
    engine::Ref<engine::GameObject> nameTemplate;
    engine::Ref<engine::Transform> logoPosition;
    engine::Ref<engine::Transform> NamePosition;

    ENGINE_COPYABLE(engine::Component, logoTemplate, nameTemplate, logoPosition, NamePosition);
};

}  // namespace Jov
