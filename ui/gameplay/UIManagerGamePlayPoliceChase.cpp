// The police chase of the gameplay UI manager: police zones, the chase and its stars, escape and bust.
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "backend/PlayFabManager.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/BuiltIn.h"
#include "engine/resources/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "gameplay/CharacterItem.h"
#include "gameplay/CharacterManager.h"
#include "liveops/MediationManager.h"
#include "engine/rendering/Camera.h"
#include "platform/postfx/Blur.h"
#include "presentation/CameraManager.h"
#include "presentation/EnvironmentManagerGame.h"
#include "presentation/EnvironmentObjects.h"
#include "presentation/SoundManager.h"
#include "truck/VehicleController.h"
#include "ui/framework/GroupFade.h"
#include "ui/framework/ScreenParts.h"
#include "ui/gameplay/PlayerTruck.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "world/MapOpenKeeper.h"

namespace Jov {

namespace {

namespace M = MAVO3::Server::Domain::Models;
using namespace screen_parts;

// Templates are loaded by these paths at run time, so a renamed asset shows up only when the chase
// first needs it.
constexpr const char* kChaserTemplate = "Misc/PoliceChaseAI";
constexpr const char* kFastChaserTemplate = "Misc/PoliceChaseAI_Fast";
constexpr const char* kSuvChaserTemplate = "Misc/PoliceChaseAI_SUV";
constexpr const char* kFollowTargetTemplate = "Misc/FollowTargetPolice";
constexpr const char* kSuvSpawnerTemplate = "Misc/PoliceSUVSpawner";
constexpr const char* kHitCitizenSourceTemplate = "Misc/HitCitizenAudioSource";
constexpr const char* kSirenStartClip = "Audios/PoliceSirenStart";
// A parked police car makes way for the chaser that takes its place.
constexpr float kParkedCarDrop = 10;
constexpr float kHudFadeSeconds = 0.5f;
constexpr float kScreenFadeSeconds = 1;

// Per frame, as the chase has always run: the bars and the heat move by frames, the timer by game time.
constexpr double kHeatPerNearCar = 1.0 / 1500;
constexpr double kHeatPerFrameNear = 0.015;
constexpr double kCatchPerNearCar = 1.0 / 1000;
// Per frame: a full catch bar empties in 500 frames with police near, and in 250 with none near at
// the rate below.
constexpr double kCatchEaseFast = 0.002;
constexpr double kCatchEaseAlone = 0.004;
constexpr double kHeatCoolAlone = 0.01;
// Applied once for being out of sight and once more in a cooldown zone: 500 frames fill the bar
// with one of them, 250 with both.
constexpr double kEscapePerFrame = 0.002;
// Twenty times the cooling of merely being alone, so a zone is by far the quicker way to lose
// stars.
constexpr double kHeatCoolZone = 0.2;

// `above` is an exclusive lower bound; the band's upper end is the bound of the row before it.
struct StarBand {
    double above;
    int star;
    int maxPolice;
};
// A level strictly inside a band gives its star; the bounds themselves give nothing.
constexpr StarBand kStarBands[] = {{500, 5, 40}, {200, 4, 20}, {100, 3, 15}, {50, 2, 8}};
// One star has no row in the table, so MaxPoliceForStar falls back to this.
constexpr int kOneStarMaxPolice = 4;

void StopEffectSource() {
    if (SoundManager::Instance && SoundManager::Instance->effectAudioSource)
        SoundManager::Instance->effectAudioSource->Stop();
}

// Accepts null, so callers can pass TruckBody() straight in.
void ZeroVelocities(engine::Rigidbody* body) {
    if (!body) return;
    body->setVelocity(engine::Vector3{0, 0, 0});
    body->setAngularVelocity(engine::Vector3{0, 0, 0});
}

engine::Rigidbody* TruckBody() {
    VehicleController* truck = PlayerTruck();
    return truck ? truck->rigid.get() : nullptr;
}

// The city as it stands before any area: its content and detail shown, its look restarted, the roads towards
// the areas open, and the areas' scenes gone.
void RestoreCityWorld() {
    if (EnvironmentManagerGame* environment = EnvironmentManagerGame::Instance.get()) {
        SetActive(environment->cityParent, true);
        SetActive(environment->cityDetailsParent, true);
        // The look component sits on the parent of the city object, not on the city itself, so a
        // missing level in between simply skips it.
        engine::GameObject* holder = environment->cityParent ? environment->cityParent->parent() : nullptr;
        if (auto* objects = holder ? holder->Get<EnvironmentObjects>() : nullptr) {
            objects->setEnabled(true);
            objects->StartCall();
        }
        SetActive(environment->cityPortConnector, true);
        SetActive(environment->cityOffroadConnector, true);
        SetActive(environment->cityAirportConnector, true);
    }
    // Asked only for areas that are loaded. The unloading isn't awaited, so a scene may still be
    // there for a while after this returns.
    for (const char* area : {MapOpenKeeper::kPortScene, MapOpenKeeper::kAirportScene, MapOpenKeeper::kOffroadScene})
        if (engine::Scenes::IsLoaded(area)) (void)engine::Scenes::UnloadAsync(area);
}

}  // namespace

// Below 50 is one star, 120 gives three and 501 gives five. A level of exactly 100 returns the
// star passed in, so the rating doesn't change on the bound itself.
int UIManagerGamePlay::StarForLevel(float level, int star) {
    if (level < 50) return 1;
    // The rows must stay in descending order, because the first bound exceeded wins. With 50
    // listed first, a level of 300 would give two stars.
    for (const StarBand& band : kStarBands) {
        if (level > band.above) return band.star;
        if (level == band.above) return star;
    }
    // Reached only when the level is not a number, as each comparison above is then false.
    return star;
}

int UIManagerGamePlay::MaxPoliceForStar(int star) {
    for (const StarBand& band : kStarBands)
        if (band.star == star) return band.maxPolice;
    return kOneStarMaxPolice;
}

int UIManagerGamePlay::WholeBounty() const {
    // The amount goes to the backend as a grant: never negative, never past what an int holds.
    if (!(earnedCashPoliceChase > 0)) return 0;
    // INT_MAX as a float rounds up to 2147483648, so the test has to be >= to keep that value out
    // of the cast, which is undefined for anything an int can't hold. The negated test above also
    // catches a value that is not a number.
    if (earnedCashPoliceChase >= static_cast<float>(INT_MAX)) return INT_MAX;
    return static_cast<int>(earnedCashPoliceChase);
}

void UIManagerGamePlay::SpawnChaser(engine::Ref<engine::Template>& slot, const char* kind,
                                    const engine::Transform& pose) {
    // The slot keeps the template after the first use, so later chasers of that kind skip the
    // load. A failed load leaves it empty and is tried again next time.
    if (!slot) slot = engine::BuiltIn::Load(kind);
    if (!slot) {
        engine::Log::Error(std::string("SpawnChaser: no template ") + kind);
        return;
    }
    engine::BuiltIn::Instantiate(slot, pose.position(), pose.rotation());
}

// Outside a chase, this notes a parked car as a possible witness for HitCitizen. During one, the
// same zone turns the parked car into a chaser.
void UIManagerGamePlay::PoliceCarZoneEntered(engine::GameObject* zone) {
    if (!zone) return;
    engine::GameObject* parked = zone->parent();
    if (!policeChase) {
        // A zone may be entered again before it is left; listing its car twice would make
        // HitCitizen spawn two chasers for it.
        if (parked && std::find(currentPoliceCarsNear.begin(), currentPoliceCarsNear.end(), parked) ==
                          currentPoliceCarsNear.end())
            currentPoliceCarsNear.push_back(parked);
        return;
    }
    if (policeCarChasingCount > currentMaxNumberOfPolice) return;
    // One and two stars bring the normal chaser, three and above the fast one. The rating is the
    // one set by the last PoliceChaseStep.
    if (policeStar <= 2) SpawnChaser(policeChaseCar, kChaserTemplate, zone->transform());
    else SpawnChaser(policeChaseCarFast, kFastChaserTemplate, zone->transform());
    if (parked) parked->transform().setPosition(parked->transform().position() - engine::Vector3{0, kParkedCarDrop, 0});
    policeCarChasingCount += 1;
}

void UIManagerGamePlay::PoliceCarZoneExited(engine::GameObject* zone) {
    if (!zone || !zone->parent()) return;
    const engine::GameObject* parked = zone->parent();
    // Also drops cars destroyed in the meantime, whose own exit may never arrive.
    std::erase_if(currentPoliceCarsNear, [parked](const engine::Ref<engine::GameObject>& car) {
        return !car || car.get() == parked;
    });
}

// During a chase a hit only adds heat. Otherwise it starts one, provided a police car is near and
// no event is running; without a witness nothing happens at all.
void UIManagerGamePlay::HitCitizen() {
    if (!policeChase) {
        // Dead references go first: they would count as witnesses in the next test and be
        // dereferenced in the loop below.
        std::erase_if(currentPoliceCarsNear, [](const engine::Ref<engine::GameObject>& car) { return !car; });
        if (eventMode || currentPoliceCarsNear.empty()) return;
        // Has to come before the heat is added at the end, because it sets policeLevel to 0; the
        // hit that starts the chase would otherwise count for nothing.
        PoliceChaseStarted();
        // These first chasers replace the parked cars that saw it; they are not counted against the rating.
        for (const auto& car : currentPoliceCarsNear) {
            SpawnChaser(policeChaseCar, kChaserTemplate, car->transform());
            car->transform().setPosition(car->transform().position() - engine::Vector3{0, kParkedCarDrop, 0});
        }
        // These cars are now chasers, so they must not serve as witnesses again after this chase
        // ends.
        currentPoliceCarsNear.clear();
    }
    policeLevel += kHitCitizenHeat;
}

// Plays a random cry at the truck's position. With no clips for that sex, or no truck, it stays
// silent.
void UIManagerGamePlay::HitCitizenAudio(bool male) {
    const auto& clips = male ? hitCitizenAudiosMale : hitCitizenAudiosFemale;
    VehicleController* truck = PlayerTruck();
    if (clips.empty() || !truck) return;
    if (!hitCitizenAudioSource) hitCitizenAudioSource = engine::BuiltIn::Load(kHitCitizenSourceTemplate);
    if (!hitCitizenAudioSource) return;
    // The upper bound is exclusive, so the index stays within the list; the empty list was turned
    // away above.
    engine::AudioClip* clip = clips[static_cast<std::size_t>(engine::Random::Int(0, static_cast<int>(clips.size())))].get();
    engine::GameObject* cry = engine::BuiltIn::Instantiate(hitCitizenAudioSource, truck->transform().position(),
                                                           engine::Quaternion::identity());
    auto* source = cry ? cry->Get<engine::AudioSource>() : nullptr;
    if (!source || !clip) return;
    source->setClip(clip);
    source->Play();
    // The cry's copy goes once it has been heard.
    engine::World::Destroy(cry, clip->length());
}

// Sets up a fresh chase. policeStar isn't touched here: ResetPoliceValues leaves it at 1 and the
// first PoliceChaseStep works it out from the heat.
void UIManagerGamePlay::PoliceChaseStarted() {
    policeChase = true;
    policeCanDestroy = false;
    ShowFading(policeChaseParent, 0, 1, kHudFadeSeconds);
    policeValue = 0;
    policeCarChasingCount = 0;
    policeLevel = 0;
    policeCarNearCount = 0;
    PoliceStarActivate();
    SoundManager* sound = SoundManager::Instance.get();
    if (sound && sound->effectAudioSource) {
        if (auto clip = engine::BuiltIn::Load<engine::AudioClip>(kSirenStartClip)) {
            sound->effectAudioSource->setClip(clip.get());
            sound->effectAudioSource->Play();
        }
    }
    VehicleController* truck = PlayerTruck();
    // Kept in followTargetPolice until PoliceEscapedCo or PoliceBustedCo destroys it.
    if (auto follow = engine::BuiltIn::Load(kFollowTargetTemplate); follow && truck)
        followTargetPolice = engine::BuiltIn::Instantiate(follow, truck->transform().position(),
                                                          truck->transform().rotation(), &truck->gameObject());
}

void UIManagerGamePlay::SpawnPoliceSUV(engine::GameObject* point) {
    if (!point) return;
    SpawnChaser(policeChaseCarSUV, kSuvChaserTemplate, point->transform());
    // Counted like a zone's chaser, so SUVs use up room that PoliceCarZoneEntered would otherwise
    // give to patrol cars.
    policeCarChasingCount += 1;
}

// Stops at zero: a chaser may drop out after ResetPoliceValues has cleared the count, and a
// negative one would let in too many cars next time.
void UIManagerGamePlay::PoliceChaserDroppedOut() { policeCarChasingCount = std::max(0.f, policeCarChasingCount - 1); }

void UIManagerGamePlay::PoliceStarActivate() {
    const engine::Ref<engine::GameObject>* stars[] = {&policeStar1, &policeStar2, &policeStar3, &policeStar4,
                                                      &policeStar5};
    // The stars fill from the first: a rating of 3 shows stars 1 to 3 and hides 4 and 5.
    for (int i = 0; i < 5; ++i) SetActive(*stars[i], i < policeStar);
}

// Meant to run once per frame. It updates heat and the catch bar, then the escape bar, then
// decides the outcome, and only then derives the stars, so these reflect any reset the outcome
// made.
void UIManagerGamePlay::PoliceChaseStep() {
    if (!policeChase) return;
    const VehicleController* truck = PlayerTruck();
    const double near = policeCarNearCount;
    if (near != 0) {
        // A single car coming near throws away all escape progress.
        timeWithoutPoliceCar = 0;
        escapeValue = 0;
        // Two cars near add 2/1500 + 0.015, about 0.0163 a frame, so the fixed part outweighs the
        // number of cars.
        policeLevel += near * kHeatPerNearCar + kHeatPerFrameNear;
        // Only a slow truck is being caught: three cars add 0.003 a frame and fill the bar in
        // about 334 frames. At speed, or without a truck, the bar eases off instead.
        if (truck && truck->speed < kCatchSpeedKmh) policeValue += near * kCatchPerNearCar;
        else if (policeValue > 0) policeValue -= kCatchEaseFast;
    } else {
        timeWithoutPoliceCar += static_cast<float>(engine::Time::frameDelta());
        if (policeValue > 0) policeValue -= kCatchEaseAlone;
    }
    // Removes the small overshoot of the steps above, so the bars get a fill between 0 and 1 and
    // heat can't pile up past its maximum.
    policeValue = std::clamp(policeValue, 0.0, 1.0);
    policeLevel = std::clamp(policeLevel, 0.0, static_cast<double>(kPoliceMaxLevel));
    if (timeWithoutPoliceCar > kEscapeAfterSeconds) {
        policeLevel -= kHeatCoolAlone;
        escapeValue += kEscapePerFrame;
    }
    UpdateChaseBars();
    // With a car near, escapeValue was set to 0 earlier in this frame, so the zone alone can't
    // complete an escape; it cools the heat all the same.
    if (cooldownZone) {
        policeLevel -= kHeatCoolZone;
        escapeValue += kEscapePerFrame;
    }
    if (escapeValue >= 1) PoliceEscaped();
    // An escape this frame has cleared the catch bar already: the escape wins.
    if (policeValue >= 1) PoliceBusted();
    // At exactly 0 neither branch applies and the last colour stays.
    if (policeValue >= 0.5) {
        Tint(policeBar1, engine::Color::red());
        Tint(policeBar2, engine::Color::red());
        Tint(policeCornerFade, engine::Color::red());
    } else if (policeValue > 0) {
        Tint(policeBar1, engine::Color::yellow());
        Tint(policeBar2, engine::Color::yellow());
        Tint(policeCornerFade, engine::Color::cyan());
    }
    policeStar = StarForLevel(static_cast<float>(policeLevel), policeStar);
    currentMaxNumberOfPolice = MaxPoliceForStar(policeStar);
    // Created at most once per chase, when the heat is first seen between 50 and 100. It stays
    // when the heat moves on, until ResetPoliceValues destroys it.
    if (policeLevel > 50 && policeLevel < 100 && !policeSuvSpawner) {
        if (auto spawner = engine::BuiltIn::Load(kSuvSpawnerTemplate))
            policeSuvSpawner = engine::BuiltIn::Instantiate(spawner, engine::Vector3{0, 0, 0},
                                                            engine::Quaternion::identity());
    }
    PoliceStarActivate();
}

// Shows one pair of bars at a time: the escape bars once the truck has been alone long enough,
// otherwise the catch bars.
void UIManagerGamePlay::UpdateChaseBars() {
    const bool escaping = timeWithoutPoliceCar > kEscapeAfterSeconds;
    SetActive(escapingParent, escaping);
    SetActive(policeBarParent, !escaping);
    const float fill = static_cast<float>(escaping ? escapeValue : policeValue);
    SetFill(escaping ? escapingBar1 : policeBar1, fill);
    SetFill(escaping ? escapingBar2 : policeBar2, fill);
}

// Leaves earnedCashPoliceChase alone, because the outcome routines still have to show it and pay
// from it; EndChaseOutcome clears it.
void UIManagerGamePlay::ResetPoliceValues() {
    policeChase = false;
    escapeValue = 0;
    policeLevel = 0;
    policeCarChasingCount = 0;
    timeWithoutPoliceCar = 0;
    policeValue = 0;
    policeStar = 1;
    if (policeSuvSpawner) engine::World::Destroy(policeSuvSpawner.get());
    policeSuvSpawner = nullptr;
}

void UIManagerGamePlay::PoliceEscaped() {
    // Comes first: with policeChase false, PoliceChaseStep returns at once from the next frame on
    // and can't start the outcome twice. PoliceBusted depends on the same order.
    ResetPoliceValues();
    Show(policeEscapedParent, true);
    Show(policeChaseParent, false);
    Show(policeCaughtParent, false);
    StartRoutine(PoliceEscapedCo());
}

void UIManagerGamePlay::PoliceBusted() {
    ResetPoliceValues();
    Show(policeCaughtParent, true);
    StartRoutine(PoliceBustedCo());
}

// Shared opening of both outcomes: the gameplay screen gives way to the headline, while the
// details stay hidden until ShowChaseOutcomeDetails.
void UIManagerGamePlay::OpenChaseOutcome(const ChaseOutcome& outcome,
                                         const engine::Ref<engine::PanelGroup>& alsoHidden) {
    SetMainCameraBlur(true);
    SetInteractable(outcome.continueButton, true);
    SetActive(gameplayParent, false);
    Show(policeChaseParent, false);
    Show(alsoHidden, false);
    Show(outcome.details, false);
    Show(outcome.screen, true);
    Show(outcome.headline, true);
    // The headline was faded to 0 the last time this outcome was shown, so it needs its full
    // opacity back.
    SetOpacity(outcome.headline, 1);
    SetOpacity(outcome.screen, 0);
    Fade(outcome.screen, 1, kScreenFadeSeconds);
}

// Returns the very number it displays, so what the routines pay out can't differ from what the
// player reads.
int UIManagerGamePlay::ShowChaseOutcomeDetails(const ChaseOutcome& outcome) {
    Show(outcome.headline, false);
    ShowFading(outcome.details, 0, 1, kScreenFadeSeconds);
    const int bounty = WholeBounty();
    SetText(outcome.cashText, std::to_string(bounty));
    return bounty;
}

void UIManagerGamePlay::CloseChaseOutcome(const ChaseOutcome& outcome) {
    policeCanDestroy = true;
    SetMainCameraBlur(false);
    Show(outcome.details, false);
    Show(outcome.screen, false);
    StopEffectSource();
}

// Runs last, after the bounty has been displayed and booked; clearing it sooner would show and pay
// 0.
void UIManagerGamePlay::EndChaseOutcome(const ChaseOutcome& outcome) {
    SetInteractable(outcome.continueButton, true);
    earnedCashPoliceChase = 0;
}

// One second of headline, one second while it fades, then the details. The reward is booked here,
// not on the continue button, so it doesn't depend on that press.
engine::Routine UIManagerGamePlay::PoliceEscapedCo() {
    const ChaseOutcome escaped = EscapedOutcome();
    OpenChaseOutcome(escaped, {});
    co_await engine::Wait::GameSeconds(1);
    Fade(escaped.headline, 0, kScreenFadeSeconds);
    co_await engine::Wait::GameSeconds(1);
    const int bounty = ShowChaseOutcomeDetails(escaped);
    if (PlayFabManager* backend = PlayFabManager::Instance.get()) {
        backend->pfAzure.EditCurrency(M::CurrencyCode::CM, bounty);
        // Integer division: a bounty of 1001 gives 1001 cash and 500 experience.
        backend->pfAzure.EditExperience(bounty / 2);
    }
    if (followTargetPolice) engine::World::Destroy(followTargetPolice.get());
}

engine::Routine UIManagerGamePlay::PoliceBustedCo() {
    // Any running event is left before the bust screen covers the game.
    CheckAndLeaveEvents();
    const ChaseOutcome busted = BustedOutcome();
    OpenChaseOutcome(busted, policeEscapedParent);
    co_await engine::Wait::GameSeconds(2);
    Fade(busted.headline, 0, kScreenFadeSeconds);
    co_await engine::Wait::GameSeconds(1);
    const int bounty = ShowChaseOutcomeDetails(busted);
    if (followTargetPolice) engine::World::Destroy(followTargetPolice.get());
    // A bust takes no cash; it still earns half the bounty as experience.
    if (PlayFabManager* backend = PlayFabManager::Instance.get()) backend->pfAzure.EditExperience(bounty / 2);
}

void UIManagerGamePlay::ContinueEscapedButton() {
    // Blocks a second press, which would start a second closing routine. EndChaseOutcome makes the
    // button usable again; the caught button works the same way.
    SetInteractable(escapedContinueButton, false);
    Fade(policeEscapedParent, 0, kHudFadeSeconds);
    StartRoutine(ContinueEscapedButtonCo());
}

void UIManagerGamePlay::ContinueCaughtButton() {
    SetInteractable(caughtContinueButton, false);
    ShowFading(caughtFade, 0, 1, kScreenFadeSeconds);
    StartRoutine(ContinueCaughtButtonCo());
}

engine::Routine UIManagerGamePlay::ContinueEscapedButtonCo() {
    // As long as the fade started by the button, so the screen is closed only once it has faded
    // out.
    co_await engine::Wait::GameSeconds(0.5);
    const ChaseOutcome escaped = EscapedOutcome();
    CloseChaseOutcome(escaped);
    SetActive(gameplayParent, true);
    EndChaseOutcome(escaped);
}

// Closes the bust and puts truck, driver and city back to their starting state. The first wait
// matches the fade to full cover, so the changes begin once the picture is covered.
engine::Routine UIManagerGamePlay::ContinueCaughtButtonCo() {
    co_await engine::Wait::GameSeconds(1);
    Events::UIGamePlay::GetOut.Call(true);
    Events::GamePlay::ExitedTruck.Call();
    const ChaseOutcome busted = BustedOutcome();
    CloseChaseOutcome(busted);
    if (MediationManager::Instance) MediationManager::Instance->ShowInterstitial();
    co_await engine::Wait::GameSeconds(0.5);
    SetActive(gameplayParent, true);
    Fade(caughtFade, 0, 2);
    if (VehicleController* truck = PlayerTruck(); truck && bustedStartPosition) {
        truck->transform().setPosition(bustedStartPosition->position());
        truck->transform().setRotation(bustedStartPosition->rotation());
    }
    // Velocities are cleared and the body held kinematic for 0.1 s, so motion from before the bust
    // doesn't carry the truck off its new place.
    if (engine::Rigidbody* body = TruckBody()) {
        ZeroVelocities(body);
        body->kinematic = true;
    }
    co_await engine::Wait::GameSeconds(0.1);
    // Looked up afresh after the wait, since the truck may have been replaced or removed meanwhile
    // and a kept pointer would dangle.
    if (engine::Rigidbody* body = TruckBody()) {
        ZeroVelocities(body);
        body->kinematic = false;
    }
    CharacterManager* characters = CharacterManager::Instance.get();
    if (characters && characters->currentCharacter && bustedCharacterStartPosition) {
        // The character stands apart from the truck by now, so it has to be placed on its own.
        engine::Transform& walker = characters->currentCharacter->transform();
        walker.setPosition(bustedCharacterStartPosition->position());
        walker.setRotation(bustedCharacterStartPosition->rotation());
    }
    RestoreCityWorld();
    // As long as the cover's fade-out, so hiding it afterwards makes no visible jump.
    co_await engine::Wait::GameSeconds(2);
    // Stops whatever movement the truck picked up while settling during the fade.
    ZeroVelocities(TruckBody());
    Show(caughtFade, false);
    EndChaseOutcome(busted);
}

}  // namespace Jov
