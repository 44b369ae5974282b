/*
 * Watches the live shot of the blend list on each physics step and rewrites that shot's hold time.
 * The first step in the menu scene only fetches the list and starts the 3 s timer if it is found;
 * later steps do the pacing.
 */
#include "presentation/CameraBlendsMenu.h"

#include "engine/GameObject.h"
#include "platform/camerarig/BlendListCamera.h"
#include "platform/camerarig/DollyCart.h"
#include "presentation/CameraManager.h"

namespace Jov {

using platform::camerarig::BlendListCamera;
using platform::camerarig::DollyCart;
using platform::camerarig::VirtualCameraBase;

namespace {

// A shot's cart is the object it follows; a shot that follows nothing, or something without a
// cart, is not paced.
DollyCart* CartOf(const VirtualCameraBase& shot) {
    engine::Transform* follow = shot.follow.get();
    return follow ? follow->gameObject().Get<DollyCart>() : nullptr;
}

}  // namespace

void CameraBlendsMenu::OnPhysicsStep() {
    if (!CameraManager::Instance || CameraManager::Instance->LiveSceneType() != JovSceneType::MenuScene) return;
    if (!_blendListCamera) {
        _blendListCamera = gameObject().Get<BlendListCamera>();
        if (!_blendListCamera) return;
        if (const platform::camerarig::BlendListInstruction* live = _blendListCamera->LiveInstruction())
            for (std::size_t i = 0; i < _blendListCamera->instructions.size(); ++i) holdList.push_back(live->hold);
        StartRoutine(StartBoolC());
    }
    BlendListCamera& list = *_blendListCamera;
    if (!list.enabled()) return;
    VirtualCameraBase* live = list.LiveChild();
    platform::camerarig::BlendListInstruction* instruction = list.LiveInstruction();
    if (!live || !instruction) return;
    if (const DollyCart* cart = CartOf(*live); cart && cart->position > kCartEnd) instruction->hold = kHoldAfterCartEnd;
    // The cart check above runs first, so a shot going live with its cart still past the end
    // briefly gets 4 s. The long hold below overwrites that, and the rewind keeps the next step
    // from shortening it again.
    if (live == lastLiveChild.get()) return;
    lastLiveChild = live;
    for (VirtualCameraBase* shot : list.Children())
        if (DollyCart* cart = CartOf(*shot)) cart->position = 0;
    instruction->hold = kHoldUntilCartEnd;
    _once = false;
}

engine::Routine CameraBlendsMenu::StartBoolC() {
    co_await engine::Wait::GameSeconds(kStartSeconds);
    startBool = true;
}

}  // namespace Jov
