#pragma once

#include <string>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Jov {

class GarageController;

// The company statistics board in the player's company garage: name, logo, value, experience, trucks owned out
// of the catalogue and the three records. It refreshes itself from the backend client's caches when the truck
// enters a garage, on a selected-truck notice and, for the logo, when the character changes.
class GarageUiController : public engine::Component {
public:
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

    // The board from the caches, field by field; a missing cache ends it with the fields written so far.
    void Refresh();
    // The logo named by the company statistics record.
    void SetCompanyLogoImage();

    engine::Ref<engine::Text> _companyNameText, _companyValueText, _totalXpText, carsOwnedText, bestJumpText,
        bestDriftText, speedRecordText;
    engine::Ref<engine::Image> _companyLogoImg;

    ENGINE_COPYABLE_DECLARED;

private:
    void OnGarageEntered(bool, GarageController*) { Refresh(); }
    void OnSelectedTruckChanged();
    void OnCharacterChanged(const std::string&);
    // The sprite of the player's selected character on the logo; false when there is none.
    bool SetCharacterLogo();
    EventHooks _hooks;
};

}  // namespace Jov
