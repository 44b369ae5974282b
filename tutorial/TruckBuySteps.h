#pragma once

#include <string>
#include <vector>

#include "core/events/EventArgs.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "tutorial/TutorialGuideStep.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Jov {

// The steps of the truck-purchase stretch, in the order a player meets them. Each records itself and reveals
// its animations when shown; its button raises what leads on.

// Opens the showroom from the main menu.
class TutorialOpenShowroomPanel : public TutorialGuideStep {
public:
    engine::Ref<engine::Text> openShowroomText;
    engine::Ref<engine::Button> openShowroomButton;

protected:
    void AddHandlers() override;
};

// Points at the tutorial truck in the showroom; the Europe and America variants differ only in their show event.
class TutorialSelectTruckPanel : public TutorialGuideStep {
public:
    engine::Ref<engine::Text> selectTruckText;
    engine::Ref<engine::Button> selectTruckButton;

protected:
    void AddHandlers() override;
    virtual Event<>& ShowEvent() const = 0;
};

class TutorialSelectTruckEuropePanel : public TutorialSelectTruckPanel {
protected:
    Event<>& ShowEvent() const override;
};

class TutorialSelectTruckAmericaPanel : public TutorialSelectTruckPanel {
protected:
    Event<>& ShowEvent() const override;
};

// Opens the buy-for-yourself pop-up on the tutorial truck and leads on to the confirm.
class TutorialBuyTruckPanel : public TutorialGuideStep {
public:
    engine::Ref<engine::Text> buyTruckText;
    engine::Ref<engine::Button> buyTruckButton;

protected:
    void AddHandlers() override;
};

// Buys the truck it was last shown with, after the balance check of the showroom. The congratulation opens
// only once the backend reports the purchase done: the grant of a game-currency purchase, or the store
// validation that carries the truck. A failed purchase is reported by its error dialog and congratulated by
// nobody.
class TutorialBuyTruckConfirmPanel : public TutorialGuideStep {
public:
    static constexpr const char* kCongratulationCharacter = "MechanicGirl";
    static constexpr const char* kCongratulationHeadline = "CONGRATULATIONS!";
    static constexpr const char* kCongratulationText =
        "You've just purchased your first car! This will be good start for you, may this truck bring a lot of "
        "memories and success in your career.";
    static constexpr double kCongratulationDelaySeconds = 1;

    engine::Ref<engine::Button> confirmButton;

    // The truck the confirm button buys: the id of the latest show.
    const std::string& ShownItemId() const { return _itemId; }

protected:
    void AddHandlers() override;

private:
    void OnShow(const std::string& itemId);
    void OnConfirm();
    void OnTruckBought();
    void OnStorePurchaseValidated(std::vector<Events::Args::PurchaseReceiptFulfillment>& fulfilments);
    engine::Routine Congratulate();

    std::string _itemId;
    // The item and purchase ids of the truck handed to the purchase and not yet reported bought.
    std::string _awaitedItemId;
    std::string _awaitedPurchaseId;
};

// After the purchase: opens the daily-login page and hands over to its step.
class TutorialBuyTruckClosePanel : public TutorialGuideStep {
public:
    engine::Ref<engine::Button> closeButton;

protected:
    void AddHandlers() override;

private:
    void OnShow();
};

}  // namespace Jov
