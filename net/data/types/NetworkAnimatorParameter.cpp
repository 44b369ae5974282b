#include "net/data/types/NetworkAnimatorParameter.h"

#include <functional>

namespace TorvenNet::Data::DataTypes {

std::int32_t NetworkAnimatorParameter::GetHashCode() const {
    return static_cast<std::int32_t>(std::hash<std::string>{}(m_Name));
}

}  // namespace TorvenNet::Data::DataTypes
