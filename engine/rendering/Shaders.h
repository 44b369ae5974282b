#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace engine {

class Shader;

// The shaders content registered, found by name, and the values every shader reads (camera position, wind
// centre and the like). Names are registered once per process; the shader objects and the global values belong
// to the current run, so a new run starts with no global values set.
class Shaders {
public:
    static void Register(std::string name);
    // None for a name content did not register.
    static Shader* Find(std::string_view name);

    // Unset global values read zero.
    static void SetGlobalFloat(std::string_view name, float value);
    static float GetGlobalFloat(std::string_view name);
    static void SetGlobalVector(std::string_view name, Vector4 value);
    static Vector4 GetGlobalVector(std::string_view name);
    static void SetGlobalColor(std::string_view name, Color color);
    static Color GetGlobalColor(std::string_view name);
};

}  // namespace engine
