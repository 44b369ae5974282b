#pragma once

#include <memory>

#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"

namespace engine {
class Button;
class RichText;
class Text;
}  // namespace engine
namespace TorvenNet::Data::DataTypes {
struct ClientData;
}
namespace TorvenNet_::Management::Lobby::Runtime {
struct RuntimePlayer;
}

namespace TorvenNet_::UserInterface::SubInterface::UIObject {

// One player of a lobby room: the name as the player chose it (markup shows as written, emoji show), and
// "READY" in green or "NOT READY" in grey. The row keeps its own copy of the player's wire record.
class RoomPlayerUserInterface : public engine::Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    void Set(const Management::Lobby::Runtime::RuntimePlayer& player);
    void Set(const TorvenNet::Data::DataTypes::ClientData& record, bool isMaster);
    void SetReady(bool ready);
    int PlayerConnectionId() const;

    static constexpr const char* kReadyText = "READY";
    static constexpr const char* kNotReadyText = "NOT READY";

    engine::Ref<engine::RichText> PlayerNameText;
    engine::Ref<engine::Text> PlayerStatusText;
    engine::Ref<engine::Button> KickButton, MasterButton;

    ENGINE_COPYABLE_DECLARED;

private:
    void Kick();
    void MakeMaster();
    void ShowName(const std::string& name);

    std::shared_ptr<TorvenNet::Data::DataTypes::ClientData> _clientData;
    Jov::ControlHooks _controls;
};

}  // namespace TorvenNet_::UserInterface::SubInterface::UIObject
