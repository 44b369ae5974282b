#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "gameplay/AnimalCharacter.h"

namespace Jov {

// No animal is left walking: 10 s of game time after the scene starts every animal still on its way is seated.
class AnimalStateChecker : public engine::Component {
public:
    static constexpr int kSeconds = 10;

    std::vector<engine::Ref<AnimalCharacter>> listofAnimal;

    void OnStarted() override;

    ENGINE_COPYABLE(engine::Component);

private:
    engine::Routine SeatLateAnimals();
};

}  // namespace Jov
