#pragma once

#include <string>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "ui/framework/UIPoolReference.h"
#include "world/JovSceneType.h"

namespace engine {
class Camera;
class Image;
class Text;
}  // namespace engine

namespace MAVO3::Server::Domain::Models {
enum class CurrencyCode : int;
struct JovCurrency;
}  // namespace MAVO3::Server::Domain::Models

namespace Jov {

class LoadingPanel;

// The UI service beside the persistent managers: it puts item sprites on images through pools of load handles
// (a sprite shown many times loads once), writes prices and amounts in their currency's colour, and keeps the
// press curve of the animated buttons and two once-per-run pop-up flags.
//
// Three pools: the normal one is released at every scene-load start; the loading-screen and currency-icon ones
// live for the run. An entry is added the moment its load starts, so requests for the key while it loads
// share it. A load that fails leaves the image as it was and drops its entry, so the next request for the key
// tries again. An image destroyed before its sprite arrives is left alone.
class UIManager : public engine::Component {
public:
    static inline engine::Ref<UIManager> Instance;

    static inline engine::Color realMoneyColor{1, 1, 1, 1};
    static inline engine::Color cashColor{0.6f, 0.8f, 0.6f, 1};
    static inline engine::Color diamondColor{0.6f, 0.85f, 0.91f, 1};
    static inline engine::Color truckCoinColor{1, 0.8f, 0.3f, 1};

    void OnCreated() override { Instance = this; }
    void OnDestroyed() override;
    void OnEnabled() override { AddEvents(); }
    void OnDisabled() override { RemoveEvents(); }

    void Init();
    bool IsInitialized() const { return _isInitialized; }

    // Fire-and-forget: each returns at once and shows the asset when it arrives.
    void SetImageSpriteAsync(const std::string& key, engine::Image* image);
    void SetLoadingImageSpriteAsync(const std::string& key, engine::Image* image);
    // Real money shows no icon: the image is emptied and its object hidden.
    void SetCurrencySpriteAsync(MAVO3::Server::Domain::Models::CurrencyCode currencyCode, engine::Image* image);
    // The render texture becomes the camera's target; it is not pooled, and a failed load leaves the camera
    // as it was.
    void SetRawImageCameraAsync(const std::string& key, engine::Camera* camera);

    // A price or an amount in its currency's colour: real money as the store's local price of the item, any
    // other code as the exact amount with group separators. None keeps the text's colour.
    static void SetCurrencyText(const std::string& purchaseItemId,
                                const MAVO3::Server::Domain::Models::JovCurrency& price, engine::Text* text);

    // The press animation of the animated buttons; its last key's time is one half of the press.
    engine::Curve animationCurve;
    std::vector<UIPoolReference> uiPoolReferenceList;
    std::vector<UIPoolReference> uiLoadingPoolReferenceList;
    std::vector<UIPoolReference> uiCurrencyPoolReferenceList;
    // The loading screen, kept across loads with the persistent UI.
    engine::Ref<LoadingPanel> loadingPanel;
    // Set by Init; the main menu clears the first when it opens the daily login by itself, once a run.
    bool uiPopupDailyLoginFirst = false;
    bool uiPopupSpecialOfferFirst = false;

private:
    using Pool = std::vector<UIPoolReference> UIManager::*;

    void AddEvents();
    void RemoveEvents();
    void OnSceneLoadStarted(JovSceneType type, engine::LoadHandle<engine::SceneInstance> handle);

    void ShowPooledSprite(Pool pool, const std::string& key, engine::Image* image);
    static engine::Task<> ShowWhenLoaded(engine::Ref<UIManager> self, Pool pool, std::string key,
                                         engine::LoadHandle<engine::Sprite> handle, engine::Ref<engine::Image> image);
    static engine::Task<> SetTargetWhenLoaded(std::string key, engine::Ref<engine::Camera> camera);

    bool _isInitialized = false;
    EventHooks _hooks;
};

}  // namespace Jov
