/*
 * Tells which ads were shown by comparing the ad network's running show counts with the counts
 * already told, one line for each step between them. The network's events feed only the count of
 * rewarded ads that ended, so they are needed just while the component is enabled. The remove-ads
 * offer is polled from the HUD and told as it changes from hidden to up.
 */
#include "content/play/AdReadout.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "platform/ads/AdMediation.h"
#include "ui/gameplay/UIManagerGamePlay.h"

namespace content::play {

using platform::ads::AdKind;
using platform::ads::AdMediation;

namespace {

AdMediation& Network() { return engine::Runtime::Current().System<AdMediation>(); }

}  // namespace

void AdReadout::OnEnabled() {
    AdMediation& network = Network();
    network.onRewardedClosed.AddListener({this, &AdReadout::OnRewardedClosed});
    network.onRewardedDisplayFailed.AddListener({this, &AdReadout::OnRewardedDisplayFailed});
}

void AdReadout::OnDisabled() {
    AdMediation& network = Network();
    network.onRewardedClosed.RemoveListener({this, &AdReadout::OnRewardedClosed});
    network.onRewardedDisplayFailed.RemoveListener({this, &AdReadout::OnRewardedDisplayFailed});
}

std::vector<std::string> AdReadout::TakeLines() {
    std::vector<std::string> lines;
    // Leaves before the told counts move, so ads shown during the hold still stand as a difference
    // afterwards.
    if (_held) return lines;
    const AdMediation& network = Network();
    // With 1 told and a count of 3, two lines are added and the told count ends at 3.
    for (; _interstitials < network.ShowCount(AdKind::Interstitial); ++_interstitials)
        lines.push_back("Ad shown: interstitial");
    for (; _rewarded < network.ShowCount(AdKind::Rewarded); ++_rewarded) lines.push_back("Ad shown: rewarded");
    const Jov::UIManagerGamePlay* ui = Jov::UIManagerGamePlay::Instance.get();
    const bool offer = ui && ui->removeAdsPanel && ui->removeAdsPanel->activeInHierarchy();
    if (offer && !_offerShown) lines.push_back("Remove-ads offer shown");
    _offerShown = offer;
    return lines;
}

}  // namespace content::play
