#include "core/debug/TestInstantiate.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/resources/BuiltIn.h"

namespace Jov {

void TestInstantiate::OnStarted() {
    const engine::GameObject* prototype = garageTemplate ? garageTemplate->Prototype() : nullptr;
    // Without a template there is nothing to copy; the copy call says so in the log.
    if (!prototype) {
        engine::BuiltIn::Instantiate(garageTemplate);
        return;
    }
    engine::BuiltIn::Instantiate(garageTemplate, prototype->transform().position(), prototype->transform().rotation());
}

}  // namespace Jov
