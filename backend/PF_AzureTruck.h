#pragma once

#include <string>

namespace MAVO3::Server::Domain::Models {
struct CustomizeInventoryShop;
struct CustomizePurchaseShop;
}  // namespace MAVO3::Server::Domain::Models

namespace Jov {

// Changes to one owned truck: fitting and buying customisation parts, the six upgrades, the tuning stance and
// the set-up of a truck whose data is incomplete. Each wrapper acts on the selected truck (the set-up on the
// truck it names), runs one cloud function on the call frame and answers with the truck's new data; the
// backend charges the prices and returns the balances.
namespace PF::Azure_Inventory {

// "CustomizeSelectFunction": fits owned parts of the equip cart. An empty cart, or no selected truck, sends
// nothing.
class TruckCustomizeInventoryShopListData {
public:
    static constexpr const char* kFunctionName = "CustomizeSelectFunction";
    static void Run(const MAVO3::Server::Domain::Models::CustomizeInventoryShop& customizeInventoryShop);
};

// "TruckEngineUpgradeFunction" and its five siblings: the selected truck's level of one kind rises by one.
class TruckUpgradeEngineLevelData {
public:
    static constexpr const char* kFunctionName = "TruckEngineUpgradeFunction";
    static void Run();
};

class TruckUpgradeTurboLevelData {
public:
    static constexpr const char* kFunctionName = "TruckTurboUpgradeFunction";
    static void Run();
};

class TruckUpgradeTireLevelData {
public:
    static constexpr const char* kFunctionName = "TruckTireUpgradeFunction";
    static void Run();
};

class TruckUpgradeGearboxLevelData {
public:
    static constexpr const char* kFunctionName = "TruckGearboxUpgradeFunction";
    static void Run();
};

class TruckUpgradeSuspensionLevelData {
public:
    static constexpr const char* kFunctionName = "TruckSuspensionUpgradeFunction";
    static void Run();
};

// The garage's fuel tank is the truck's nitro level on the backend.
class TruckUpgradeFuelTankLevelData {
public:
    static constexpr const char* kFunctionName = "TruckNitroUpgradeFunction";
    static void Run();
};

// "OnTruckTuningStanceChanged": saves the selected truck's ride height and camber, as the garage formats them.
class TruckTuningStanceData {
public:
    static constexpr const char* kFunctionName = "OnTruckTuningStanceChanged";
    static void Run(const std::string& tuningStanceHeight, const std::string& tuningStanceCamber);
};

// "TruckDataControlFunction": fits the factory parts of an owned truck that has none; the repaired truck
// becomes the selected one.
class TruckDataControlData {
public:
    static constexpr const char* kFunctionName = "TruckDataControlFunction";
    static void Run(const std::string& itemInstanceId);
};

}  // namespace PF::Azure_Inventory

namespace PF::Azure_Economy {

// "CustomizeBuyFunction": buys the game-currency entries of the buy cart and fits them. The request carries
// the session ticket, so it is never written to the log.
class TruckCustomizeBuyShopListData {
public:
    static constexpr const char* kFunctionName = "CustomizeBuyFunction";
    static void Run(const MAVO3::Server::Domain::Models::CustomizePurchaseShop& customizePurchaseShop);
};

}  // namespace PF::Azure_Economy

// The truck functions of the cloud-function part, each forwarding to its wrapper.
class PF_AzureTruck {
public:
    void UseCustomizeInventoryShop(const MAVO3::Server::Domain::Models::CustomizeInventoryShop& customizeInventoryShop);
    void BuyAndUseCustomizeShop(const MAVO3::Server::Domain::Models::CustomizePurchaseShop& customizePurchaseShop);
    void MyTrucksEngineUpgrade();
    void MyTrucksTurboUpgrade();
    void MyTrucksTireUpgrade();
    void MyTrucksGearboxUpgrade();
    void MyTrucksSuspensionUpgrade();
    void MyTrucksFuelTankUpgrade();
    void MyTruckTuningStanceData(const std::string& tuningStanceHeight, const std::string& tuningStanceCamber);
    void TruckDataControl(const std::string& itemInstanceId);
};

}  // namespace Jov
