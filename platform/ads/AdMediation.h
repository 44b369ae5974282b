#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/UIEvent.h"

namespace engine {
class Runtime;
}

namespace platform::ads {

enum class AdKind { Banner, Interstitial, Rewarded };
enum class BannerPosition { TopCenter, BottomCenter };

// What a callback says about the ad it concerns.
struct AdInfo {
    std::string adUnitId;
};
struct AdError {
    int code = 0;
    std::string message;
};
struct AdReward {
    std::string label = "reward";
    int amount = 1;
};

// The ad-mediation SDK: one banner, and interstitial and rewarded ads that are loaded, then shown once.
// One per engine runtime: engine::Runtime::Current().System<AdMediation>(). Every callback arrives on the
// main thread at the asynchronous-continuation stage of a later frame: a load after its latency (real time
// on the runtime's clock), each step of a shown ad one frame after the one before. The app key is never
// logged.
class AdMediation {
public:
    template <class... Args>
    using Callback = engine::UIEvent<Args...>;

    explicit AdMediation(engine::Runtime& runtime);
    AdMediation(const AdMediation&) = delete;
    AdMediation& operator=(const AdMediation&) = delete;

    void SetAppKey(const std::string& appKey) { appKey_ = appKey; }
    // Completes later with onSdkInitializationCompleted; without an app key it never completes.
    void Init();
    bool IsInitialized() const { return initialized_; }
    void SetAgeRestrictedUser(bool restricted) { ageRestricted_ = restricted; }
    void SetHasUserConsent(bool consent) { consent_ = consent; }

    // The banner loads once created; hiding keeps it created, destroying removes it.
    void CreateBanner(const std::string& adUnitId, BannerPosition position, engine::Color background);
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();

    // Loads complete with loaded (fill) or load failed (no fill). Showing consumes the loaded ad; with
    // nothing loaded it does nothing.
    void LoadInterstitial(const std::string& adUnitId);
    bool IsInterstitialReady() const { return slots_[Index(AdKind::Interstitial)].loaded; }
    void ShowInterstitial();
    void LoadRewardedAd(const std::string& adUnitId);
    bool IsRewardedAdReady() const { return slots_[Index(AdKind::Rewarded)].loaded; }
    // The placement and custom data are accepted and not used.
    void ShowRewardedAd(const std::string& placement = "", const std::string& customData = "");

    Callback<> onSdkInitializationCompleted;

    Callback<const AdInfo&> onBannerLoaded;
    Callback<const AdError&> onBannerLoadFailed;
    Callback<const AdInfo&> onBannerClicked;
    Callback<const AdInfo&> onBannerRevenuePaid;
    Callback<const AdInfo&> onBannerExpanded;
    Callback<const AdInfo&> onBannerCollapsed;

    Callback<const AdInfo&> onInterstitialLoaded;
    Callback<const AdError&> onInterstitialLoadFailed;
    Callback<const AdInfo&> onInterstitialDisplayed;
    Callback<const AdError&, const AdInfo&> onInterstitialDisplayFailed;
    Callback<const AdInfo&> onInterstitialClicked;
    Callback<const AdInfo&> onInterstitialClosed;

    Callback<const AdInfo&> onRewardedLoaded;
    Callback<const AdError&> onRewardedLoadFailed;
    Callback<const AdInfo&> onRewardedOpened;
    Callback<const AdInfo&> onRewardedStarted;
    Callback<const AdError&, const AdInfo&> onRewardedDisplayFailed;
    Callback<const AdInfo&> onRewardedClicked;
    Callback<const AdReward&, const AdInfo&> onRewardedRewardReceived;
    Callback<const AdInfo&> onRewardedEnded;
    Callback<const AdInfo&> onRewardedClosed;

    struct BannerState {
        bool created = false;
        bool visible = false;
        bool loaded = false;
        std::string adUnitId;
        BannerPosition position = BannerPosition::TopCenter;
        engine::Color background;
    };

    // Test controls.
    void SetNoFill(AdKind kind, bool noFill) { slots_[Index(kind)].noFill = noFill; }
    // The loaded ad of that kind expires: the next show finds none and a load is needed again.
    void ExpireLoadedAd(AdKind kind) { slots_[Index(kind)].loaded = false; }
    // The next show of that kind fails to display.
    void FailNextShow(AdKind kind) { slots_[Index(kind)].failNextShow = true; }
    // The player closes the next rewarded ad early: no reward.
    void SkipNextReward() { skipNextReward_ = true; }
    void SetReward(AdReward reward) { reward_ = std::move(reward); }
    void SetInitLatency(double seconds) { initLatency_ = seconds; }
    void SetLoadLatency(double seconds) { loadLatency_ = seconds; }
    const BannerState& Banner() const { return banner_; }
    int LoadCount(AdKind kind) const { return slots_[Index(kind)].loads; }
    int ShowCount(AdKind kind) const { return slots_[Index(kind)].shows; }
    std::optional<bool> AgeRestrictedUser() const { return ageRestricted_; }
    std::optional<bool> HasUserConsent() const { return consent_; }
    bool HasAppKey() const { return !appKey_.empty(); }

private:
    struct Slot {
        std::string adUnitId;
        bool loading = false;
        bool loaded = false;
        bool noFill = false;
        bool failNextShow = false;
        int loads = 0;
        int shows = 0;
    };
    static constexpr std::size_t Index(AdKind kind) { return static_cast<std::size_t>(kind); }

    // Starts a load of the slot; `done` hears whether it filled.
    void Load(AdKind kind, const std::string& adUnitId, std::function<void(bool filled, const AdInfo&)> done);
    // Loads an interstitial or rewarded ad; before initialisation the load fails.
    void LoadFullScreen(AdKind kind, const std::string& adUnitId, Callback<const AdInfo&>& loaded,
                        Callback<const AdError&>& failed);
    // Runs the steps one frame apart, the first in the next frame.
    void InFrames(std::vector<std::function<void()>> steps, std::size_t from = 0);
    // Consumes the loaded ad of the slot; false when none was loaded.
    bool TakeLoaded(AdKind kind);

    engine::Runtime& runtime_;
    std::string appKey_;
    bool initialized_ = false;
    bool warnedNoKey_ = false;
    std::optional<bool> ageRestricted_, consent_;
    BannerState banner_;
    std::array<Slot, 3> slots_;
    int bannerGeneration_ = 0;  // a load that ends after the banner was destroyed is dropped
    bool skipNextReward_ = false;
    AdReward reward_;
    double initLatency_ = 0;
    double loadLatency_ = 0;
};

}  // namespace platform::ads
