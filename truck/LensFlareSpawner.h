#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/rendering/LensFlare.h"
#include "engine/resources/Template.h"

namespace Jov {

// One lamp group of a truck: a flare from the template on each child marker of its object, made when it
// starts and kept in marker order. The flares start switched off; in the menu the headlight and rear groups
// (by their object's name) show theirs at once, so the showroom truck looks lit.
class LensFlareSpawner : public engine::Component {
public:
    static constexpr const char* kBrakeLights = "BrakeLights";
    static constexpr const char* kFrontLights = "FrontLights";

    std::vector<engine::Ref<engine::LensFlare>> lensFlare;
    // Copied onto every marker; it carries the flare and its dimmer.
    engine::Ref<engine::Template> lensTemplate;

    void OnStarted() override;

    // Every flare's object on or off; the group's own object is left as it is.
    void SwitchFlares(bool on) const;
    // The group's object on or off.
    void Show(bool shown);

    ENGINE_COPYABLE(engine::Component, lensTemplate);
};

}  // namespace Jov
