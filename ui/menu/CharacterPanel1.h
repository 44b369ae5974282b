#pragma once

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/menu/CharacterCardPage.h"

namespace Jov {

// The character page's second layout: a full-body picture and class badge in place of the 3D character, no
// arrows and no camera. It builds its cards when asked through UIMenu.ShowCharacterPanel.
class CharacterPanel1 : public CharacterCardPage {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::Image> characterImage;
    engine::Ref<engine::Image> characterBadgeImage;
    engine::Ref<engine::Image> characterBadgeLightImage;

    ENGINE_COPYABLE_DECLARED;

protected:
    int ShownCardIndex() const override { return 0; }
    void OnCharacterShown(const Entry& entry) override;
    void BuyAction(const Entry& entry) override;
    void SelectAction(const std::string& itemId) override;

private:
    EventHooks _hooks;
};

}  // namespace Jov
