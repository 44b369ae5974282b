/*
 * Asks the current runtime on each call, so hooks follow a change of runtime.
 */
#include "platform/character/CharacterKitHooks.h"

#include "engine/Runtime.h"

namespace platform::character {

CharacterKitHooks& CharacterKitHooks::Current() { return engine::Runtime::Current().System<CharacterKitHooks>(); }

}  // namespace platform::character
