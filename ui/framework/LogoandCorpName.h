#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/TextMesh.h"

namespace Jov {

// A company's logo object, its name in 3D text and the logo's materials, kept for the scene.
class LogoandCorpName : public engine::Component {
public:
    engine::Ref<engine::GameObject> Logo;
    engine::Ref<engine::TextMesh> corpName;
    std::vector<engine::Ref<engine::Material>> LogoMaterial;

    ENGINE_COPYABLE(engine::Component, Logo, corpName, LogoMaterial);
};

}  // namespace Jov
