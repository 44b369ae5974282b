#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/resources/Template.h"

namespace Jov {

// Makes a copy of a template where it stands, as a child of its own object, as soon as it is created.
class InstantiatorAwake : public engine::Component {
public:
    // The template to copy ("template" itself is a word of the language).
    engine::Ref<engine::Template> template_;

    void OnCreated() override;

    ENGINE_COPYABLE(engine::Component, template_);
};

}  // namespace Jov
