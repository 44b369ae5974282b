#pragma once

namespace platform::backend::service {

class BackendService;

// Each area registers its SDK calls with the service.
void RegisterAccountCalls(BackendService& service);
void RegisterDataCalls(BackendService& service);       // title data, news, player data, statistics, leaderboards
void RegisterSocialCalls(BackendService& service);     // friends, push registration
void RegisterEconomyCalls(BackendService& service);    // catalogue, stores, purchases, inventory
void RegisterReceiptCalls(BackendService& service);
void RegisterAdCalls(BackendService& service);
void RegisterFunctionCalls(BackendService& service);   // ExecuteFunction and the cloud functions

// The cloud functions, by family.
void RegisterProfileFunctions(BackendService& service);      // login, profile creation, mail, follow-us, deletion
void RegisterProgressionFunctions(BackendService& service);  // currency, experience, events, fines, daily login, VIP
void RegisterTruckFunctions(BackendService& service);        // upgrades, stance, customisation, truck set-up
void RegisterLuckyWheelFunctions(BackendService& service);   // spins, drop tables, grants, usage, pro pack
void RegisterOnlineFunctions(BackendService& service);       // online players' looks, hub connection

inline void RegisterAllCalls(BackendService& service) {
    RegisterAccountCalls(service);
    RegisterDataCalls(service);
    RegisterSocialCalls(service);
    RegisterEconomyCalls(service);
    RegisterReceiptCalls(service);
    RegisterAdCalls(service);
    RegisterFunctionCalls(service);
}

}  // namespace platform::backend::service
