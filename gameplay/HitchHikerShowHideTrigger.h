#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Jov {

// Objects (garages by the road) hidden until a hitchhiker's ride asks for them.
class HitchHikerShowHideTrigger : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> garage;

    void SetActive(bool status) {
        for (const auto& object : garage)
            if (object) object->SetActive(status);
    }

    void OnStarted() override { SetActive(false); }

    ENGINE_COPYABLE(engine::Component, garage);
};

}  // namespace Jov
