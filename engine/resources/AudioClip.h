#pragma once

#include <string>

#include "engine/Object.h"

namespace engine {

// A sound asset. Nothing is decoded; it holds the clip's length.
class AudioClip : public Object {
public:
    // A negative length reads as 0.
    AudioClip(std::string name, float lengthSeconds);

    float length() const { return length_; }

private:
    float length_;
};

}  // namespace engine
