/*
 * Draws a random standing person when the area is created, places a copy of it and records its
 * passenger id. Set depends on the template chosen in OnCreated, so it comes after the draw.
 */
#include "gameplay/HitchHikerArea.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/resources/BuiltIn.h"
#include "gameplay/HitchHikingPerson.h"
#include "presentation/EnvironmentManagerGame.h"

namespace Jov {

void HitchHikerArea::OnCreated() {
    const EnvironmentManagerGame* environment = EnvironmentManagerGame::Instance.get();
    if (!environment || environment->hitchHikingStandingPersons.empty()) return;
    const auto& persons = environment->hitchHikingStandingPersons;
    // The upper bound is excluded, so three persons give an index from 0 to 2; the empty list has
    // already returned above.
    hitchHikingPerson = persons[static_cast<std::size_t>(engine::Random::Int(0, static_cast<int>(persons.size())))];
    if (!hitchHikingPerson) return;
    engine::GameObject* parent = personTransform ? &personTransform->gameObject() : &gameObject();
    engine::BuiltIn::Instantiate(hitchHikingPerson, parent);
    Set();
}

void HitchHikerArea::Set() {
    // The id is read from the template's prototype, not from the copy placed in the scene.
    const engine::GameObject* prototype = hitchHikingPerson ? hitchHikingPerson->Prototype() : nullptr;
    const auto* person = prototype ? prototype->Get<HitchHikingPerson>() : nullptr;
    id = person ? person->personID : 0;
}

}  // namespace Jov
