/*
 * Checks when a material is shared, when it is copied and how it is found. A renderer slot holds a
 * shared material until OwnMaterial is called for it; that call puts a copy in the slot and
 * returns the same copy from then on, cutting the slot off from later writes to the shared one.
 * The tests compare pointers to tell sharing from copying, and colours to see where a write
 * arrived. Others cover unset properties, texture slots, shader lookup and handing one material to
 * a whole object tree.
 */
#include <string>

#include "engine/World.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/Shaders.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/resources/BuiltIn.h"
#include "support/EngineTest.h"

namespace {

using engine::Color;
using engine::Material;
using engine::MeshRenderer;

class MaterialTest : public testing_support::EngineTest {
protected:
    // The slot keeps the given address, as the pointer comparisons in the tests show, so the
    // material has to stay alive while the renderer uses it. Null is passed when a test fills the
    // slots afterwards.
    MeshRenderer* NewRenderer(const std::string& name, Material* shared) {
        auto* renderer = NewObject(name)->Add<MeshRenderer>();
        renderer->SetSharedMaterial(shared);
        return renderer;
    }
};

// Three truck bodies share one paint; one of them is repainted on its own.
TEST_F(MaterialTest, OwnCopyIsMadeOnceAndSharedWritesReachOnlyTheSharers) {
    Material paint("carpaint_main");
    paint.setColor(Color::red());
    MeshRenderer* repainted = NewRenderer("body0", &paint);
    MeshRenderer* sharing = NewRenderer("body1", &paint);
    auto* sprite = NewObject("decal")->Add<engine::SpriteRenderer>();
    sprite->SetSharedMaterial(&paint);

    // The copy is taken at this call and starts with the red that paint has now. The green set on
    // paint later must not reach it.
    Material* own = repainted->OwnMaterial();
    ASSERT_NE(own, nullptr);
    ASSERT_NE(own, &paint);
    EXPECT_EQ(own->name(), "carpaint_main (Instance)");
    EXPECT_EQ(own->color(), Color::red());
    EXPECT_EQ(repainted->OwnMaterial(), own) << "later reads give the same copy";
    EXPECT_EQ(repainted->SharedMaterial(), own) << "the copy took the slot";
    // Still one slot: the copy replaces the shared material and is not added beside it.
    EXPECT_EQ(repainted->OwnMaterials().size(), 1u);

    // Writes are tried in both directions: blue on the copy leaves paint red, then green on paint
    // reaches body1 and the sprite but not body0.
    own->setColor(Color::blue());
    EXPECT_EQ(paint.color(), Color::red());
    EXPECT_EQ(sharing->SharedMaterial()->color(), Color::red());

    paint.setColor(Color::green());
    EXPECT_EQ(sharing->SharedMaterial()->color(), Color::green());
    EXPECT_EQ(sprite->SharedMaterial()->color(), Color::green());
    EXPECT_EQ(repainted->SharedMaterial()->color(), Color::blue());

    // The paint zones look the body up by the shared name and must find the copy too.
    EXPECT_TRUE(paint.IsNamed("carpaint_main"));
    EXPECT_TRUE(own->IsNamed("carpaint_main"));
}

// IsNamed accepts an exact match, or the asked name followed by a single " (Instance)". Two
// suffixes fail, and so does "carpaint_main2", which a plain prefix comparison would let through.
TEST_F(MaterialTest, NameTestAcceptsOnlyTheNameOrItsInstance) {
    const struct {
        const char* materialName;
        const char* asked;
        bool matches;
    } cases[] = {
        {"carpaint_main", "carpaint_main", true},
        {"carpaint_main (Instance)", "carpaint_main", true},
        {"carpaint_main (Instance) (Instance)", "carpaint_main", false},
        {"carpaint_main2", "carpaint_main", false},
        {"carpaint", "carpaint_main", false},
        {"carpaint_main (Instance)", "carpaint_main (Instance)", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.materialName) + " / " + c.asked);
        EXPECT_EQ(Material(c.materialName).IsNamed(c.asked), c.matches);
    }
}

