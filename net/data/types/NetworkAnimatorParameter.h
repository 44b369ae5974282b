#pragma once

#include <cstdint>
#include <string>

#include "net/data/types/AnimatorParameterType.h"

namespace TorvenNet::Data::DataTypes {

// One parameter of a character's animator; the default fields carry its current value when it travels.
struct NetworkAnimatorParameter {
    std::string m_Name;
    AnimatorParameterType m_Type{};
    float m_DefaultFloat = 0;
    std::int32_t m_DefaultInt = 0;
    bool m_DefaultBool = false;

    // The hash of the name.
    std::int32_t GetHashCode() const;
};

}  // namespace TorvenNet::Data::DataTypes
