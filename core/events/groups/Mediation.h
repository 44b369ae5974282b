/*
 * Carries ad service callbacks to the rest of the game. The OnRewardedVideo events pass the
 * placement by non-const reference, so handlers share the raiser's object. The OnAd events have no
 * arguments, so their handlers cannot tell from the call which ad was meant.
 */
#pragma once

#include "core/events/EventGroup.h"

// Mediation: callbacks of the ad-mediation service.
// 14 events in order, each with its argument types.
#define JOV_EVENTS_MEDIATION(EVENT) \
    EVENT(OnInitializationCompleted) \
    EVENT(OnRewardedVideoAdOpened, Args::AdPlacementData&) \
    EVENT(OnRewardedVideoAdClosed, Args::AdPlacementData&) \
    EVENT(OnRewardedVideoAvailabilityChanged, bool, Args::AdPlacementData&) \
    EVENT(OnRewardedVideoAdStarted, Args::AdPlacementData&) \
    EVENT(OnRewardedVideoAdEnded, Args::AdPlacementData&) \
    EVENT(OnRewardedVideoAdRewarded, Args::AdPlacementData&) \
    EVENT(OnRewardedVideoAdShowFailed, Args::AdPlacementData&) \
    EVENT(OnRewardedVideoAdClicked, Args::AdPlacementData&) \
    EVENT(OnRewardedVideoNotAvailable, Args::AdPlacementData&) \
    EVENT(OnAdClickedEvent) \
    EVENT(OnAdDisplayFailedEvent) \
    EVENT(OnAdLoadFailedEvent) \
    EVENT(OnAdDisplayedEvent)

namespace Jov::Events::Mediation {
// OnRewardedVideoAvailabilityChanged is the entry that puts a bool before the placement, so a
// handler written for its neighbours does not fit it.
JOV_EVENTS_MEDIATION(JOV_DECLARE_EVENT)
}  // namespace Jov::Events::Mediation
