#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "net/data/types/AnimatorParameterType.h"

namespace engine {
struct AnimatorParameterInfo;
}

namespace TorvenNet::Data::DataTypes {

// One parameter of a character's animator; the default fields carry its current value when it travels.
// Only the value of the parameter's own type goes on the wire (a float, an integer or a boolean; nothing for
// a trigger), so the other two defaults read back as zero and false.
class NetworkAnimatorParameter {
public:
    NetworkAnimatorParameter() = default;
    NetworkAnimatorParameter(std::string name, AnimatorParameterType type, float defaultFloat, std::int32_t defaultInt,
                             bool defaultBool)
        : m_Name(std::move(name)),
          m_Type(type),
          m_DefaultFloat(defaultFloat),
          m_DefaultInt(defaultInt),
          m_DefaultBool(defaultBool) {}

    const std::string& name() const { return m_Name; }
    AnimatorParameterType type() const { return m_Type; }
    float defaultFloat() const { return m_DefaultFloat; }
    std::int32_t defaultInt() const { return m_DefaultInt; }
    bool defaultBool() const { return m_DefaultBool; }

    void setName(std::string name) { m_Name = std::move(name); }
    void setType(AnimatorParameterType type) { m_Type = type; }
    void setDefaultFloat(float value) { m_DefaultFloat = value; }
    void setDefaultInt(std::int32_t value) { m_DefaultInt = value; }
    void setDefaultBool(bool value) { m_DefaultBool = value; }

    // True only against the animator's own description of a parameter: the same name and type, a default float
    // less than 0.1 away (compared in double precision), the same default integer and boolean.
    bool Equals(const engine::AnimatorParameterInfo& other) const;
    // An entry is never equal to another entry, however alike: it matches only the animator's description.
    bool Equals(const NetworkAnimatorParameter& /*other*/) const { return false; }

    // The hash of the name.
    std::int32_t GetHashCode() const;

private:
    std::string m_Name;
    AnimatorParameterType m_Type{};
    float m_DefaultFloat = 0;
    std::int32_t m_DefaultInt = 0;
    bool m_DefaultBool = false;
};

}  // namespace TorvenNet::Data::DataTypes
