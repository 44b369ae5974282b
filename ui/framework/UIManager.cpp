/*
 * Puts sprites on images through pools keyed by asset name, points cameras at loaded render
 * textures and writes prices in their currency's colour. The three sprite setters differ mainly in
 * the pool they pass to ShowPooledSprite, which finds or starts the load and leaves the rest to
 * the coroutine ShowWhenLoaded. That coroutine finishes later, so it looks again at whether the
 * manager and the image still exist. The start of a scene load empties the normal pool and
 * releases its handles; the hook for it is held only while the component is enabled.
 */
#include "ui/framework/UIManager.h"

#include <utility>

#include "core/assets/AssetManager.h"
#include "core/events/groups/JovScene.h"
#include "core/helpers/NumberFloatManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/rendering/Camera.h"
#include "engine/resources/RenderTexture.h"
#include "engine/resources/Streaming.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "liveops/IAPManager.h"
#include "models/economy/CurrencyCode.h"
#include "models/economy/JovCurrency.h"
#include "models/json/ModelEnum.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

using engine::Image;
using engine::LoadHandle;
using engine::Ref;
using engine::Task;

void UIManager::OnDestroyed() {
    // OnCreated overwrites Instance, so an older manager destroyed after a newer one has
    // registered must not clear the newer one's entry.
    if (Instance.get() == this) Instance = nullptr;
}

void UIManager::Init() {
    // A second call raises both flags again, even if the menu has already cleared one.
    uiPopupDailyLoginFirst = true;
    uiPopupSpecialOfferFirst = true;
    _isInitialized = true;
}

void UIManager::AddEvents() { _hooks.Add(Events::JovScene::SceneLoadStarted, {this, &UIManager::OnSceneLoadStarted}); }

void UIManager::RemoveEvents() { _hooks.RemoveAll(); }

// The item sprites of one scene go with it; the loading screen's and the currency icons stay.
void UIManager::OnSceneLoadStarted(JovSceneType, LoadHandle<engine::SceneInstance>) {
    // The member list is emptied before the first release, so a request made meanwhile starts a
    // fresh entry and does not pick up a handle about to be released.
    const auto pool = std::exchange(uiPoolReferenceList, {});
    for (const UIPoolReference& entry : pool) {
        // The pool owns these handles, so they have to be given back even when the asset manager
        // is already gone.
        if (AssetManager::Instance)
            AssetManager::Instance->ReleaseAndDestroy(entry.Sprite);
        else
            engine::Streaming::Release(entry.Sprite);
    }
}

void UIManager::SetImageSpriteAsync(const std::string& key, Image* image) {
    ShowPooledSprite(&UIManager::uiPoolReferenceList, key, image);
}

void UIManager::SetLoadingImageSpriteAsync(const std::string& key, Image* image) {
    ShowPooledSprite(&UIManager::uiLoadingPoolReferenceList, key, image);
}

void UIManager::SetCurrencySpriteAsync(M::CurrencyCode currencyCode, Image* image) {
    // Returns before the pool is touched, so no load starts for this code. The object hidden here
    // is switched on again by ShowWhenLoaded when another currency's sprite arrives.
    if (currencyCode == M::CurrencyCode::RM) {
        if (!image) return;
        image->setColor(engine::Color::white());
        image->setSprite(nullptr);
        image->gameObject().SetActive(false);
        return;
    }
    // The enum's name is the asset key, so a currency's icon has to be stored under exactly that
    // name.
    ShowPooledSprite(&UIManager::uiCurrencyPoolReferenceList, std::string(M::ModelEnum::Name(currencyCode)), image);
}

void UIManager::ShowPooledSprite(Pool pool, const std::string& key, Image* image) {
    // The image keeps its old sprite until the new one arrives.
    if (image) image->setColor(engine::Color::white());
    // The pool travels as a pointer to member, which lets the coroutine reach the list through its
    // Ref to the manager after the wait and not through a reference that could dangle.
    std::vector<UIPoolReference>& entries = this->*pool;
    const UIPoolReference* entry = nullptr;
    for (const UIPoolReference& candidate : entries)
        if (candidate.Key == key) {
            entry = &candidate;
            break;
        }
    if (!entry) {
        if (!AssetManager::Instance) {
            engine::Log::Warning("UIManager: no asset manager to load the sprite '" + key + "'");
            return;
        }
        auto load = AssetManager::Instance->LoadSpriteAsync(key);
        // The handle is stored without waiting for the sprite. If ten images ask for one new key,
        // the first adds the entry and the other nine find it here: one load, ten waiting
        // coroutines.
        entries.push_back({key, load.Resume()});
        // Taken only after push_back, which may move the vector's storage and invalidate earlier
        // pointers into it.
        entry = &entries.back();
    }
    // A null image gets this far too, so the key is still loaded and pooled, with nothing shown.
    ShowWhenLoaded(this, pool, key, entry->Sprite, image).Forget();
}

// The key and the handle are taken by value because the caller's string and the pool entry may be
// gone before the load ends.
Task<> UIManager::ShowWhenLoaded(Ref<UIManager> self, Pool pool, std::string key, LoadHandle<engine::Sprite> handle,
                                 Ref<Image> image) {
    engine::Sprite* sprite = co_await handle;
    if (!sprite) {
        // A failed handle kept in the pool would answer every later request with nothing; dropping it lets the
        // next request load again. A handle released by a scene-load start has left the pool already.
        if (self && handle.Status() == engine::LoadStatus::Failed)
            std::erase_if((*self).*pool, [&key](const UIPoolReference& entry) {
                // Several coroutines can wake for one failed load. Once the first has dropped the
                // entry, a new request may have added another under the same key; the status
                // checks keep a later waker from erasing that one while it loads.
                return entry.Key == key && entry.Sprite.IsDone() && entry.Sprite.Status() == engine::LoadStatus::Failed;
            });
        co_return;
    }
    if (!image) co_return;
    image->setSprite(sprite);
    image->gameObject().SetActive(true);
}

void UIManager::SetRawImageCameraAsync(const std::string& key, engine::Camera* camera) {
    SetTargetWhenLoaded(key, camera).Forget();
}

Task<> UIManager::SetTargetWhenLoaded(std::string key, Ref<engine::Camera> camera) {
    if (!AssetManager::Instance) {
        engine::Log::Warning("UIManager: no asset manager to load the render texture '" + key + "'");
        co_return;
    }
    // Two waits: the first yields the load handle, the second the texture itself.
    const LoadHandle<engine::RenderTexture> load = co_await AssetManager::Instance->LoadRenderTextureAsync(key);
    engine::RenderTexture* texture = co_await load;
    if (texture && camera) camera->targetTexture = texture;
}

void UIManager::SetCurrencyText(const std::string& purchaseItemId, const M::JovCurrency& price, engine::Text* text) {
    if (!text) return;
    switch (price.CurrencyCode) {
        case M::CurrencyCode::RM:
            // The amount in `price` is not used for RM. Without a store manager the text is
            // blanked, so no earlier price stays on show.
            if (IAPManager::Instance)
                IAPManager::Instance->SetLocalPrice(purchaseItemId, text);
            else
                text->setText("");
            text->setColor(realMoneyColor);
            return;
        case M::CurrencyCode::CM: text->setColor(cashColor); break;
        case M::CurrencyCode::DM: text->setColor(diamondColor); break;
        case M::CurrencyCode::TC: text->setColor(truckCoinColor); break;
        default: break;
    }
    // The exact amount: a single-precision number would round amounts above 16,777,216.
    text->setText(NumberFloatManager::NumberWithComma(price.Amount));
}

}  // namespace Jov
