#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class GameObject;
class Image;
class Text;
class RectTransform;
}  // namespace engine

namespace MAVO3::Server::Domain::Models {
struct VIPRuleData;
}

namespace Jov {

class InfoPanel;
class JovUIButton;
class VipPrizeItem;

// The VIP page: the player's VIP level, the bar of the ten segments towards the next level with what the rest
// costs, and a page per level listing what it grants, ticked up to the player's level. It cross-fades to the
// fill screen, which buys segments. Every rule is the backend's; the page only reads the cached level, the
// filled segments and the VIP content, and is rebuilt each time it is shown or the backend reports a change.
//
// At the top level, or when the content has no rule for the next level, there is nothing to fill: the bar and
// its explanation give way to the maximum-level text and the fill screen cannot be opened. A level priced at
// nothing shows an empty bar.
class VipRootPanel : public JovPanel {
public:
    static constexpr float kFadeSeconds = 0.2f;
    // The highlight of the explanation's amounts.
    static constexpr const char* kHighlightFormat = "<color=#E4B503>{0}</color>";
    static constexpr const char* kLevelHighlightFormat = "<color=#E4B503>VIP {0}</color>";

    // The cached VIP level, the segments filled towards the next one, and the content's top level.
    static int VipLevel();
    static int FilledSegments();
    static int MaxLevel();
    // The content's rule of that level; none when it has none.
    static const MAVO3::Server::Domain::Models::VIPRuleData* RuleOfLevel(int level);
    // The diamonds one segment of the next level costs; 0 without a rule for it.
    static std::int64_t SegmentPrice();
    // Whether there is a next level to fill: below the top level and with a rule for it.
    static bool CanFill();
    // The explanation: what the rest of the level costs and the level it brings, highlighted.
    static std::string ExplanationText(std::int64_t rest, int nextLevel);

    void OnEnabled() override;
    void OnDisabled() override;

    void ShowVipPanel();
    void ShowBasePanel();
    void ShowVipFillPanel();
    void SetVipPanel();
    void ShowVipPage(int page);
    void PageSelect(int direction);

    engine::Ref<JovUIButton> backButton, fillButton, leftButton, rightButton, infoButton;
    engine::Ref<engine::Text> currentVipLevelText, vipLevelBonusText, fillText, maxVipText, vipExplanationText;
    engine::Ref<engine::Image> fillImage, vipBarField;
    engine::Ref<engine::GameObject> vipNoPrize;
    engine::Ref<VipPrizeItem> vipPrizeItem;
    engine::Ref<engine::RectTransform> vipPrizeContentParent;
    std::vector<std::shared_ptr<MAVO3::Server::Domain::Models::VIPRuleData>> vipRuleDataList;
    // Every level's lines, in level order; made once and kept.
    std::vector<engine::Ref<VipPrizeItem>> vipPrizeItemList;
    engine::Ref<engine::PanelGroup> basePanel, vipFillPanel;
    engine::Ref<InfoPanel> infoPanel;
    int currentVipLevelPage = 0;
    int maxVipLevel = 0;

    ENGINE_COPYABLE_DECLARED;

private:
    void OnFillButton();
    void OnInfoButton();
    void OnBackButton();
    void OnLeft() { PageSelect(-1); }
    void OnRight() { PageSelect(1); }
    VipPrizeItem* LineAt(std::size_t index);

    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
