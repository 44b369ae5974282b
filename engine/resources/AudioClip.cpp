/*
 * Creates clips whose length is never negative; a NaN length also becomes 0.
 */
#include "engine/resources/AudioClip.h"

#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, float lengthSeconds)
    : Object(std::move(name)), length_(lengthSeconds > 0 ? lengthSeconds : 0) {}

}  // namespace engine
