/*
 * Spreads backend results to listeners that do not call the backend themselves. The Changed events
 * for currency, VIP and inventories have no arguments, so a handler has to read the new state
 * elsewhere. Profile and tutorial state changes do pass the new state as an argument. Failures are
 * split over OnPlayFabError, OnPlayFabFunctionError and OnPlayFabFunctionContextError, each with
 * its own error type, so handling one does not cover the others.
 */
#pragma once

#include "core/events/EventGroup.h"

// PlayFab: backend results, state changes and failures.
// 66 events in order, each with its argument types.
#define JOV_EVENTS_PLAYFAB(EVENT) \
    EVENT(WaitingProcessClose, bool) \
    EVENT(WaitingProcessFull) \
    EVENT(WaitingProcessInfo) \
    EVENT(OnLoggedIn) \
    EVENT(OnInitialized, Args::ProfileState) \
    EVENT(OnInitializedEconomy) \
    EVENT(OnConnectedAccountsChanged) \
    EVENT(OnProfileCreated) \
    EVENT(OnProfileMissionChanged) \
    EVENT(OnProfileMissionGetSucces) \
    EVENT(OnProfileNewsGetSucces) \
    EVENT(OnVIPChanged) \
    EVENT(OnVirtualCurrencyChanged) \
    EVENT(OnTruckUpgradeInventoryChanged) \
    EVENT(OnShowroomInventoryChanged) \
    EVENT(OnCustomizeInventoryChanged) \
    EVENT(OnRewardAdInventoryChanged) \
    EVENT(OnPurchasedTruck, const std::string&) \
    EVENT(OnProfileGameRateChanged) \
    EVENT(OnProfileGameChanged) \
    EVENT(MyTrucksUpgraded, Args::UpgradeType) \
    EVENT(OnDailyLoginRewardClaimed) \
    EVENT(OnMissionReset) \
    EVENT(OnExperienceEarn) \
    EVENT(OnEventComplete) \
    EVENT(OnBuyUseFuel) \
    EVENT(OnViolationCheck, Args::ViolationCount&) \
    EVENT(OnWashed) \
    EVENT(TruckDataControl, const std::string&) \
    EVENT(OnPlayFabError, Args::PlayFabError&) \
    EVENT(OnPlayFabFunctionError, Args::FunctionExecutionError&) \
    EVENT(OnPlayFabFunctionContextError, Args::AzureFunctionError&) \
    EVENT(OnFreeTravel) \
    EVENT(OnOnlinePlayer, std::vector<Args::RuntimePlayer>&) \
    EVENT(OnMultiplayerCharacter, const std::string&, Args::MultiplayerCharacter&) \
    EVENT(OnMultiplayerTruck, const std::string&, Args::MultiplayerTruck&) \
    EVENT(OnMultiplayerTrailer, const std::string&) \
    EVENT(OnRewardAd, Args::AdPlacementData&) \
    EVENT(WatchToEarnAdReady) \
    EVENT(DailyRewardClaimAdReady) \
    EVENT(LuckyWheelAdReady) \
    EVENT(HungerAdReady) \
    EVENT(SleepAdReady) \
    EVENT(ToiletAdReady) \
    EVENT(FuelAdReady) \
    EVENT(LeaveMissionAdReady) \
    EVENT(MissionCompletedAdReady) \
    EVENT(OnFriendSearchAccountInfo) \
    EVENT(OnSignalRConnection, const std::string&, const std::string&) \
    EVENT(OnFuel) \
    EVENT(OnFuelEmpty) \
    EVENT(OnFastTravel) \
    EVENT(OnFastTravelMission) \
    EVENT(OnTow) \
    EVENT(OnMenuTow) \
    EVENT(OnHunger) \
    EVENT(OnSleep) \
    EVENT(OnToilet) \
    EVENT(OnWash) \
    EVENT(OnIAPValidateSuccess, std::vector<Args::PurchaseReceiptFulfillment>&) \
    EVENT(OnDeleteAccount) \
    EVENT(OnProfileNewsRead) \
    EVENT(OnExploredMap) \
    EVENT(OnProfileStateChanged, Args::ProfileState) \
    EVENT(OnProfileTutorialStateChanged, Args::TutorialState) \
    EVENT(OnCharacterChanged, const std::string&)

namespace Jov::Events::PlayFab {
// OnInitialized and OnProfileStateChanged both pass a ProfileState but are separate events, so
// code that follows the state from the start needs both. OnOnlinePlayer and OnIAPValidateSuccess
// pass their vectors by non-const reference: a handler that sorts or clears one changes it for
// whoever else holds that vector, and the raiser must pass a named vector because a temporary
// cannot bind.
JOV_EVENTS_PLAYFAB(JOV_DECLARE_EVENT)
}  // namespace Jov::Events::PlayFab
