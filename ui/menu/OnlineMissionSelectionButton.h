#pragma once

#include <string>

#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
namespace MAVO3::Server::Domain::Models {
struct MissionData;
}

namespace TorvenNet_::UserInterface::SubInterface::UIObject {

// A mission of an online room, "<from> To <target>" with the cash prize's icon; no lobby screen makes one.
class OnlineMissionSelectionButton : public engine::Component {
public:
    void Set(const MAVO3::Server::Domain::Models::MissionData& mission);
    void SetSelected(bool selected);

    engine::Ref<engine::Text> missionText;
    engine::Ref<engine::Image> prizeImage, background;
    engine::Ref<engine::Button> selectButton;
    engine::Color selectedColor{1, 0.8f, 0.3f, 1};
    engine::Color normalColor = engine::Color::white();
    std::string missionId;

    ENGINE_COPYABLE_DECLARED;
};

}  // namespace TorvenNet_::UserInterface::SubInterface::UIObject
