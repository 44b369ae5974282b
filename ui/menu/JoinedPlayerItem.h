#pragma once

#include <string>

#include "engine/CopyFields.h"
#include "engine/Ref.h"

namespace engine {
class RichText;
class Text;
}  // namespace engine
namespace TorvenNet_::Management::Lobby::Runtime {
struct RuntimePlayer;
}

namespace TorvenNet_::UserInterface::SubInterface::UIObject {

// A player of an online room as another list of the online screens would show them; no lobby screen makes one.
class JoinedPlayerItem : public engine::Component {
public:
    void Set(const Management::Lobby::Runtime::RuntimePlayer& player);

    engine::Ref<engine::RichText> playerNameText;
    engine::Ref<engine::Text> playerStatusText;
    std::string readyText = "READY";
    std::string notReadyText = "NOT READY";
    std::string playFabId;

    ENGINE_COPYABLE_DECLARED;
};

}  // namespace TorvenNet_::UserInterface::SubInterface::UIObject
