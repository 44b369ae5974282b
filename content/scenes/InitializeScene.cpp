#include "content/scenes/InitializeScene.h"

#include <string>

#include "backend/PlayFabManager.h"
#include "content/LocalizationTables.h"
#include "content/scenes/StartupBeacon.h"
#include "core/assets/AssetManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/managers/PrefManager.h"
#include "core/splash/CheckInternetPanel.h"
#include "core/splash/ConnectionManager.h"
#include "core/splash/SplashAnimation.h"
#include "core/splash/SplashManager.h"
#include "core/splash/SplashShinyEffect.h"
#include "core/version/AppVersionManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/BuiltIn.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"
#include "platform/uieffects/UIShiny.h"
#include "presentation/QualityManager.h"
#include "ui/framework/UIManagerErrorInfo.h"

namespace content {
namespace {

using engine::GameObject;

constexpr int kSplashFrames = 80;

std::string FramePath(int frame) { return "Splash/frame_" + std::to_string(frame); }

template <class T>
T* Child(GameObject* parent, const char* name) {
    return GameObject::Create(name, parent)->Add<T>();
}

void BuildSplash(GameObject* canvas) {
    GameObject* screen = GameObject::Create("SplashAnimation", canvas);
    screen->Add<engine::PanelGroup>();
    auto* splash = screen->Add<Jov::SplashAnimation>();
    for (int f = 0; f < kSplashFrames; ++f) splash->_imgSetVideo.push_back(engine::BuiltIn::Load<engine::Sprite>(FramePath(f)));
    splash->_imgSet.push_back(engine::BuiltIn::Load<engine::Sprite>("Splash/logo"));
    splash->VideoPanel = Child<engine::Image>(screen, "VideoPanel");
    splash->LogoPanel = Child<engine::Image>(screen, "LogoPanel");
    splash->LogoPanelFade = Child<engine::Image>(screen, "LogoPanelFade");
    splash->_BGAnimPanel = Child<engine::Image>(screen, "BGAnimPanel");
    splash->_circle = Child<engine::Image>(screen, "Circle");
    splash->_circleText = Child<engine::Text>(screen, "CircleText");
    splash->_text = Child<engine::Text>(screen, "Caption");
    splash->finalLogo = GameObject::Create("FinalLogo", screen);
    splash->animLight = GameObject::Create("AnimLight", screen);
    splash->_VideoFade = GameObject::Create("VideoFade", screen);
    splash->videoEndFade = GameObject::Create("VideoEndFade", screen);
    splash->_particles.push_back(GameObject::Create("Particles", screen));
    splash->LogoPanel->gameObject().SetActive(false);
    splash->LogoPanelFade->gameObject().SetActive(false);
    splash->videoEndFade->SetActive(false);
    auto* sound = screen->Add<engine::AudioSource>();
    sound->setClip(engine::BuiltIn::Load<engine::AudioClip>("Splash/sound").get());
    splash->_splashAudioSource = sound;

    auto* highlight = Child<engine::Image>(screen, "Highlight");
    highlight->gameObject().Add<platform::uieffects::UIShiny>();
    auto* shine = screen->Add<Jov::SplashShinyEffect>();
    shine->highlightImage = highlight;
    shine->restartTime = 3;
}

void BuildErrorUi(GameObject* canvas) {
    GameObject* errorUi = GameObject::Create("UIManagerErrorInfo", canvas);
    auto* errors = errorUi->Add<Jov::UIManagerErrorInfo>();
    GameObject* connection = GameObject::Create("ConnectionFailedPanel", errorUi);
    connection->SetActive(false);
    errors->connectionFailedPanel = connection;
    auto* retry = connection->Add<Jov::CheckInternetPanel>();
    retry->retryButton = Child<engine::Button>(connection, "RetryButton");
    retry->circleImage = Child<engine::Image>(connection, "Spinner");
    retry->circleImage->gameObject().SetActive(false);
}

}  // namespace

void RegisterInitializeAssets() {
    for (int f = 0; f < kSplashFrames; ++f)
        engine::BuiltIn::Register<engine::Sprite>(FramePath(f), [f] {
            return std::make_unique<engine::Sprite>("frame_" + std::to_string(f), nullptr, engine::Rect{});
        });
    engine::BuiltIn::Register<engine::Sprite>(
        "Splash/logo", [] { return std::make_unique<engine::Sprite>("logo", nullptr, engine::Rect{}); });
    engine::BuiltIn::Register<engine::AudioClip>("Splash/sound",
                                                 [] { return std::make_unique<engine::AudioClip>("splash", 3.5f); });
}

void BuildInitializeScene(engine::Scene& scene) {
    GameObject* root = scene.CreateRoot("GameManager");
    root->Add<StartupBeacon>();
    root->Add<Jov::PrefManager>();
    root->Add<Jov::QualityManager>();
    root->Add<Jov::PlayFabManager>();
    root->Add<Jov::AppVersionManager>();
    root->Add<Jov::SplashManager>();
    root->Add<Jov::ConnectionManager>();
    root->Add<Jov::AssetManager>();
    root->Add<Jov::LocalizationManager>()->tableReference = kStringTable;

    GameObject* canvas = scene.CreateRoot("InitializeCanvas");
    BuildSplash(canvas);
    BuildErrorUi(canvas);
}

}  // namespace content
