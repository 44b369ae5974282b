/*
 * Carries a sprite sequence from the load request to its clean-up. LoadSprites builds the keys and
 * starts a load for each; the callbacks collect the sprites and count down, and when none is
 * outstanding the Play coroutine starts. Play shows the frames, calls the subclass's two hooks and
 * empties the lists. While enabled, the component also listens to two events: one records the VIP
 * level, the other compares the current level with that record and requests the sequence when they
 * differ.
 */
#include "ui/framework/UIAnimationPlayer.h"

#include "backend/PlayFabManager.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIMenu.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/resources/Streaming.h"
#include "models/profile/ProfileStatistics.h"
#include "ui/framework/PanelActivator.h"

namespace Jov {
namespace {

constexpr float kHoldLastFrameSeconds = 0.5f;
constexpr float kEffectSeconds = 3;
constexpr float kFadeOutSeconds = 0.2f;
constexpr float kAfterFadeSeconds = 1;

// The length of the frame being drawn. While the game is paused the scaled frame is empty, so the unscaled one
// gives the wait its length; the wait counts game time, which then stands still, so the sequence holds.
double FrameLength() {
    // At 60 frames a second this is about 0.0167 seconds, so a factor of 3 holds an image for
    // about 0.05 seconds.
    const double scaled = engine::Time::frameDelta();
    return scaled > 0 ? scaled : engine::Time::realFrameDelta();
}

// Returns false and leaves `level` as it was when the manager or the statistics are absent, so
// callers keep their last known value.
bool CachedVipLevel(int& level) {
    if (!PlayFabManager::Instance || !PlayFabManager::Instance->pfProfile.profileStatistics) return false;
    level = PlayFabManager::Instance->pfProfile.profileStatistics->VIPLevel;
    return true;
}

}  // namespace

void UIAnimationPlayer::OnEnabled() {
    _hooks.Add(Events::UIMenu::ShowVipPanel, {this, &UIAnimationPlayer::ShowVipPanel});
    _hooks.Add(Events::PlayFab::OnVIPChanged, {this, &UIAnimationPlayer::OnVIPChanged});
}

void UIAnimationPlayer::OnDisabled() {
    _hooks.RemoveAll();
}

void UIAnimationPlayer::LoadSprites(const std::vector<std::string>& names) {
    // Must come before the copy below: when the caller passes `spriteNameList` itself, the copy
    // then holds the new keys.
    if (spriteNameList.empty()) InitializeSpriteNameList();
    // `names` may be the key list just built: walk a copy.
    const std::vector<std::string> keys = names;
    for (const std::string& key : keys) LoadSprite(key);
}

void UIAnimationPlayer::InitializeSpriteNameList() {
    for (int frame = 0; frame < imageCount; ++frame) spriteNameList.push_back(imageName + std::to_string(frame));
}

void UIAnimationPlayer::LoadSprite(const std::string& address) {
    // Counted before the load is requested, so a completion always finds its own load in the
    // count.
    ++_loadsUnderWay;
    engine::LoadHandle<engine::Sprite> handle = engine::Streaming::Load<engine::Sprite>(address);
    handle.OnDone([self = engine::Ref<UIAnimationPlayer>(this)](const engine::LoadHandle<engine::Sprite>& done) {
        if (self) self->OnSpriteLoadComplete(done);
    });
}

void UIAnimationPlayer::OnSpriteLoadComplete(const engine::LoadHandle<engine::Sprite>& handle) {
    // The method is public, so the check keeps a call without a pending load from taking the count
    // below zero.
    if (_loadsUnderWay > 0) --_loadsUnderWay;
    if (engine::Sprite* sprite = handle.Result()) loadedSpriteList.emplace_back(sprite);
    // With 12 loads pending the first 11 completions stop here and the twelfth goes on. If every
    // load failed the list is empty and no run starts, so neither hook is called.
    if (_loadsUnderWay > 0 || _playRoutine.IsRunning() || loadedSpriteList.empty()) return;
    if (!gameObject().activeInHierarchy()) return;
    _playRoutine = StartRoutine(Play(kFramesPerImage));
}

engine::Routine UIAnimationPlayer::Play(float time) {
    for (std::size_t i = 0;; ++i) {
        // The list can be emptied during a wait, since ClearSpriteList is public; the run then
        // ends here, without the effect, the fade or the hooks.
        if (i >= loadedSpriteList.size()) co_return;
        if (animationPanel) {
            animationPanel->setOpacity(1);
            animationPanel->gameObject().SetActive(true);
        }
        if (mainImage) mainImage->setSprite(loadedSpriteList[i].get());
        // The frame length is read again for each image, so the pace follows the current frame
        // rate.
        co_await engine::Wait::GameSeconds(time * FrameLength());
        if (loadedSpriteList.size() == i + 1) break;
    }
    ShowFinalFrame();

    co_await engine::Wait::GameSeconds(kHoldLastFrameSeconds);
    OnPlayAnimation();
    co_await engine::Wait::GameSeconds(kEffectSeconds);
    // No completion is passed: the coroutine times its own wait below, which is longer than the
    // fade when the game runs at normal speed.
    PanelActivator::DeActivePanelWithFade(animationPanel, kFadeOutSeconds, 0, {});
    co_await engine::Wait::GameSeconds(kAfterFadeSeconds);
    // Emptied before the last hook, so the next request builds its keys afresh and no old frame is
    // mixed into it.
    ClearSpriteList();
    OnAnimationCompleted();
}

// The last frame is found by its asset name, which is its key.
void UIAnimationPlayer::ShowFinalFrame() {
    if (!mainImage) return;
    // With 12 loaded frames the name sought ends in 11. If no sprite bears it, the image keeps the
    // frame the loop showed last.
    const std::string last = imageName + std::to_string(loadedSpriteList.size() - 1);
    for (const engine::Ref<engine::Sprite>& sprite : loadedSpriteList)
        if (sprite && sprite->name() == last) {
            mainImage->setSprite(sprite.get());
            return;
        }
}

void UIAnimationPlayer::ClearSpriteList() {
    loadedSpriteList.clear();
    spriteNameList.clear();
}

void UIAnimationPlayer::ShowVipPanel() { CachedVipLevel(currentVipLevel); }

void UIAnimationPlayer::OnVIPChanged() {
    if (!CachedVipLevel(newVipLevel)) return;
    // Any difference counts, a drop as well as a rise.
    if (newVipLevel == currentVipLevel) return;
    LoadSprites(spriteNameList);
    // Recorded at the request, not at the end of the sequence, so a second event with the same
    // level does not ask for the frames again.
    currentVipLevel = newVipLevel;
}

// Loaded sprites, keys, VIP levels and the running sequence are not copied; a copy starts with
// none of them.
void UIAnimationPlayer::CopyFieldsTo(engine::Component& copy, const engine::CopyMap& map) const {
    engine::Component::CopyFieldsTo(copy, map);
    auto& to = static_cast<UIAnimationPlayer&>(copy);
    using engine::CopyField;
    CopyField(to.animationPanel, animationPanel, map);
    CopyField(to.mainImage, mainImage, map);
    CopyField(to.imageCount, imageCount, map);
    CopyField(to.imageName, imageName, map);
}

}  // namespace Jov
