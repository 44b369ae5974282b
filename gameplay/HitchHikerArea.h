#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/resources/Template.h"

namespace Jov {

// A roadside pick-up area: when it comes in it stands one of the environment's standing persons at
// personTransform and keeps that person's passenger id, which the pick-up pop-up hands to the cab. The draw
// covers the whole list; an empty list leaves the area without a person (id 0).
class HitchHikerArea : public engine::Component {
public:
    engine::Ref<engine::Transform> personTransform;
    engine::Ref<engine::Template> hitchHikingPerson;
    int id = 0;

    void OnCreated() override;
    // Copies the chosen person's id again.
    void Set();

    ENGINE_COPYABLE(engine::Component, personTransform);
};

}  // namespace Jov
