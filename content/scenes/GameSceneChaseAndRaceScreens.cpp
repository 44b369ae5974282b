/*
 * Builds the screens, bars and buttons of the sprint race, the speed checks, the jump and the
 * police chase, and registers the cars, course, cameras, material and sounds they use. The two
 * build functions create objects under the canvas and hand them to the gameplay UI manager, which
 * is the only state they share. Screens start switched off, so the manager has to show them.
 * Registration stores builders under path names, and the chase screens load their cries by those
 * paths, so registration comes before building. The race screens also come after the street
 * events' screens, because they reuse a dashboard and flash that are already set.
 */
#include "content/scenes/GameSceneChaseAndRaceScreens.h"

#include <memory>
#include <string>

#include "content/scenes/GameSceneWorldPart.h"
#include "content/scenes/MenuWidgets.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/AudioClip.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Shaders.h"
#include "engine/resources/BuiltIn.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "gameplay/CheckPointKeeper.h"
#include "gameplay/PoliceChaseAI.h"
#include "gameplay/PoliceFollowTarget.h"
#include "gameplay/RacingAI.h"
#include "gameplay/RacingCheckPoint.h"
#include "ui/gameplay/UIManagerGamePlay.h"

namespace content {

namespace {

using engine::GameObject;
using menu_widgets::PageButton;

// One standing for each of the four registered opponents and one for the player.
constexpr int kStandingRows = 5;
constexpr const char* kBrakeLightShader = "Jov/BrakeLight";
constexpr const char* kBrakeLightMaterial = "Materials/RacerBrakeLight";
// Twelve checkpoints 30 apart make a course of 11 * 30 = 330 from the first to the last.
constexpr int kSprintCheckpoints = 12;
constexpr float kSprintCheckpointSpacing = 30;

// A full-screen group, shown at full opacity when its object is switched on; off at first.
engine::PanelGroup* Overlay(const char* name, GameObject* parent) {
    GameObject* screen = GameObject::Create(name, parent);
    auto* rect = screen->Add<engine::RectTransform>();
    // Anchors at opposite corners with a zero size stretch the screen to its parent, whatever the
    // parent's size.
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({1, 1});
    rect->setSize({0, 0});
    auto* group = screen->Add<engine::PanelGroup>();
    // Switching the object off hides the children too, so labels and buttons placed on an overlay
    // need no hiding of their own.
    screen->SetActive(false);
    return group;
}

// The text type is a parameter so that rows showing names can ask for rich text, while plain
// labels keep the default.
template <class T = engine::Text>
T* Label(const char* name, GameObject* parent, engine::Vector2 at) {
    return menu_widgets::Placed(name, parent, at, {300, 60})->Add<T>();
}

engine::Image* Bar(const char* name, GameObject* parent, engine::Vector2 at) {
    GameObject* object = GameObject::Create(name, parent);
    object->Add<engine::RectTransform>()->setAnchorOffset(at);
    auto* image = object->Add<engine::Image>();
    // The bar starts empty and shows nothing until its fill is raised.
    image->setFill(0);
    return image;
}

// A button that runs a manager operation, kept by reference so a destroyed manager is passed over.
engine::Button* OperationButton(const char* name, GameObject* parent, Jov::UIManagerGamePlay& ui,
                                void (Jov::UIManagerGamePlay::*operation)()) {
    // Every button made here gets the same spot, which works because each one sits on a different
    // screen.
    engine::Button* button = PageButton(name, parent, {0, -300}, {320, 120});
    // The listener holds its own copies of the reference and the operation, so it stays valid
    // after this function returns.
    button->onClick.AddPersistentListener([manager = engine::Ref<Jov::UIManagerGamePlay>(&ui), operation] {
        if (manager) (manager.get()->*operation)();
    });
    return button;
}

// Makes an object without a parent, as the root of a template.
GameObject* Named(const char* name) { return GameObject::Create(name); }

}  // namespace

// Call it once per manager: the standing rows and colours are appended to the manager's lists, so
// a second call would double them.
void BuildSprintRaceScreens(Jov::UIManagerGamePlay& ui, GameObject* canvas) {
    // The street events' screens bring the race's dashboard, its timer and the flash where the scene has them.
    GameObject* dashboard = ui.sprintRaceDashboardParent.get();
    // The timer label is made only together with a new dashboard; a dashboard that is already
    // there is taken to bring its own.
    if (!dashboard) {
        dashboard = GameObject::Create("SprintRaceDashboardParent", canvas);
        dashboard->Add<engine::RectTransform>()->setAnchorOffset({0, 300});
        ui.sprintRaceDashboardParent = dashboard;
        ui.sprintRaceTimerLabel = Label("SprintRaceTimerLabel", dashboard, {0, 0});
    }
    GameObject* board = GameObject::Create("SprintRaceFinishBoard", canvas);
    board->Add<engine::RectTransform>();
    // The three lists are filled in step, so the same index means the same place in each. Rows
    // step down by 60, a label's height: place 0 is at y 0 on the finish board and place 4 at
    // -240.
    for (int place = 0; place < kStandingRows; ++place) {
        // Dashboard rows start one step lower, at -60, to leave y 0 to the timer label.
        const float y = -60.f * static_cast<float>(place);
        // Names come from players and content, so the rows read markup only from what the game escapes.
        ui.racerPlayerNameTexts.push_back(Label<engine::RichText>("RacerPlayerNameText", dashboard, {-200, y - 60}));
        ui.racerPlayerNameTextsFinish.push_back(Label<engine::RichText>("RacerPlayerNameTextFinish", board, {-150, y}));
        // Names at x -150 and times at 150 are 300 apart, exactly a label's width, so the two
        // columns do not overlap.
        ui.racerTimesTextsFinish.push_back(Label("RacerTimesTextFinish", board, {150, y}));
    }
    ui.finishedRaceGreenBackground = GameObject::Create("FinishedRaceGreenBackground", board);
    // This also switches off a dashboard that was reused, so the race starts hidden either way.
    dashboard->SetActive(false);

    GameObject* animation = GameObject::Create("SprintAnimationParent", canvas);
    animation->SetActive(false);
    ui.sprintAnimationParent = animation;
    if (!ui.flashEvent) {
        GameObject* flash = GameObject::Create("FlashEvent", canvas);
        flash->SetActive(false);
        ui.flashEvent = flash;
    }

    ui.speedCapturedParent = Overlay("SpeedCaptured", canvas);
    GameObject* captured = &ui.speedCapturedParent->gameObject();
    ui.speedCamCapturedCashLabel = Label("SpeedCamCapturedCashLabel", captured, {0, 100});
    ui.speedCapturedSpeedLabel = Label("SpeedCapturedSpeedLabel", captured, {0, 0});
    OperationButton("ContinueSpeedCapturedButton", captured, ui, &Jov::UIManagerGamePlay::ContinueSpeedCapturedButton);

    ui.tooSlowParent = Overlay("TooSlow", canvas);
    GameObject* tooSlow = &ui.tooSlowParent->gameObject();
    // The notice appears while the player is driving, so it must let presses through to the
    // controls beneath it.
    ui.tooSlowParent->setInteractable(false);
    ui.tooSlowParent->setBlocksInput(false);
    // The captured and the required speed are overlays of their own, each off at first, so showing
    // the parent alone reveals neither and they can appear one after the other.
    ui.tooSlowCapturedSpeedParent = Overlay("TooSlowCapturedSpeedParent", tooSlow);
    ui.tooSlowCapturedSpeedLabel = Label("TooSlowCapturedSpeedLabel", &ui.tooSlowCapturedSpeedParent->gameObject(), {0, 0});
    ui.tooSlowRequiredSpeedParent = Overlay("TooSlowRequiredSpeedParent", tooSlow);
    ui.tooSlowRequiredSpeedLabel = Label("TooSlowRequiredSpeedLabel", &ui.tooSlowRequiredSpeedParent->gameObject(), {0, -80});

    GameObject* jumpStarted = GameObject::Create("JumpXStartedParent", canvas);
    jumpStarted->SetActive(false);
    ui.jumpXStartedParent = jumpStarted;
    ui.jumpXFailedParent = Overlay("JumpXFailed", canvas);
    ui.jumpXFailedParent->setInteractable(false);
    ui.jumpXFailedParent->setBlocksInput(false);

    // Bright, distinct paints for the four opponents to draw from.
    for (int i = 0; i < Jov::UIManagerGamePlay::kRacerColourCount; ++i) {
        // The cast keeps the division from being a whole-number one, which would give 0 for every
        // i. Red rises as green falls, and blue cycles through 0, 0.5 and 1, so neighbouring
        // colours differ clearly; i = 0 gives pure green.
        const float t = static_cast<float>(i) / Jov::UIManagerGamePlay::kRacerColourCount;
        ui.randomColorList.push_back({t, 1 - t, (i % 3) * 0.5f, 1});
    }
}

// The caller creates the station object; this function moves it and hangs the two restart points
// on it.
void BuildPoliceChaseScreens(Jov::UIManagerGamePlay& ui, GameObject* canvas, GameObject* station) {
    ui.policeChaseParent = Overlay("PoliceChaseParent", canvas);
    // The chase display only informs, so the driving controls under it keep receiving presses.
    ui.policeChaseParent->setInteractable(false);
    ui.policeChaseParent->setBlocksInput(false);
    GameObject* hud = &ui.policeChaseParent->gameObject();
    GameObject* catchBars = GameObject::Create("PoliceBarParent", hud);
    ui.policeBarParent = catchBars;
    ui.policeBar1 = Bar("PoliceBar1", catchBars, {-200, 400});
    ui.policeBar2 = Bar("PoliceBar2", catchBars, {200, 400});
    // The escape bars take the same two positions as the catch bars, so they start hidden and the
    // two pairs should not be shown together.
    GameObject* escapeBars = GameObject::Create("EscapingParent", hud);
    escapeBars->SetActive(false);
    ui.escapingParent = escapeBars;
    ui.escapingBar1 = Bar("EscapingBar1", escapeBars, {-200, 400});
    ui.escapingBar2 = Bar("EscapingBar2", escapeBars, {200, 400});
    ui.policeCornerFade = Bar("PoliceCornerFade", hud, {0, 0});
    // Pointers to the manager's five separate fields let one loop fill them; only the first star
    // starts lit.
    engine::Ref<GameObject>* stars[] = {&ui.policeStar1, &ui.policeStar2, &ui.policeStar3, &ui.policeStar4,
                                        &ui.policeStar5};
    for (int i = 0; i < 5; ++i) {
        *stars[i] = GameObject::Create("PoliceStar" + std::to_string(i + 1), hud);
        (*stars[i])->SetActive(i == 0);
    }
    ui.totalBountyPoliceChaseText = Label("TotalBountyPoliceChaseText", hud, {0, 340});

    ui.policeCaughtParent = Overlay("PoliceCaught", canvas);
    GameObject* caught = &ui.policeCaughtParent->gameObject();
    // The headline and the details are separate overlays. The continue button belongs to the
    // details, so it cannot be pressed before they are shown.
    ui.policeCaughtTextParent = Overlay("PoliceCaughtTextParent", caught);
    ui.policeCaughtInfoParent = Overlay("PoliceCaughtInfoParent", caught);
    ui.totalLostCashText = Label("TotalLostCashText", &ui.policeCaughtInfoParent->gameObject(), {0, 0});
    ui.caughtContinueButton = OperationButton("ContinueCaughtButton", &ui.policeCaughtInfoParent->gameObject(), ui,
                                              &Jov::UIManagerGamePlay::ContinueCaughtButton);

    ui.policeEscapedParent = Overlay("PoliceEscaped", canvas);
    GameObject* escaped = &ui.policeEscapedParent->gameObject();
    // Built like the caught screen: headline first, then the details with the earned cash and the
    // button.
    ui.policeEscapedTextParent = Overlay("PoliceEscapedTextParent", escaped);
    ui.policeEscapedInfoParent = Overlay("PoliceEscapedInfoParent", escaped);
    ui.totalEarnedCashText = Label("TotalEarnedCashText", &ui.policeEscapedInfoParent->gameObject(), {0, 0});
    ui.escapedContinueButton = OperationButton("ContinueEscapedButton", &ui.policeEscapedInfoParent->gameObject(), ui,
                                               &Jov::UIManagerGamePlay::ContinueEscapedButton);
    // The black cover lies over both result screens.
    ui.caughtFade = Overlay("CaughtFade", canvas);

    // These paths are the ones RegisterChaseAndRaceAssets registers, so a renamed clip must change
    // in both places.
    for (const char* cry : {"Audios/HitCitizenMale1", "Audios/HitCitizenMale2"})
        ui.hitCitizenAudiosMale.push_back(engine::BuiltIn::Load<engine::AudioClip>(cry));
    for (const char* cry : {"Audios/HitCitizenFemale1", "Audios/HitCitizenFemale2"})
        ui.hitCitizenAudiosFemale.push_back(engine::BuiltIn::Load<engine::AudioClip>(cry));

    // In front of the police station by its door, off the city's main road.
    station->transform().setPosition({-70, 0, 300});
    GameObject* truckPoint = GameObject::Create("BustedStartPosition", station);
    ui.bustedStartPosition = &truckPoint->transform();
    GameObject* walkerPoint = GameObject::Create("BustedCharacterStartPosition", station);
    // The offset is relative to the station, which puts the walker at (-66, 0, 300), beside the
    // truck's point rather than inside it.
    walkerPoint->transform().setLocalPosition({4, 0, 0});
    ui.bustedCharacterStartPosition = &walkerPoint->transform();
}

void RegisterChaseAndRaceAssets() {
    // The chasers drive under forces after the point that runs ahead of the truck; the fast one pushes harder.
    struct Chaser {
        // Serves both as the key the template is loaded by and as the name of the object it makes.
        const char* path;
        float policeSpeed;
        float maxSpeed;
    };
    // The builder copies its row, because the loop's variable is gone once the loop ends.
    for (const Chaser chaser : {Chaser{"Misc/PoliceChaseAI", 30, 90}, Chaser{"Misc/PoliceChaseAI_Fast", 40, 130},
                                Chaser{"Misc/PoliceChaseAI_SUV", 35, 110}})
        engine::BuiltIn::RegisterTemplate(chaser.path, [chaser] {
            GameObject* car = Named(chaser.path);
            car->Add<engine::Rigidbody>()->mass = 1500;
            car->Add<engine::BoxCollider>()->size = {2.5f, 2, 5};
            auto* driving = car->Add<Jov::PoliceChaseAI>();
            driving->policeSpeed = chaser.policeSpeed;
            driving->maxSpeed = chaser.maxSpeed;
            return car;
        });
    engine::BuiltIn::RegisterTemplate("Misc/FollowTargetPolice", [] {
        GameObject* target = Named("FollowTargetPolice");
        target->Add<Jov::PoliceFollowTarget>();
        return target;
    });
    engine::BuiltIn::RegisterTemplate("Misc/PoliceSUVSpawner", [] { return Named("PoliceSUVSpawner"); });
    engine::BuiltIn::RegisterTemplate("Misc/HitCitizenAudioSource", [] {
        GameObject* source = Named("HitCitizenAudioSource");
        source->Add<engine::AudioSource>();
        return source;
    });
    engine::BuiltIn::RegisterTemplate("Misc/SpeedCameraCamera", [] { return Named("SpeedCameraCamera"); });
    // Both shots hang on one rig, and only the wide one starts active.
    engine::BuiltIn::RegisterTemplate("Misc/RaceStartCamera", [] {
        GameObject* rig = Named("RaceStartCamera");
        GameObject::Create("StartShotWide", rig);
        GameObject::Create("StartShotClose", rig)->SetActive(false);
        return rig;
    });
    engine::BuiltIn::RegisterTemplate("Misc/RacerIcon", [] {
        GameObject* icon = Named("RacerIcon");
        icon->Add<engine::Text>();
        return icon;
    });
    // The city road's race: its opponents, each on a rigid body with brake lights and a pace of its own, and its
    // course of racing checkpoints from the starter beside the road straight back down the road's right side,
    // clear of the road's own triggers.
    engine::Shaders::Register(kBrakeLightShader);
    // The builder looks the shader up by name, so the shader is registered first.
    engine::BuiltIn::Register<engine::Material>(kBrakeLightMaterial, [] {
        auto material = std::make_unique<engine::Material>(engine::Shaders::Find(kBrakeLightShader));
        material->setName("RacerBrakeLight");
        return material;
    });
    struct Racer {
        const char* car;
        float carSpeed;
    };
    // Speeds fall in steps of 2 from 74 to 68, so no two opponents share a pace.
    for (const Racer racer : {Racer{"racer_red", 74}, Racer{"racer_blue", 72}, Racer{"racer_green", 70},
                              Racer{"racer_black", 68}})
        engine::BuiltIn::RegisterTemplate(std::string("Misc/RacingCars/Level0/") + racer.car, [racer] {
            GameObject* car = Named(racer.car);
            auto* body = car->Add<engine::Rigidbody>();
            body->mass = 1000;
            body->drag = 0.35f;
            body->angularDrag = 5;
            // Only the yaw turns: the stand-in has no wheels to tip the car over.
            body->constraints = engine::kFreezeRotationX | engine::kFreezeRotationZ;
            auto* box = car->Add<engine::BoxCollider>();
            // The centre is half the height of 1.6, so the box's underside lies at the car's
            // origin, level with the road.
            box->center = {0, 0.8f, 0};
            box->size = {2, 1.6f, 4.5f};
            GameObject* lights = GameObject::Create("BrakeLights", car);
            // The box ends 2.25 behind the centre, so at -2.3 the lights sit just outside its rear
            // face.
            lights->transform().setLocalPosition({0, 0.9f, -2.3f});
            lights->Add<engine::MeshRenderer>()->SetSharedMaterial(
                engine::BuiltIn::Load<engine::Material>(kBrakeLightMaterial).get());
            auto* ai = car->Add<Jov::RacingAI>();
            ai->carSpeed = racer.carSpeed;
            ai->brakeLightMesh = lights;
            return car;
        });
    engine::BuiltIn::RegisterTemplate("Events/0/SprintRaces/0_SprintRace", [] {
        GameObject* course = Named("0_SprintRace");
        auto* keeper = course->Add<Jov::CheckPointKeeper>();
        for (int i = 0; i < kSprintCheckpoints; ++i) {
            GameObject* checkpoint = GameObject::Create("RacingCheckpoint" + std::to_string(i), course);
            checkpoint->setTag(Jov::RacingCheckPoint::kTag);
            // Checkpoints run towards lower z: the first is at kSprintFirstCheckpointZ and the
            // last, i = 11, is 330 before it.
            checkpoint->transform().setPosition(
                {kSprintLaneX, 0, kSprintFirstCheckpointZ - kSprintCheckpointSpacing * static_cast<float>(i)});
            auto* box = checkpoint->Add<engine::BoxCollider>();
            // As a trigger the box reports cars without stopping them. At 4 deep and 30 apart, the
            // boxes leave gaps of 26, longer than a 4.5 car, so a car is never in two at once.
            box->trigger = true;
            box->size = {24, 10, 4};
            // Only the last checkpoint ends the race, so changing the count moves the finish with
            // it.
            checkpoint->Add<Jov::RacingCheckPoint>()->finishCheckpoint = i == kSprintCheckpoints - 1;
            // The list keeps the order of the course, from start to finish.
            keeper->checkpoints.push_back(checkpoint);
        }
        return course;
    });
    for (const auto& [clip, seconds] : {std::pair{"Audios/PoliceSirenStart", 3.f}, std::pair{"Audios/SpeedCaptured", 1.f},
                                        std::pair{"Audios/HitCitizenMale1", 1.2f}, std::pair{"Audios/HitCitizenMale2", 1.f},
                                        std::pair{"Audios/HitCitizenFemale1", 1.1f},
                                        std::pair{"Audios/HitCitizenFemale2", 0.9f}})
        engine::BuiltIn::Register<engine::AudioClip>(clip, [clip = std::string(clip), seconds = seconds] {
            // The clip is named by what follows the first slash: "Audios/SpeedCaptured" becomes
            // "SpeedCaptured". A path without a slash would keep its whole name, since the failed
            // search plus one wraps to 0.
            return std::make_unique<engine::AudioClip>(clip.substr(clip.find('/') + 1), seconds);
        });
}

}  // namespace content
