#pragma once

#include <string>

#include "engine/Object.h"

namespace engine {

// A text file of the resource folder (JSON tables, name lists).
class TextAsset : public Object {
public:
    TextAsset(std::string name, std::string text);

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace engine
