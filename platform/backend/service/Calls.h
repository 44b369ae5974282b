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
