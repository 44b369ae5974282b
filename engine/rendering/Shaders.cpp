/*
 * Keeps registered shader names in a process-wide set, and shader objects and global values in a
 * ShaderState per run. Find checks the set first, then makes the run's Shader on the first request
 * and returns that same object afterwards. Globals are stored as Vector4 whichever setter wrote
 * them, so floats, vectors and colours share one set of names.
 */
#include "engine/rendering/Shaders.h"

#include <map>
#include <memory>
#include <set>

#include "engine/Runtime.h"
#include "engine/rendering/Shader.h"

namespace engine {
namespace {

std::set<std::string, std::less<>>& Registered() {
    // Built on first use, so Register also works during static initialization; std::less<> allows
    // lookup by string_view without building a string.
    static std::set<std::string, std::less<>> names;
    return names;
}

// What one run holds: the shader objects made so far and the global values.
class ShaderState {
public:
    explicit ShaderState(Runtime&) {}
    std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders;
    std::map<std::string, Vector4, std::less<>> globals;

    static ShaderState& Current() { return Runtime::Current().System<ShaderState>(); }

    Vector4 Global(std::string_view name) const {
        const auto it = globals.find(name);
        return it == globals.end() ? Vector4::zero() : it->second;
    }
    void SetGlobal(std::string_view name, Vector4 value) { globals.insert_or_assign(std::string(name), value); }
};

}  // namespace

// Registering a name again changes nothing.
void Shaders::Register(std::string name) { Registered().insert(std::move(name)); }

Shader* Shaders::Find(std::string_view name) {
    const auto& names = Registered();
    const auto registered = names.find(name);
    if (registered == names.end()) return nullptr;
    auto& shaders = ShaderState::Current().shaders;
    auto it = shaders.find(name);
    // The map owns the Shader through a pointer, so its address stays the same as more are added.
    if (it == shaders.end()) it = shaders.emplace(*registered, std::make_unique<Shader>(*registered)).first;
    return it->second.get();
}

void Shaders::SetGlobalFloat(std::string_view name, float value) {
    // Replaces the whole vector: writing 5 over (1, 2, 3, 4) leaves (5, 0, 0, 0).
    ShaderState::Current().SetGlobal(name, {value, 0, 0, 0});
}
// For a name last set as a colour this reads its red component.
float Shaders::GetGlobalFloat(std::string_view name) { return ShaderState::Current().Global(name).x; }

void Shaders::SetGlobalVector(std::string_view name, Vector4 value) { ShaderState::Current().SetGlobal(name, value); }
Vector4 Shaders::GetGlobalVector(std::string_view name) { return ShaderState::Current().Global(name); }

void Shaders::SetGlobalColor(std::string_view name, Color color) {
    ShaderState::Current().SetGlobal(name, {color.r, color.g, color.b, color.a});
}
Color Shaders::GetGlobalColor(std::string_view name) {
    const Vector4 v = ShaderState::Current().Global(name);
    return {v.x, v.y, v.z, v.w};
}

}  // namespace engine
