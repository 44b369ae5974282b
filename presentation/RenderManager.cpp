/*
 * Moves a render camera round a previewed trailer, and separately copies a render texture into a
 * sprite. SetRenderForTrailer prepares the holder, the orbit centre, the texture and the starting
 * angles. From then on OnFrame decides whether the drag may turn the view, and OnAfterFrame
 * applies the drag and places the camera. ConvertToSprite uses none of that state.
 */
#include "presentation/RenderManager.h"

#include <string>

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RawImage.h"
#include "models/profile/MissionData.h"
#include "platform/vehicle/VehicleTrailer.h"

namespace Jov {

void RenderManager::OnEnabled() {
    if (!renderCamera) return;
    cameraStartPosition = renderCamera->transform().position();
    cameraStartRotation = renderCamera->transform().rotation();
}

void RenderManager::OnDisabled() {
    if (!renderCamera) return;
    renderCamera->transform().SetPositionAndRotation(cameraStartPosition, cameraStartRotation);
}

bool RenderManager::HolderHasChildren() const { return trailersParent && trailersParent->ChildCount() > 0; }

// A drag turns the view only while it stays on the left half: once it has crossed, only a new press can start
// it again.
void RenderManager::OnFrame() {
    if (!HolderHasChildren()) return;
    const int half = engine::App::ScreenWidth() / 2;
    const float x = engine::Input::pointerPosition().x;
    // On a screen 1920 wide the half is 960, and a press at exactly 960 still counts as left. The
    // release is tested after the press, so a tap within one frame leaves no drag behind.
    if (engine::Input::GetPointerDown()) canRotate = x <= static_cast<float>(half);
    if (engine::Input::GetPointerUp()) canRotate = false;
    if (x > static_cast<float>(half)) canRotate = false;
}

void RenderManager::OnAfterFrame() {
    if (!HolderHasChildren() || !truckCenterTransform || !renderCamera) return;
    if (canRotate) TurnByDrag();
    // A smoothed frame of 0.02 s gives 0.02 * 5 = 0.1, a tenth of the remaining turn. This runs
    // without a drag too, so the view goes on easing after the release.
    const float follow = static_cast<float>(engine::Time::smoothedFrameDelta()) * kFollowRate;
    currentRotation = engine::Quaternion::Slerp(currentRotation, engine::Quaternion::Euler(yRotate, xRotate, 0), follow);
    engine::Transform& camera = renderCamera->transform();
    camera.setRotation(currentRotation);
    // The distance is laid along the turned view axis and the lift along the world's up. With no
    // yaw or pitch and a distance of 10, the camera stands at the centre plus (0, 0.2, -10).
    camera.setPosition(truckCenterTransform->position() + currentRotation * engine::Vector3{0, 0, -cameraDistance} +
                       engine::Vector3{0, kLookHeight, 0});
}

void RenderManager::TurnByDrag() {
    xRotate += engine::Input::GetAxis("Mouse X") * kYawStep;
    yRotate += engine::Input::GetAxis("Mouse Y") * kPitchStep;
    // Wrapping has to come before the clamp: 365 becomes 5 and stays 5, where the clamp alone
    // would make it 60.
    if (yRotate < -360) yRotate += 360;
    if (yRotate > 360) yRotate -= 360;
    yRotate = engine::Mathf::Clamp(yRotate, kMinPitch, kMaxPitch);
}

void RenderManager::SetRenderForTrailer(const MAVO3::Server::Domain::Models::MissionData&, engine::RawImage* image,
                                        MAVO3::Server::Domain::Models::WeatherCondition, engine::GameObject& trailer) {
    if (!trailersParent || !renderCamera) {
        engine::Log::Error("SetRenderForTrailer: no trailer holder or render camera; no preview");
        return;
    }
    // Every earlier trailer goes at once, so the first child below is the new one.
    std::vector<engine::GameObject*> earlier;
    // Collected first because destroying a child at once would change the list being walked. The
    // new trailer is left out in case it is already under the holder.
    for (const auto& child : trailersParent->children())
        if (child.get() != &trailer) earlier.push_back(child.get());
    for (engine::GameObject* old : earlier) engine::World::DestroyNow(old);
    trailer.SetParent(trailersParent.get(), false);

    for (const auto& object : renderObjects)
        if (object) object->SetActive(true);
    const auto* kit = trailer.Get<platform::vehicle::VehicleTrailer>();
    // Null here makes OnAfterFrame return early, while the picture is still set up below.
    truckCenterTransform = kit ? kit->centreOfMass.get() : nullptr;
    if (!truckCenterTransform)
        engine::Log::Warning("SetRenderForTrailer: " + trailer.name() +
                             " has no trailer centre of mass; the preview does not orbit");

    if (_renderTexture) _renderTexture->Release();
    // The assignment destroys the old texture, so the camera and the picture are given the new one
    // straight away.
    _renderTexture = std::make_unique<engine::RenderTexture>(kTextureSize, kTextureSize, kTextureDepth, "TrailerPreview");
    renderCamera->targetTexture = _renderTexture.get();
    renderCamera->setEnabled(true);
    if (image) image->setRenderTexture(_renderTexture.get());

    const engine::Transform& camera = renderCamera->transform();
    // Starting from the camera's own angles lets the orbit ease on from where it stands.
    xRotate = camera.eulerAngles().y;
    yRotate = camera.eulerAngles().x;
    currentRotation = camera.rotation();
}

// The trailer, camera and texture are left as they are.
void RenderManager::Hide() {
    for (const auto& object : renderObjects)
        if (object) object->SetActive(false);
}

RenderManager::Picture RenderManager::ConvertToSprite(engine::RenderTexture* renderTex) {
    if (!renderTex || !renderTex->IsCreated()) {
        engine::Log::Error("ConvertToSprite: the render texture is missing or holds no pixels yet; no sprite");
        return {};
    }
    const int width = renderTex->width();
    const int height = renderTex->height();
    Picture picture;
    picture.texture = std::make_unique<engine::Texture>(renderTex->name() + " copy", width, height);
    engine::RenderTexture* before = engine::RenderTexture::active();
    // ReadPixels takes its pixels from the active render texture, so this one has to be active for
    // the read.
    engine::RenderTexture::setActive(renderTex);
    const engine::Rect whole{0, 0, static_cast<float>(width), static_cast<float>(height)};
    const bool read = picture.texture->ReadPixels(whole, 0, 0);
    // Restored before the result is tested, so a failed read also leaves the earlier texture
    // active.
    engine::RenderTexture::setActive(before);
    if (!read) return {};
    // The sprite points at the texture, and Picture declares the texture first, so the sprite is
    // destroyed before it.
    picture.sprite = std::make_unique<engine::Sprite>(picture.texture->name(), picture.texture.get(), whole,
                                                      engine::Vector2{0, 0});
    return picture;
}

}  // namespace Jov
