#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "engine/resources/Texture.h"

namespace platform::rendering {

// A material's shader properties by name: textures and colours. Nothing is drawn; the state is read back.
class Material : public engine::Object {
public:
    // The property the main colour lives in.
    static constexpr const char* kMainColor = "_Color";

    explicit Material(std::string name = {}) : Object(std::move(name)) {}

    void SetTexture(std::string_view property, engine::Texture* texture) { textures_[std::string(property)] = texture; }
    // None when unset or when the texture has been unloaded.
    engine::Texture* GetTexture(std::string_view property) const {
        const auto it = textures_.find(property);
        return it == textures_.end() ? nullptr : it->second.get();
    }

    void SetColor(std::string_view property, engine::Color color) { colors_[std::string(property)] = color; }
    // White when unset.
    engine::Color GetColor(std::string_view property) const {
        const auto it = colors_.find(property);
        return it == colors_.end() ? engine::Color::white() : it->second;
    }
    bool HasColor(std::string_view property) const { return colors_.find(property) != colors_.end(); }

    engine::Color color() const { return GetColor(kMainColor); }
    void setColor(engine::Color color) { SetColor(kMainColor, color); }

private:
    std::map<std::string, engine::Ref<engine::Texture>, std::less<>> textures_;
    std::map<std::string, engine::Color, std::less<>> colors_;
};

}  // namespace platform::rendering
