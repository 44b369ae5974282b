#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/rendering/Material.h"
#include "engine/tween/Tween.h"

namespace Jov {

// Passes colours animated on this component on to its renderer's own material; the colours it starts with
// are only remembered, so a material keeps its look until an animation changes one.
class TGUtilsMaterialInstance : public engine::Component {
public:
    static constexpr const char* kEmissionColor = "_EmissionColor";

    engine::Color MainColor = engine::Color::white();
    engine::Color EmissionColor = engine::Color::black();
    engine::Ref<engine::Material> mat;
    engine::Color oldMain;
    engine::Color oldEmission;

    void OnStarted() override;
    void OnFrame() override;

    ENGINE_COPYABLE(engine::Component, MainColor, EmissionColor);
};

// A glow that rises and falls between 0.2 and 1 every 3.2 s. The material is shared, so its own colour goes
// back when the game quits.
class pulsingLights : public engine::Component {
public:
    static constexpr const char* kEmissionKeyword = "_EMISSION";
    static constexpr const char* kEmissionColor = "_EmissionColor";

    engine::Ref<engine::Material> ufoMaterial;
    float ufoLightIntensity = 0;
    engine::Color saveOriginalColor;

    // The glow at that game time.
    static float Level(double gameTime);

    void OnStarted() override;
    void OnFrame() override;
    void OnAppQuit() override;

    ENGINE_COPYABLE(engine::Component, ufoMaterial);
};

// Lava that flows: the material's texture slides from (0, 0) to the end offset over 4000 s, over and over,
// while the component is on.
class LavOffsetAnimationTween : public engine::Component {
public:
    static constexpr float kSeconds = 4000;

    engine::Ref<engine::Material> LavMaterial;
    engine::Vector2 OffsetEndValue;
    engine::Tween tween_lav;

    void OnEnabled() override;
    void OnDisabled() override;

    ENGINE_COPYABLE(engine::Component, LavMaterial, OffsetEndValue);
};

// A material and the faulty copies that stand for it in imported content.
struct Original_Material {
    std::string Materyal_Ismi;
    engine::Ref<engine::Material> OrjinalMateryal;
    std::vector<engine::Ref<engine::Material>> HataliMaterials;
};

// Lists of materials the content tools keep; the game reads neither.
class ScriptableMaterialFix : public engine::Object {
public:
    explicit ScriptableMaterialFix(std::string name = {}) : Object(std::move(name)) {}
    std::vector<Original_Material> MaterialPool;
};

class ScriptableMaterialsList : public engine::Object {
public:
    explicit ScriptableMaterialsList(std::string name = {}) : Object(std::move(name)) {}
    std::vector<engine::Ref<engine::Material>> MaterialsPool;
};

}  // namespace Jov