TEST_F(MaterialTest, SlotsAreKeptInOrderAndEachCopiedOnItsOwn) {
    Material body("body");
    Material glass("glass");
    MeshRenderer* renderer = NewRenderer("cab", nullptr);
    renderer->SetSharedMaterials({&body, &glass});
    // Two slots are filled, so index 1 is the last valid one. Index 2 gives null from both
    // getters, and OwnMaterial makes no copy for it.
    EXPECT_EQ(renderer->SharedMaterial(1), &glass);
    EXPECT_EQ(renderer->SharedMaterial(2), nullptr);
    EXPECT_EQ(renderer->OwnMaterial(2), nullptr);

    Material* ownGlass = renderer->OwnMaterial(1);
    EXPECT_EQ(ownGlass->name(), "glass (Instance)");
    EXPECT_EQ(renderer->SharedMaterial(0), &body) << "the other slot still shares";

    // A new shared material in the slot is copied afresh on the next read.
    Material tinted("glass_tint");
    // Setting the list again also discards the earlier glass copy from slot 1; if it were kept,
    // OwnMaterial would return it and tinted would never show.
    renderer->SetSharedMaterials({&body, &tinted});
    EXPECT_EQ(renderer->OwnMaterial(1)->name(), "glass_tint (Instance)");
}

TEST_F(MaterialTest, UnsetPropertiesReadZeroAndCopiesKeepEverything) {
    engine::Shaders::Register("Truck/Paint");
    // Register has to come first, because Find gives null for an unknown name. The material then
    // takes its own name from the shader.
    Material material(engine::Shaders::Find("Truck/Paint"));
    EXPECT_EQ(material.name(), "Truck/Paint");
    EXPECT_EQ(material.GetColor("_Color"), Color::clear());
    // GetColor alone cannot tell an unset colour from one set to clear; HasColor can.
    EXPECT_FALSE(material.HasColor("_Color"));
    EXPECT_EQ(material.GetFloat("_Glossiness"), 0);
    EXPECT_EQ(material.GetInt("_Mode"), 0);
    EXPECT_EQ(material.GetVector("_Wind"), engine::Vector4::zero());
    EXPECT_EQ(material.mainTexture(), nullptr);
    EXPECT_EQ(material.mainTextureOffset(), (engine::Vector2{0, 0}));

    engine::Texture texture("dirt", 4, 4);
    material.setName("truck_body");
    material.setColor(Color::red());
    material.SetFloat("_Metallic", 0.5f);
    material.SetInt("_Mode", 3);
    material.SetVector("_Wind", {1, 2, 3, 4});
    material.setMainTexture(&texture);
    material.setMainTextureOffset({0.25f, 0});
    material.setMainTextureScale({2, 2});
    material.EnableKeyword("_EMISSION");

    // A plain copy keeps the name as it is, without the " (Instance)" that OwnMaterial adds.
    const Material copy(material);
    EXPECT_EQ(copy.name(), "truck_body");
    EXPECT_EQ(copy.shader(), material.shader());
    EXPECT_EQ(copy.color(), Color::red());
    EXPECT_EQ(copy.GetFloat("_Metallic"), 0.5f);
    EXPECT_EQ(copy.GetInt("_Mode"), 3);
    EXPECT_EQ(copy.GetVector("_Wind"), (engine::Vector4{1, 2, 3, 4}));
    // The texture itself is not duplicated: both materials point to the same object.
    EXPECT_EQ(copy.mainTexture(), &texture);
    EXPECT_EQ(copy.mainTextureOffset(), (engine::Vector2{0.25f, 0}));
    EXPECT_EQ(copy.mainTextureScale(), (engine::Vector2{2, 2}));
    EXPECT_TRUE(copy.IsKeywordEnabled("_EMISSION"));

    material.DisableKeyword("_EMISSION");
    EXPECT_FALSE(material.IsKeywordEnabled("_EMISSION"));
    EXPECT_TRUE(copy.IsKeywordEnabled("_EMISSION")) << "the copy is its own";
}

// A camera's picture on a surface: one texture slot holds either a plain texture or a render texture.
TEST_F(MaterialTest, ATextureSlotHoldsARenderTextureOrAPlainOneAndCopiesKeepIt) {
    engine::RenderTexture photo(512, 512);
    engine::Texture picture("picture", 4, 4);
    Material quad("quad");
    quad.SetRenderTexture(Material::kMainTexture, &photo);
    EXPECT_EQ(quad.GetRenderTexture(Material::kMainTexture), &photo);
    // Each getter answers only for its own kind of texture, so null here means that the slot holds
    // the other kind and not that it is empty.
    EXPECT_EQ(quad.mainTexture(), nullptr);
    EXPECT_EQ(Material(quad).GetRenderTexture(Material::kMainTexture), &photo);

    quad.setMainTexture(&picture);
    EXPECT_EQ(quad.mainTexture(), &picture);
    EXPECT_EQ(quad.GetRenderTexture(Material::kMainTexture), nullptr) << "the plain texture replaces it";
    quad.SetRenderTexture(Material::kMainTexture, &photo);
    EXPECT_EQ(quad.mainTexture(), nullptr) << "and the other way round";
}

