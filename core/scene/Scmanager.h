#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "truck/TrailerData.h"

namespace Jov {

// Scene data only: a text element and a trailer table.
class Scmanager : public engine::Component {
public:
    engine::Ref<engine::Text> str;
    engine::Ref<TrailerData> m_trailerData;

    ENGINE_COPYABLE(engine::Component, str, m_trailerData);
};

}  // namespace Jov
