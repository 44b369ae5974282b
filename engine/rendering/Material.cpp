/*
 * Stores shader properties in one map per value type, keyed by name, and reads them back with a
 * default when unset. Lookups take a string_view without building a string, while setters build
 * one for the key. Textures and render textures share a slot, so each setter clears the other's
 * map.
 */
#include "engine/rendering/Material.h"

namespace engine {
namespace {

// The caller supplies the unset value, which is how scales read as one while other values read as
// zero; reading never adds an entry.
template <class Map, class V>
V Read(const Map& map, std::string_view property, V unset) {
    const auto it = map.find(property);
    return it == map.end() ? unset : it->second;
}

}  // namespace

Material::Material(Shader* shader) : Object(shader ? shader->name() : std::string()), shader_(shader) {}

// Every property map is listed by hand, so a new one must be added here too or copies silently
// lose it.
Material::Material(const Material& copyOf)
    : Object(copyOf.name()),
      shader_(copyOf.shader_),
      textures_(copyOf.textures_),
      cubemaps_(copyOf.cubemaps_),
      renderTextures_(copyOf.renderTextures_),
      offsets_(copyOf.offsets_),
      scales_(copyOf.scales_),
      colors_(copyOf.colors_),
      floats_(copyOf.floats_),
      vectors_(copyOf.vectors_),
      keywords_(copyOf.keywords_) {}

bool Material::IsNamed(std::string_view wanted) const {
    const std::string_view own = name();
    if (own == wanted) return true;
    const std::string_view suffix = kInstanceSuffix;
    // "Wood" matches "Wood (Instance)", 4 + 11 = 15 characters. The length check turns away "Wood
    // Old (Instance)", which has the right start and end.
    return own.size() == wanted.size() + suffix.size() && own.starts_with(wanted) && own.ends_with(suffix);
}

void Material::SetTexture(std::string_view property, Texture* texture) {
    textures_[std::string(property)] = texture;
    // Setting a null texture still clears the render texture. Cubemaps under the same name are
    // left alone.
    if (const auto it = renderTextures_.find(property); it != renderTextures_.end()) renderTextures_.erase(it);
}

void Material::SetRenderTexture(std::string_view property, RenderTexture* texture) {
    renderTextures_[std::string(property)] = texture;
    if (const auto it = textures_.find(property); it != textures_.end()) textures_.erase(it);
}

RenderTexture* Material::GetRenderTexture(std::string_view property) const {
    const auto it = renderTextures_.find(property);
    return it == renderTextures_.end() ? nullptr : it->second.get();
}

Texture* Material::GetTexture(std::string_view property) const {
    const auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second.get();
}

Cubemap* Material::GetCubemap(std::string_view property) const {
    const auto it = cubemaps_.find(property);
    return it == cubemaps_.end() ? nullptr : it->second.get();
}

Vector2 Material::GetTextureOffset(std::string_view property) const { return Read(offsets_, property, Vector2{0, 0}); }
Vector2 Material::GetTextureScale(std::string_view property) const { return Read(scales_, property, Vector2{1, 1}); }
Color Material::GetColor(std::string_view property) const { return Read(colors_, property, Color::clear()); }
float Material::GetFloat(std::string_view property) const { return Read(floats_, property, 0.0f); }
Vector4 Material::GetVector(std::string_view property) const { return Read(vectors_, property, Vector4::zero()); }

void Material::DisableKeyword(std::string_view keyword) {
    // Disabling a keyword that is not enabled does nothing.
    if (const auto it = keywords_.find(keyword); it != keywords_.end()) keywords_.erase(it);
}

}  // namespace engine
