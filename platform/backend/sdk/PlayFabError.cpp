#include "platform/backend/sdk/PlayFabError.h"

namespace platform::backend {

std::string PlayFabError::Report() const {
    std::string text = ErrorName + " (" + std::to_string(static_cast<int>(ErrorCode)) + "): " + ErrorMessage;
    if (!CustomData.empty()) text += "\n" + CustomData;
    for (const auto& [key, values] : ErrorDetails) {
        text += "\n" + key + ":";
        for (const auto& value : values) text += " " + value;
    }
    return text;
}

}  // namespace platform::backend
