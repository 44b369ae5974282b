#pragma once

#include <string>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"

namespace engine {
class Button;
class GameObject;
class Image;
class PanelGroup;
class RawImage;
class RenderTexture;
class Text;
class Transform;
class TweenAnimation;
}  // namespace engine

namespace MAVO3::Server::Domain::Models {
struct Violation;
struct ViolationPenalty;
}  // namespace MAVO3::Server::Domain::Models

namespace Jov {

// The ticket the police hand the driver for running a red light or speeding: the game clock's date and hour,
// the truck, the fine the title content sets for this offence's count and, for speeding, the speed, beside the
// police camera's photo. It charges nothing: the fine is only shown. The gameplay UI manager shows the ticket's
// group; the close button hides it and releases the truck.
class ViolationPanel : public engine::Component {
public:
    // The id of the scene's tween animations a ticket replays.
    static constexpr const char* kAnimationId = "Violation";

    void OnEnabled() override;
    void OnDisabled() override;

    // The penalty of the offence with that order (1 for the first): the entry of that order, else the list's
    // last; none when the list is empty.
    static const MAVO3::Server::Domain::Models::ViolationPenalty* FindPenalty(
        const MAVO3::Server::Domain::Models::Violation* violation, int order);

    engine::Ref<engine::PanelGroup> violationPanel;
    engine::Ref<engine::GameObject> redLightViolationOBJ;
    engine::Ref<engine::GameObject> highSpeedViolationOBJ;
    engine::Ref<engine::Text> dueDateRedLightText;
    engine::Ref<engine::Text> dueDateTimeRedLightText;
    engine::Ref<engine::Text> vehicleRedLightText;
    engine::Ref<engine::Text> violationInfoRedLightText;
    engine::Ref<engine::Text> amountDueRedLightText;
    engine::Ref<engine::Image> violationTypeRedLightImage;
    engine::Ref<engine::TweenAnimation> redlightPanel;
    engine::Ref<engine::TweenAnimation> policeRedLightAnimation;
    engine::Ref<engine::Text> dueDateSpeedText;
    engine::Ref<engine::Text> dueDateTimeSpeedText;
    engine::Ref<engine::Text> vehicleSpeedText;
    engine::Ref<engine::Text> violationInfoSpeedText;
    engine::Ref<engine::Text> amountDueSpeedText;
    engine::Ref<engine::Image> violationTypeSpeedImage;
    engine::Ref<engine::TweenAnimation> speedPanel;
    engine::Ref<engine::TweenAnimation> policeSpeedAnimation;
    engine::Ref<engine::Text> highSpeedText;
    engine::Ref<engine::RawImage> redlightRawImage;
    engine::Ref<engine::Button> closeButton;

    // One ticket body's fields, the same for both kinds of ticket.
    struct Section {
        engine::Ref<engine::GameObject>& body;
        engine::Ref<engine::Text>& dueDate;
        engine::Ref<engine::Text>& dueTime;
        engine::Ref<engine::Text>& vehicle;
        engine::Ref<engine::Text>& info;
        engine::Ref<engine::Text>& amountDue;
        engine::Ref<engine::Image>& currency;
        engine::Ref<engine::TweenAnimation>& panel;
        engine::Ref<engine::TweenAnimation>& police;
    };
    Section RedLightSection();
    Section SpeedSection();

    ENGINE_COPYABLE_DECLARED;

private:
    void OnRedLightViolation();
    void OnPoliceCarViolation(engine::Transform* police);
    void OnRedLightViolationPhoto(engine::RenderTexture* photo);
    void Close();

    // Fills the date, the truck, the fine and its sentence, and replays the section's animations. `offence`
    // ends the sentence "fined <amount> due to <offence> for <n> times".
    static void FillTicket(const Section& section, const MAVO3::Server::Domain::Models::Violation* violation,
                           int storedCount, const std::string& offence);
    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
