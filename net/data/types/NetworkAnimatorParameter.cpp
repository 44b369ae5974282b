/*
 * Matches a stored parameter against the animator's description and hashes it by name alone, so
 * parameters that differ only in value share a hash.
 */
#include "net/data/types/NetworkAnimatorParameter.h"

#include <cmath>
#include <functional>

#include "engine/animation/AnimatorParameterInfo.h"

namespace TorvenNet::Data::DataTypes {

bool NetworkAnimatorParameter::Equals(const engine::AnimatorParameterInfo& other) const {
    // The two type enums are distinct, so they are compared as integers. A default of 0.5 matches
    // 0.55 but not 0.625.
    return other.name == m_Name && static_cast<std::int32_t>(other.type) == static_cast<std::int32_t>(m_Type) &&
           std::abs(static_cast<double>(m_DefaultFloat) - static_cast<double>(other.defaultFloat)) < 0.1 &&
           other.defaultInt == m_DefaultInt && other.defaultBool == m_DefaultBool;
}

std::int32_t NetworkAnimatorParameter::GetHashCode() const {
    return static_cast<std::int32_t>(std::hash<std::string>{}(m_Name));
}

}  // namespace TorvenNet::Data::DataTypes
