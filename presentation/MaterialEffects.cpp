/*
 * Animates materials in three ways: by forwarding changed colours, by computing a glow from the
 * game clock, and by a looping tween on the texture offset. The first writes to its renderer's own
 * material, while the other two write to the material they are given, so whatever else draws with
 * it changes too.
 */
#include "presentation/MaterialEffects.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "engine/rendering/Renderer.h"

namespace Jov {

namespace {

// Any change at all counts, however small (the engine's colour equality allows a little).
bool Differs(engine::Color a, engine::Color b) { return a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a; }

}  // namespace

void TGUtilsMaterialInstance::OnStarted() {
    // Without a renderer mat stays empty and each frame returns early.
    if (auto* renderer = gameObject().Get<engine::Renderer>()) mat = renderer->OwnMaterial();
    oldMain = MainColor;
    oldEmission = EmissionColor;
}

void TGUtilsMaterialInstance::OnFrame() {
    if (!mat) return;
    if (Differs(MainColor, oldMain)) {
        oldMain = MainColor;
        mat->setColor(MainColor);
    }
    if (Differs(EmissionColor, oldEmission)) {
        oldEmission = EmissionColor;
        mat->SetColor(kEmissionColor, EmissionColor);
    }
}

// The half-speed clock bounces between 0 and 0.8: 0.8 s gives 0.4 + 0.2 = 0.6, 1.6 s gives the
// peak of 1, and 3.2 s is back at 0.2.
float pulsingLights::Level(double gameTime) {
    return engine::Mathf::PingPong(static_cast<float>(gameTime) * 0.5f, 0.8f) + 0.2f;
}

void pulsingLights::OnStarted() {
    if (!ufoMaterial) return;
    ufoMaterial->EnableKeyword(kEmissionKeyword);
    // Must be read before the first frame overwrites the colour.
    saveOriginalColor = ufoMaterial->GetColor(kEmissionColor);
}

void pulsingLights::OnFrame() {
    if (!ufoMaterial) return;
    ufoLightIntensity = Level(engine::Time::gameTime());
    ufoMaterial->SetColor(kEmissionColor, engine::Color{ufoLightIntensity, ufoLightIntensity, ufoLightIntensity, 1});
}

void pulsingLights::OnAppQuit() {
    if (ufoMaterial) ufoMaterial->SetColor(kEmissionColor, saveOriginalColor);
}

void LavOffsetAnimationTween::OnEnabled() {
    if (!LavMaterial) return;
    LavMaterial->setMainTextureOffset(engine::Vector2{0, 0});
    // The tween holds copies, not the component, so a new OffsetEndValue counts only from the next
    // enabling.
    const engine::Ref<engine::Material> material = LavMaterial;
    const engine::Vector2 end = OffsetEndValue;
    tween_lav = engine::Tween::Value(0, 1, kSeconds, [material, end](float t) {
                    if (material) material->setMainTextureOffset(end * t);
                }).SetLoops(-1);
}

// The tween loops without end, so it would keep sliding the texture if not killed here.
void LavOffsetAnimationTween::OnDisabled() { tween_lav.Kill(); }

}  // namespace Jov
