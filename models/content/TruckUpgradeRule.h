/*
 * Gathers the limits and prices for upgrading six truck parts: engine, turbo, tire, gearbox,
 * suspension and nitro. Each part has a factor, a highest level and a price list. The highest
 * level decides whether another upgrade is possible, and the price list then gives the cost of the
 * next level. A new part therefore needs three members and three entries in JsonFields.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// A forward declaration is enough here because the lists hold shared pointers; code that reads a
// price must include UpgradePrice.h.
struct UpgradePrice;

// Title data "TruckUpgradeRule". Nitro is the upgrade the garage shows as the fuel tank.
struct TruckUpgradeRule {
    // Unset factors are 0 rather than a neutral 1, so multiplying by one that was not loaded would
    // give 0.
    float EngineUpgradeMultiple = 0.0f;  // factors the client does not act on
    float TurboUpgradeMultiple = 0.0f;
    float TireUpgradeMultiple = 0.0f;
    float GearboxUpgradeMultiple = 0.0f;
    float SuspensionUpgradeMultiple = 0.0f;
    float NitroUpgradeMultiple = 0.0f;
    // With a maximum of 5, a truck at level 4 can still be upgraded to 5, and at level 5 it
    // cannot. The default of 0 rules out upgrades from level 0 upwards.
    int MaxUpgradeEngine = 0;  // highest levels; an upgrade works while the truck's level is below
    int MaxUpgradeTurbo = 0;
    int MaxUpgradeTire = 0;
    int MaxUpgradeGearbox = 0;
    int MaxUpgradeSuspension = 0;
    int MaxUpgradeNitro = 0;
    // price per level; the next price is the entry whose Level is the current level plus one
    List<Shared<UpgradePrice>> UpgradeEngineList{Empty};
    // Prices are matched by Level and not by position: a truck at level 2 pays the entry whose
    // Level is 3, wherever it stands in the list. An empty list has no price for any level.
    List<Shared<UpgradePrice>> UpgradeTurboList{Empty};
    List<Shared<UpgradePrice>> UpgradeTireList{Empty};
    List<Shared<UpgradePrice>> UpgradeGearboxList{Empty};
    List<Shared<UpgradePrice>> UpgradeSuspensionList{Empty};
    List<Shared<UpgradePrice>> UpgradeNitroList{Empty};

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("EngineUpgradeMultiple", &TruckUpgradeRule::EngineUpgradeMultiple),
                          JsonKey("TurboUpgradeMultiple", &TruckUpgradeRule::TurboUpgradeMultiple),
                          JsonKey("TireUpgradeMultiple", &TruckUpgradeRule::TireUpgradeMultiple),
                          JsonKey("GearboxUpgradeMultiple", &TruckUpgradeRule::GearboxUpgradeMultiple),
                          JsonKey("SuspensionUpgradeMultiple", &TruckUpgradeRule::SuspensionUpgradeMultiple),
                          JsonKey("NitroUpgradeMultiple", &TruckUpgradeRule::NitroUpgradeMultiple),
                          JsonKey("MaxUpgradeEngine", &TruckUpgradeRule::MaxUpgradeEngine),
                          JsonKey("MaxUpgradeTurbo", &TruckUpgradeRule::MaxUpgradeTurbo),
                          JsonKey("MaxUpgradeTire", &TruckUpgradeRule::MaxUpgradeTire),
                          JsonKey("MaxUpgradeGearbox", &TruckUpgradeRule::MaxUpgradeGearbox),
                          JsonKey("MaxUpgradeSuspension", &TruckUpgradeRule::MaxUpgradeSuspension),
                          JsonKey("MaxUpgradeNitro", &TruckUpgradeRule::MaxUpgradeNitro),
                          JsonKey("UpgradeEngineList", &TruckUpgradeRule::UpgradeEngineList),
                          JsonKey("UpgradeTurboList", &TruckUpgradeRule::UpgradeTurboList),
                          JsonKey("UpgradeTireList", &TruckUpgradeRule::UpgradeTireList),
                          JsonKey("UpgradeGearboxList", &TruckUpgradeRule::UpgradeGearboxList),
                          JsonKey("UpgradeSuspensionList", &TruckUpgradeRule::UpgradeSuspensionList),
                          JsonKey("UpgradeNitroList", &TruckUpgradeRule::UpgradeNitroList));
    }
};
MODELS_JSON_RECORD(TruckUpgradeRule);

}  // namespace MAVO3::Server::Domain::Models
