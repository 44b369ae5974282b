#pragma once

#include "engine/Ref.h"
#include "tutorial/TutorialGuideStep.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Jov {

// The steps of the talent-upgrade stretch. They only point at the profile page and its talents; the upgrade
// itself is the page's.

class TutorialOpenProfileSettingsPanel : public TutorialGuideStep {
public:
    engine::Ref<engine::Text> openProfileSettingsText;
    engine::Ref<engine::Button> openProfileSettingsButton;

protected:
    void AddHandlers() override;
};

// Nothing shows it: its button leads to the upgrade like the profile-settings one.
class TutorialOpenTalentPanel : public TutorialStepPanel {
public:
    engine::Ref<engine::Text> openTalentsText;
    engine::Ref<engine::Button> openTalentsButton;

protected:
    void AddHandlers() override;
};

class TutorialUpgradeTalentPanel : public TutorialStepPanel {
public:
    engine::Ref<engine::Text> upgradeTalentText;
    engine::Ref<engine::Button> upgradeTalentButton;

protected:
    void AddHandlers() override;
};

// Shows no text of its own; only its animations play.
class TutorialConfirmTalentUpgradePanel : public TutorialGuideStep {
public:
    engine::Ref<engine::Button> upgradeTalentButton;

protected:
    void AddHandlers() override;
};

class TutorialBackMenuFromTalentPanel : public TutorialGuideStep {
public:
    engine::Ref<engine::Text> backMenuText;
    engine::Ref<engine::Button> backMenuButton;

protected:
    void AddHandlers() override;
};

}  // namespace Jov
