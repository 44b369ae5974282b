#include "multiplayer/NameItem.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Cameras.h"
#include "engine/rendering/TextMesh.h"

ENGINE_COPYABLE_DEFINE(NameItem, engine::Component, nameText, levelText, driverLogo);

void NameItem::OnFrame() {
    engine::Camera* camera = engine::Cameras::Main();
    // Without a camera to face, a half turn every frame would only spin the tag.
    if (!camera) return;
    transform().LookAt(camera->transform().position());
    // Looking at the camera turns the tag's back to it; the half turn shows its face, kept upright.
    transform().setEulerAngles({0, transform().eulerAngles().y + 180, 0});
}
