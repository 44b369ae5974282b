#pragma once

#include <string>

#include "engine/CopyFields.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class Image;
}  // namespace engine
namespace MAVO3::Server::Domain::Models {
struct InventoryTruck;
}

namespace TorvenNet_::UserInterface::SubInterface::UIObject {

// An owned truck to drive in an online room, shown by its picture; no lobby screen makes one.
class OnlineTruckSelectionButton : public engine::Component {
public:
    void Set(const MAVO3::Server::Domain::Models::InventoryTruck& truck);

    engine::Ref<engine::Image> truckImage;
    engine::Ref<engine::Button> selectButton;
    std::string itemInstanceId;

    ENGINE_COPYABLE_DECLARED;
};

}  // namespace TorvenNet_::UserInterface::SubInterface::UIObject
