#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/resources/Cubemap.h"
#include "engine/resources/RenderTexture.h"
#include "engine/resources/Texture.h"
#include "engine/rendering/Shader.h"

namespace engine {

// A shader and its properties by name. Nothing is drawn; the state is read back. Every unset property reads
// zero (clear colour, 0, no texture, no offset), except a texture's scale, which reads one: a zero scale would
// map the whole surface onto one texel.
class Material : public Object {
public:
    // The properties the main colour and main texture live in.
    static constexpr const char* kMainColor = "_Color";
    static constexpr const char* kMainTexture = "_MainTex";
    // What a renderer's own copy of a shared material is called after.
    static constexpr const char* kInstanceSuffix = " (Instance)";

    explicit Material(std::string name = {}) : Object(std::move(name)) {}
    // Named after its shader.
    explicit Material(Shader* shader);
    // Same name, shader, properties and keywords.
    Material(const Material& copyOf);
    Material& operator=(const Material&) = delete;

    // Whether this is the material `name` or a renderer's own copy of it.
    bool IsNamed(std::string_view name) const;

    Shader* shader() const { return shader_.get(); }
    void setShader(Shader* shader) { shader_ = shader; }

    void SetTexture(std::string_view property, Texture* texture);
    // None when unset or when the texture has been unloaded.
    Texture* GetTexture(std::string_view property) const;
    // A reflection cube map under a property name; none when unset or unloaded.
    void SetCubemap(std::string_view property, Cubemap* cubemap) { cubemaps_[std::string(property)] = cubemap; }
    Cubemap* GetCubemap(std::string_view property) const;
    // A texture a camera draws into, under a property name: a slot holds either kind, so setting one clears
    // the other. None when unset or gone.
    void SetRenderTexture(std::string_view property, RenderTexture* texture);
    RenderTexture* GetRenderTexture(std::string_view property) const;
    void SetTextureOffset(std::string_view property, Vector2 offset) { offsets_[std::string(property)] = offset; }
    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureScale(std::string_view property, Vector2 scale) { scales_[std::string(property)] = scale; }
    Vector2 GetTextureScale(std::string_view property) const;

    void SetColor(std::string_view property, Color color) { colors_[std::string(property)] = color; }
    Color GetColor(std::string_view property) const;
    bool HasColor(std::string_view property) const { return colors_.find(property) != colors_.end(); }

    // Ints are kept as floats, as shaders read them.
    void SetFloat(std::string_view property, float value) { floats_[std::string(property)] = value; }
    float GetFloat(std::string_view property) const;
    void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
    int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }

    void SetVector(std::string_view property, Vector4 value) { vectors_[std::string(property)] = value; }
    Vector4 GetVector(std::string_view property) const;

    void EnableKeyword(std::string_view keyword) { keywords_.insert(std::string(keyword)); }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const { return keywords_.find(keyword) != keywords_.end(); }

    Color color() const { return GetColor(kMainColor); }
    void setColor(Color color) { SetColor(kMainColor, color); }
    Texture* mainTexture() const { return GetTexture(kMainTexture); }
    void setMainTexture(Texture* texture) { SetTexture(kMainTexture, texture); }
    Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTexture); }
    void setMainTextureOffset(Vector2 offset) { SetTextureOffset(kMainTexture, offset); }
    Vector2 mainTextureScale() const { return GetTextureScale(kMainTexture); }
    void setMainTextureScale(Vector2 scale) { SetTextureScale(kMainTexture, scale); }

private:
    template <class V>
    using ByName = std::map<std::string, V, std::less<>>;

    Ref<Shader> shader_;
    ByName<Ref<Texture>> textures_;
    ByName<Ref<Cubemap>> cubemaps_;
    ByName<Ref<RenderTexture>> renderTextures_;
    ByName<Vector2> offsets_;
    ByName<Vector2> scales_;
    ByName<Color> colors_;
    ByName<float> floats_;
    ByName<Vector4> vectors_;
    std::set<std::string, std::less<>> keywords_;
};

}  // namespace engine
