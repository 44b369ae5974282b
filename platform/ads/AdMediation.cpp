/*
 * Plays out an ad SDK from local state: nothing is fetched or drawn here, and outcomes come from
 * switches such as noFill and failNextShow. Each ad kind has one slot, which Load marks as loading
 * and then as loaded or empty; showing a full-screen ad takes it out again through TakeLoaded.
 * Results are posted to the runtime instead of being raised inside the call that asked for them.
 * Init has to complete before loads can succeed, as until then they report kNotInitialized.
 */
#include "platform/ads/AdMediation.h"

#include <memory>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "platform/detail/DeliverLater.h"

namespace platform::ads {
namespace {

const AdError kNoFill{509, "No fill"};
const AdError kNotInitialized{508, "The SDK is not initialised"};
const AdError kDisplayFailed{510, "The ad could not be displayed"};

}  // namespace

AdMediation::AdMediation(engine::Runtime& runtime) : runtime_(runtime) {}

void AdMediation::Init() {
    if (initialized_) return;
    // Nothing is scheduled without a key, so Init can be called again once SetAppKey has supplied
    // one.
    if (appKey_.empty()) {
        if (!warnedNoKey_) engine::Log::Warning("AdMediation: Init without an app key; the SDK stays uninitialised");
        warnedNoKey_ = true;
        return;
    }
    detail::DeliverLater(runtime_, initLatency_, [this] {
        // Several Init calls can be waiting at once; the first to arrive completes and the others
        // stop here, so the event is raised once.
        if (initialized_) return;
        initialized_ = true;
        onSdkInitializationCompleted.Invoke();
    });
}

void AdMediation::Load(AdKind kind, const std::string& adUnitId,
                       std::function<void(bool filled, const AdInfo&)> done) {
    Slot& slot = slots_[Index(kind)];
    // A request for a slot that is loading or already loaded is dropped, and its `done` is never
    // called.
    if (slot.loading || slot.loaded) return;
    slot.adUnitId = adUnitId;
    slot.loading = true;
    ++slot.loads;
    detail::DeliverLater(runtime_, loadLatency_, [this, kind, done = std::move(done)] {
        Slot& s = slots_[Index(kind)];
        s.loading = false;
        // noFill is read on arrival, so a change made during the latency still decides this load.
        s.loaded = !s.noFill;
        done(s.loaded, AdInfo{s.adUnitId});
    });
}

bool AdMediation::TakeLoaded(AdKind kind) {
    Slot& slot = slots_[Index(kind)];
    if (!slot.loaded) return false;
    // The ad is spent before its display is decided: a show that fails to display also empties the
    // slot and counts as a show.
    slot.loaded = false;
    ++slot.shows;
    return true;
}

void AdMediation::InFrames(std::vector<std::function<void()>> steps, std::size_t from) {
    if (from >= steps.size()) return;
    runtime_.PostNextFrame([this, steps = std::move(steps), from]() mutable {
        // The step is copied out first because `steps` is moved into the next post. That post is
        // made before the step runs, one frame per step: three steps run in frames 1, 2 and 3
        // after the call.
        auto step = steps[from];
        InFrames(std::move(steps), from + 1);
        step();
    });
}

void AdMediation::CreateBanner(const std::string& adUnitId, BannerPosition position, engine::Color background) {
    banner_ = {true, false, false, adUnitId, position, background};
    const int generation = ++bannerGeneration_;
    if (!initialized_) {
        runtime_.PostNextFrame([this] { onBannerLoadFailed.Invoke(kNotInitialized); });
        return;
    }
    // A banner made again starts a load of its own; the earlier one's answer is dropped by its generation.
    Slot& slot = slots_[Index(AdKind::Banner)];
    // Load ignores a busy or filled slot, so without this reset a banner created again would get
    // no load of its own.
    slot.loading = slot.loaded = false;
    Load(AdKind::Banner, adUnitId, [this, generation](bool filled, const AdInfo& info) {
        if (generation != bannerGeneration_) return;
        banner_.loaded = filled;
        if (filled)
            onBannerLoaded.Invoke(info);
        else
            onBannerLoadFailed.Invoke(kNoFill);
    });
}

void AdMediation::ShowBanner() {
    if (banner_.created) banner_.visible = true;
}

void AdMediation::HideBanner() { banner_.visible = false; }

void AdMediation::DestroyBanner() {
    // Raising the generation makes a load still under way fail its check in CreateBanner, so it
    // raises no banner event.
    ++bannerGeneration_;
    banner_ = {};
    Slot& slot = slots_[Index(AdKind::Banner)];
    slot.loading = slot.loaded = false;
}

void AdMediation::LoadFullScreen(AdKind kind, const std::string& adUnitId, Callback<const AdInfo&>& loaded,
                                 Callback<const AdError&>& failed) {
    if (!initialized_) {
        // `loaded` and `failed` refer to this object's own event members, so the captured
        // references outlast this call.
        runtime_.PostNextFrame([&failed] { failed.Invoke(kNotInitialized); });
        return;
    }
    Load(kind, adUnitId, [&loaded, &failed](bool filled, const AdInfo& info) {
        if (filled)
            loaded.Invoke(info);
        else
            failed.Invoke(kNoFill);
    });
}

void AdMediation::LoadInterstitial(const std::string& adUnitId) {
    LoadFullScreen(AdKind::Interstitial, adUnitId, onInterstitialLoaded, onInterstitialLoadFailed);
}

void AdMediation::ShowInterstitial() {
    if (!TakeLoaded(AdKind::Interstitial)) return;
    Slot& slot = slots_[Index(AdKind::Interstitial)];
    // The steps carry a copy of the ad unit id, so a load started before they finish cannot change
    // what they report.
    const AdInfo info{slot.adUnitId};
    if (std::exchange(slot.failNextShow, false)) {
        InFrames({[this, info] { onInterstitialDisplayFailed.Invoke(kDisplayFailed, info); }});
        return;
    }
    InFrames({[this, info] { onInterstitialDisplayed.Invoke(info); },
              [this, info] { onInterstitialClosed.Invoke(info); }});
}

void AdMediation::LoadRewardedAd(const std::string& adUnitId) {
    LoadFullScreen(AdKind::Rewarded, adUnitId, onRewardedLoaded, onRewardedLoadFailed);
}

void AdMediation::ShowRewardedAd(const std::string& /*placement*/, const std::string& /*customData*/) {
    if (!TakeLoaded(AdKind::Rewarded)) return;
    Slot& slot = slots_[Index(AdKind::Rewarded)];
    const AdInfo info{slot.adUnitId};
    if (std::exchange(slot.failNextShow, false)) {
        InFrames({[this, info] { onRewardedDisplayFailed.Invoke(kDisplayFailed, info); }});
        return;
    }
    // A rewarded show raises opened, started, reward, ended and closed in frames 1 to 5; without
    // the reward, ended and closed move up to frames 3 and 4.
    std::vector<std::function<void()>> steps{[this, info] { onRewardedOpened.Invoke(info); },
                                             [this, info] { onRewardedStarted.Invoke(info); }};
    // The skip is used up only by a show that gets this far; a failed display leaves it for the
    // next one. The reward is copied now, so a later SetReward does not affect this show.
    if (!std::exchange(skipNextReward_, false))
        steps.push_back([this, info, reward = reward_] { onRewardedRewardReceived.Invoke(reward, info); });
    steps.push_back([this, info] { onRewardedEnded.Invoke(info); });
    steps.push_back([this, info] { onRewardedClosed.Invoke(info); });
    InFrames(std::move(steps));
}

}  // namespace platform::ads