TEST_F(MaterialTest, ShadersAreFoundOnlyByRegisteredNames) {
    engine::Shaders::Register("Custom/Rain");
    engine::Shader* rain = engine::Shaders::Find("Custom/Rain");
    ASSERT_NE(rain, nullptr);
    EXPECT_EQ(rain->name(), "Custom/Rain");
    // Repeated lookups give the same object, which lets shaders be compared by pointer.
    EXPECT_EQ(engine::Shaders::Find("Custom/Rain"), rain);
    EXPECT_EQ(engine::Shaders::Find("Custom/Snow"), nullptr);
    EXPECT_EQ(engine::Shaders::Find(""), nullptr);

    // An unknown shader gives a material without one; nothing else changes.
    Material material(engine::Shaders::Find("Custom/Snow"));
    EXPECT_EQ(material.shader(), nullptr);
    EXPECT_EQ(material.name(), "");
}

TEST_F(MaterialTest, OneMaterialGoesOntoEveryRendererOfATree) {
    Material fog("fog_heavy");
    Material old("fog_light");
    engine::GameObject* volume = NewObject("fog");
    volume->Add<MeshRenderer>()->SetSharedMaterial(&old);
    engine::GameObject* hidden = engine::GameObject::Create("hidden", volume);
    auto* hiddenRenderer = hidden->Add<MeshRenderer>();
    // Two slots on a child that is then made inactive: ShareBelow has to fill each slot and must
    // not pass over inactive objects.
    hiddenRenderer->SetSharedMaterials({&old, &old});
    hidden->SetActive(false);
    auto* outside = NewObject("outside")->Add<MeshRenderer>();
    outside->SetSharedMaterial(&old);

    // The root's own renderer is included. The renderer on "outside" is not under volume and keeps
    // its old material.
    MeshRenderer::ShareBelow(*volume, &fog);
    EXPECT_EQ(volume->Get<MeshRenderer>()->SharedMaterial(), &fog);
    EXPECT_EQ(hiddenRenderer->SharedMaterial(0), &fog);
    EXPECT_EQ(hiddenRenderer->SharedMaterial(1), &fog);
    EXPECT_EQ(outside->SharedMaterial(), &old);
}

// A copied truck keeps sharing the shared paint, and gets its own copy of the paint the original made its own.
TEST_F(MaterialTest, CopiedRendererSharesTheSharedAndOwnsACopyOfItsOwn) {
    Material paint("carpaint_main");
    Material glass("glass");
    MeshRenderer* body = NewRenderer("body", &paint);
    body->SetSharedMaterials({&paint, &glass});
    // Slot 0 now holds an own red copy while slot 1 still shares glass, so the instantiated object
    // meets both cases at once.
    body->OwnMaterial(0)->setColor(Color::red());

    engine::GameObject* copy = engine::BuiltIn::Instantiate(&body->gameObject());
    ASSERT_NE(copy, nullptr);
    auto* copied = copy->Get<MeshRenderer>();
    EXPECT_EQ(copied->SharedMaterial(1), &glass);
    // Read through SharedMaterial, which makes no copy, so a material that differs from the
    // original's must have been made by Instantiate and not by this read.
    Material* copiedOwn = copied->SharedMaterial(0);
    ASSERT_NE(copiedOwn, nullptr);
    EXPECT_NE(copiedOwn, body->SharedMaterial(0)) << "the two never write to one own material";
    // The name gains no second suffix; with two, IsNamed("carpaint_main") would no longer match
    // the copied truck.
    EXPECT_EQ(copiedOwn->name(), "carpaint_main (Instance)");
    EXPECT_EQ(copiedOwn->color(), Color::red());
    EXPECT_EQ(copied->OwnMaterial(0), copiedOwn) << "already its own: no second copy";

    copiedOwn->setColor(Color::blue());
    EXPECT_EQ(body->SharedMaterial(0)->color(), Color::red());
    // The original goes while its copy is still in use, so the copied material must not depend on
    // the original renderer for its lifetime.
    engine::World::DestroyNow(&body->gameObject());
    EXPECT_EQ(copied->SharedMaterial(0), copiedOwn) << "the copy's paint outlives the original";
}

}  // namespace
