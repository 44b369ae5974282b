/*
 * Gathers the requests that more than one screen can raise: fast travel, daily login, special
 * offer, watch-to-earn, lucky wheel and pro pack. Show and Close entries drive panels, while the
 * Purchase entries share one shape, a string and a JovCurrency&. The wheel turn comes in two
 * forms, TurnLuckyWheelRewarded with ad placement data and TurnLuckyWheelIAP with a string.
 */
#pragma once

#include "core/events/EventGroup.h"

// UICommon: actions shared by several screens.
// 33 events in order, each with its argument types.
#define JOV_EVENTS_UICOMMON(EVENT) \
    EVENT(SetMapPanelExplored) \
    EVENT(SelectFastTravelCity, Args::CityType, Args::Transform*) \
    EVENT(FastTravelSet, Args::CityType, Args::Transform*) \
    EVENT(ShowFastTravelPanel) \
    EVENT(CloseFastTravelPopUp) \
    EVENT(RefreshMissionData) \
    EVENT(StartMissionIWillDrive) \
    EVENT(ClearOnlineMissionMap) \
    EVENT(ShowDailyLoginPanel) \
    EVENT(ShowDailyLoginRewardClaimPanel, bool, Args::DailyLoginData&) \
    EVENT(DailyLoginRewardClaim) \
    EVENT(ShowSpecialOfferPanel) \
    EVENT(ShowSpecialOfferAreYouSurePopUpPanel, bool) \
    EVENT(PurchaseSpecialOffer, const std::string&, Args::JovCurrency&) \
    EVENT(ShowWatchToEarnPanel) \
    EVENT(CloseWatchToEarnPanel) \
    EVENT(ShowWatchToEarnCongratulationsPanel, Args::AdPlacementData&) \
    EVENT(CloseWatchToEarnCongratulationsPanel) \
    EVENT(WatchToEarn, int) \
    EVENT(ShowLuckyPanel) \
    EVENT(CloseLuckyPanel) \
    EVENT(ShowLuckyWheelCongratulationsPanel, bool, const std::string&) \
    EVENT(LuckyWheelVideo) \
    EVENT(OnLuckyWheelRewarded) \
    EVENT(TurnLuckyWheelRewarded, int, Args::AdPlacementData&) \
    EVENT(TurnLuckyWheelIAP, int, const std::string&) \
    EVENT(PurchaseLuckyWheel, const std::string&, Args::JovCurrency&) \
    EVENT(OnFreeSpin, const std::string&) \
    EVENT(OnLuckySpinModify) \
    EVENT(OnLuckyWheelIAP) \
    EVENT(ShowProPackPanel) \
    EVENT(CloseProPackPanel) \
    EVENT(PurchaseProPack, const std::string&, Args::JovCurrency&)

namespace Jov::Events::UICommon {
// SelectFastTravelCity and FastTravelSet take a Transform pointer, which unlike the reference
// arguments can be null, so a handler should test it before use. ShowFastTravelPanel also exists
// in the UIMenu group as a separate event.
JOV_EVENTS_UICOMMON(JOV_DECLARE_EVENT)
}  // namespace Jov::Events::UICommon
