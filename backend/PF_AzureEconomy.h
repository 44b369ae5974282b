#pragma once

#include <string>

namespace Jov {

// Lucky-wheel draws and the set-up calls that follow a purchase or a grant. Each wrapper runs one cloud
// function on the call frame of the cloud-function part; a wrapper keeps no state between calls, and a value
// its answer needs (the item id of a bought truck, the ticket used) is captured by that call's own handler.
namespace PF::Azure_Economy {

// "LuckyWheelDropTableGetFunction": fills the prize lists of the lucky-wheel store entries.
class LuckyDropTableData {
public:
    static constexpr const char* kFunctionName = "LuckyWheelDropTableGetFunction";
    static void Run();
};

// "LuckyWheelGrantFunction": draws a prize from the first lucky-wheel entry's table, then uses one spin of
// the first owned ticket.
class GrantLuckyItemData {
public:
    static constexpr const char* kFunctionName = "LuckyWheelGrantFunction";
    static void Run();
};

// "OnTruckPurchasedFunction": fits the factory parts of a truck just bought or granted.
class TruckDefaultData {
public:
    static constexpr const char* kFunctionName = "OnTruckPurchasedFunction";
    static void Run(const std::string& itemInstanceId, const std::string& itemId);
};

// "OnLuckyWheelSpinFunction": sets the spins of a ticket just bought.
class LuckyWheelSpinDefaultData {
public:
    static constexpr const char* kFunctionName = "OnLuckyWheelSpinFunction";
    static void Run(const std::string& itemInstanceId, const std::string& itemId);
};

// "OnProPackPurchasedFunction": sets up a pro pack just bought.
class ProPackDefaultData {
public:
    static constexpr const char* kFunctionName = "OnProPackPurchasedFunction";
    static void Run(const std::string& itemInstanceId, const std::string& itemId);
};

}  // namespace PF::Azure_Economy

namespace PF::Azure_Inventory {

// "ModifyItemUsageFunction": changes the uses left on an owned spin ticket. An empty instance id names no
// ticket, and nothing is sent.
class ModifyItemUsageData {
public:
    static constexpr const char* kFunctionName = "ModifyItemUsageFunction";
    static void Run(const std::string& itemInstanceId, int usageCount);
};

}  // namespace PF::Azure_Inventory

// The economy cloud functions of the cloud-function part, one operation per function. Each returns at once;
// the outcome arrives later as events.
class PF_AzureEconomy {
public:
    void SetTruckDataDefault(const std::string& itemInstanceId, const std::string& itemId);
    void LuckyDropTable();
    void GrantLuckyItem();
    void SetLuckySpinDefault(const std::string& itemInstanceId, const std::string& itemId);
    void ProPackDefault(const std::string& itemInstanceId, const std::string& itemId);
    void ModifyItemUsage(const std::string& itemInstanceId, int usageAmount);
};

}  // namespace Jov
