#pragma once

#include "engine/Component.h"

namespace Jov {

// A scene component kept for the online data it was meant to parse; there is nothing to parse yet, so it does
// nothing when it starts or on any frame.
class JsonParserforOnline : public engine::Component {
public:
    void OnStarted() override {}
    void OnFrame() override {}
};

}  // namespace Jov
