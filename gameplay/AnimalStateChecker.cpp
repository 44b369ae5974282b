/*
 * Collects the scene's animals once at the start and seats the late ones when a countdown ends.
 */
#include "gameplay/AnimalStateChecker.h"

#include "engine/Log.h"
#include "engine/World.h"

namespace Jov {

void AnimalStateChecker::OnStarted() {
    listofAnimal.clear();
    for (AnimalCharacter* animal : engine::World::FindAll<AnimalCharacter>()) listofAnimal.push_back(animal);
    StartRoutine(SeatLateAnimals());
}

engine::Routine AnimalStateChecker::SeatLateAnimals() {
    for (int i = 0; i < kSeconds; ++i) co_await engine::Wait::GameSeconds(1);
    engine::Log::Info("Sure doldu, bosta bekleyenleri isinla");
    // Settled animals are left out: without a seat, a second Settle would turn them round again.
    for (const auto& animal : listofAnimal)
        if (animal && !animal->moveDone) animal->FinishMove();
}

}  // namespace Jov
