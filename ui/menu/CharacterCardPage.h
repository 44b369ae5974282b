#pragma once

#include <string>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/Ref.h"
#include "models/economy/EconomyCharacter.h"
#include "models/economy/EconomyItem.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Jov {

class CharacterButton;

// What both layouts of the character page share: the row of cards in catalogue order, the details of the
// character shown, and its buy, select or "active" state. A layout says which card it opens on, what else it
// shows of a character, and what its buy and select buttons do.
class CharacterCardPage : public JovPanel {
public:
    using Entry = MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::EconomyCharacter>;

    // The cards rebuilt from the catalogue, the layout's card shown.
    void ShowCharacterPanel();
    void SetCharacterVisual(const std::string& itemId);
    // The shown owned character becomes the player's.
    void SelectButtonAction();
    // A balance changed, usually because the shown character was just bought: a second later the view is
    // refreshed, and the shown character is selected only if the player now owns it.
    void CheckOwnedCharacters();
    // Every card back to its front at once (the shop changed tabs).
    void SetPreviousCharacterButton();

    engine::Ref<CharacterButton> characterTemplate;
    engine::Ref<engine::Transform> characterContentParent;
    std::vector<engine::Ref<CharacterButton>> characterItemList;
    engine::Ref<engine::Text> characterNameText;
    engine::Ref<engine::Text> characterBirthDateText;
    engine::Ref<engine::Text> characterStoryText;
    engine::Ref<engine::Text> characterPriceText;
    engine::Ref<engine::Image> characterPriceImage;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Button> _selectButton;
    engine::Ref<engine::GameObject> _activeText;
    engine::Ref<CharacterButton> previousCharacterButton;
    float scaleValue = 1;
    float scaleDuration = 0.3f;

    const std::string& selectedCharacterId() const { return _selectedCharacterId; }
    const std::string& selectedCharacterItemId() const { return _selectedCharacterItemId; }
    bool isBuyingCharacter() const { return _isBuyingCharacter; }

    void CopyFieldsTo(engine::Component& copy, const engine::CopyMap& map) const override;

protected:
    static constexpr float kBuyGuardSeconds = 1.5f;

    // The four bus handlers both layouts keep while enabled.
    void AddCardEvents();
    void RemoveCardEvents();
    // The card the list build shows.
    virtual int ShownCardIndex() const = 0;
    // What the layout shows of a character beyond the shared details.
    virtual void OnCharacterShown(const Entry& entry) { (void)entry; }
    virtual void BuyAction(const Entry& entry) = 0;
    virtual void SelectAction(const std::string& itemId) = 0;
    // Blocks the buy button for kBuyGuardSeconds of real time; false while it is blocked.
    bool GuardBuy();

    static const Entry* FindEntry(const std::string& itemId);

    std::string _selectedCharacterId;
    std::string _selectedCharacterItemId;
    bool _isBuyingCharacter = false;

private:
    void ScaleAnimation();
    void SetFrontButtonsInteractable(bool interactable);
    EventHooks _cardHooks;
};

}  // namespace Jov
