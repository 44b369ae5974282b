#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/math/Color.h"
#include "platform/colorpicker/HSVPicker.h"

namespace Jov {

// The menu scene's UI manager. The menu screens come with the menu UI; for now it holds what the other
// subsystems call on it.
class UIManagerMenu : public engine::Component {
public:
    static inline engine::Ref<UIManagerMenu> Instance;

    // Each menu visit starts waiting for its first menu truck.
    void OnCreated() override {
        Instance = this;
        firstCarSpawn = true;
    }
    // Each start in the menu scene posts the player's leaderboard values, reads the lists again, asks the
    // spawner for the selected truck and the showroom character and gives the world-ready handshake for cell
    // (0,0), and a second later lifts the loading and fade covers the load left over the scene.
    void OnStarted() override;
    // While the menu is up, holding the colour picker previews the colour on the displayed truck.
    void OnEnabled() override;
    void OnDisabled() override;

    // Set while the menu scene waits for its first menu truck; the spawner clears it when that truck stands.
    static inline bool firstCarSpawn = false;
    // The back key's memory of where the player is: "mainMenu" on the main menu.
    std::string lastPanel;

    // The object holding the shared colour picker, which the customisation screens switch on and off.
    engine::Ref<engine::GameObject> colorPickerParent;
    engine::Ref<platform::colorpicker::HSVPicker> ColorPicker;

    // The live paint preview while the picker is held; records the colour until the paint page and the
    // displayed truck's materials exist.
    void UpdateTruckMaterial(engine::Color colour) {
        lastTruckMaterialColor = colour;
        ++updateTruckMaterialCalls;
    }
    engine::Color lastTruckMaterialColor;
    int updateTruckMaterialCalls = 0;

    // Opens the shop screen; records the call until the shop exists.
    void OpenShop() { ++openShopCalls; }
    int openShopCalls = 0;

    // Closes the special-offer screen; records the call until the offer screen exists.
    void CloseSpecialOffer() { ++closeSpecialOfferCalls; }
    int closeSpecialOfferCalls = 0;

    // Refreshes the showroom's car panel after a purchase; records the call until the showroom exists.
    void CarBoughtPanelState() { ++carBoughtPanelStateCalls; }
    int carBoughtPanelStateCalls = 0;

private:
    engine::Routine LiftCovers();
};

}  // namespace Jov
