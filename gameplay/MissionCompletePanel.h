#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "models/economy/JovCurrency.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Jov {

// The summary of a finished job: a column of reward rows (base reward, talent bonus, truck pass, character
// bonus, boost bonus, penalties, delivery, sum), then the player's experience bar filling with what the job
// earned and rolling over to the next level as often as that allows. The reveal itself is
// MissionCompleteAnimations', on the same object; this screen holds the texts and bars and the level
// arithmetic.
//
// One level arithmetic for the whole game: a level is where the backend's own level walk stops, and what
// completes a level is that walk's sum, so the bar, the top bar and the backend never disagree. Beyond the
// highest level the rules cover the bar stands full at that level. Nothing here grants anything: the rewards
// shown are the job's, decided before the screen opens.
class MissionCompletePanel : public JovPanel {
public:
    // Where the player stands inside a level: `currentExp` of the `maxExp` that completes it.
    struct LevelData {
        int level = 0;
        int currentExp = 0;
        int maxExp = 0;
    };

    static constexpr float kPassFillSeconds = 1;
    static constexpr float kSingleFillSeconds = 2;
    static constexpr float kViolationCountDelaySeconds = 0.25f;

    void OnDisabled() override;
    void OnEnabled() override;

    // The level walk over the title's level rules, with the progress inside the level it stops at.
    static LevelData ExpLevelCalculate(int totalExperience);
    // What completes `level`; past the highest covered level, what the top level costs.
    static int GetLevelExperience(int level);
    // The levels a job's experience lifts the player by, never past the highest covered level.
    static int CheckLevelUp(const LevelData& data, int earnedExperience);

    // Shows the level and bar of the player's experience, then fills the bar with `totalExperience`, one
    // pass per level gained (`onCompleted` at the end of each), or once when no level is gained.
    void StartLevelBarFillAnimation(std::function<void()> onCompleted);
    // Asks for the video that doubles the job's reward.
    void CalculateBonusReward();
    // A quarter of a real second later the gameplay manager's count of the job's violations moves into the
    // penalties row (and is reset there), also while the game is paused.
    void UpdateViolationCount();

    // The player's experience statistic as the backend client holds it; 0 without one.
    static int PlayerExperience();

    engine::Ref<engine::Button> acceptButton, _bonusAdButton;
    engine::Ref<engine::Text> drivenDistanceVal, timeTakenVal;

    engine::Ref<engine::Text> baseRewardDistance, baseRewardPrice, baseRewardXP;
    engine::Ref<engine::Image> baseRewardPriceImage, baseRewardDistanceHypenImage, baseRewardPriceHypenImage;
    engine::Ref<engine::Text> talentBonusLevel, talentBonusPrice, talentBonusXP;
    engine::Ref<engine::Image> talentPriceImage, talentBonusLevelHypenImage, talentBonusPriceHypenImage;
    engine::Ref<engine::Text> truckPassLevel, truckPassPrice, truckPassXP;
    engine::Ref<engine::Image> truckPassPriceImage, truckPassLevelHypenImage, truckPassPriceHypenImage;
    engine::Ref<engine::Text> characterBonusLevel, characterBonusPrice, characterBonusXP;
    engine::Ref<engine::Image> characterBonusPriceImage, characterBonusLevelHypenImage, characterBonusPriceHypenImage;
    engine::Ref<engine::Text> boostBonusLevel, boostBonusPrice, boostBonusXP;
    engine::Ref<engine::Image> boostBonusPriceImage, boostBonusLevelHypenImage, boostBonusPriceHypenImage;
    engine::Ref<engine::Text> penaltiesLevel, penaltiesPrice, penaltiesXP;
    engine::Ref<engine::Image> penaltiesPriceImage, penaltiesLevelHypenImage, penaltiesPriceHypenImage;
    engine::Ref<engine::Text> deliveryType, deliveryPrice, deliveryXP;
    engine::Ref<engine::Image> deliveryPriceImage, deliveryTypeHypenImage, deliveryPriceHypenImage;
    engine::Ref<engine::Text> summaryLevel, summaryXP;
    engine::Ref<engine::GameObject> rewardPrice1, rewardPrice2, rewardPrice3;
    engine::Ref<engine::Text> summaryPriceText1, summaryPriceText2, summaryPriceText3;
    engine::Ref<engine::Image> summaryPriceImage1, summaryPriceImage2, summaryPriceImage3;

    engine::Ref<engine::Text> currentLevelText, nextLevelText, experienceText;
    // The experience the player had, and drawn over it the experience after the job.
    engine::Ref<engine::Image> currentExpBar, earnExpBar;

    std::vector<MAVO3::Server::Domain::Models::JovCurrency> allCurrencyList, currencyList;
    // The experience the job earned.
    int totalExperience = 0;
    double _missionCompleteTime = 0;
    std::string SKIP_PARKING_TEXT, REVERSE_PARKING_TEXT, PERPENDICULAR_PARKING_TEXT;

    ENGINE_COPYABLE_DECLARED;

private:
    // The roll-over of the bar across levels, carried from one pass to the next.
    struct Passes {
        int left = 0;
        std::int64_t remaining = 0, current = 0, maxExp = 0;
        int level = 0;
        std::function<void()> onCompleted;
    };
    void LevelUpPass(const std::shared_ptr<Passes>& passes);
    // Fills the bar to `fill` over `seconds`, linked to the screen, then runs `then`.
    void FillEarnBar(float fill, float seconds, std::function<void()> then);
    void ShowLevel(int level);
    void Accept();

    ControlHooks _controls;
};

}  // namespace Jov
