#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Camera.h"
#include "engine/resources/RenderTexture.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"
#include "models/profile/WeatherCondition.h"
#include "presentation/RenderPool.h"

namespace MAVO3::Server::Domain::Models {
struct MissionData;
}

namespace engine {
class GameObject;
class RawImage;
class Transform;
}  // namespace engine

namespace Jov {

// An orbit preview of a trailer through a render camera, shown on a UI picture. While the trailer holder has
// children, a drag that starts on the left half of the screen turns the view (yaw freely, pitch held to 0..60
// degrees); the drag stops turning for good once it leaves that half. The camera is put back where it stood
// when the component was enabled as soon as it is disabled. No screen of the game opens a preview; the set-up
// operations are offered for one.
class RenderManager : public engine::Component {
public:
    static constexpr int kTextureSize = 512;
    static constexpr int kTextureDepth = 24;
    static constexpr float kYawStep = 250 * 0.005f;
    static constexpr float kPitchStep = -120 * 0.005f;
    static constexpr float kMinPitch = 0;
    static constexpr float kMaxPitch = 60;
    static constexpr float kFollowRate = 0.05f * 100;
    static constexpr float kLookHeight = 0.2f;

    // A sprite over a copy of a render texture's pixels; the copy lives as long as the sprite does.
    struct Picture {
        std::unique_ptr<engine::Texture> texture;
        std::unique_ptr<engine::Sprite> sprite;
    };

    // The last preview made; none once it is gone.
    static inline engine::Ref<RenderManager> Instance;

    engine::Ref<engine::Camera> renderCamera;
    // Holder of the previewed trailer; the preview is live while it has children.
    engine::Ref<engine::GameObject> trailersParent;
    // Shown during a preview (stage, lights).
    std::vector<engine::Ref<engine::GameObject>> renderObjects;
    // Nothing fills it.
    std::vector<RenderPool> renderPoolList;
    engine::Vector3 cameraStartPosition;
    engine::Quaternion cameraStartRotation = engine::Quaternion::identity();
    engine::Ref<engine::Transform> truckCenterTransform;
    bool canRotate = false;
    float xRotate = 0;  // yaw, degrees
    float yRotate = 0;  // pitch, degrees
    engine::Quaternion currentRotation = engine::Quaternion::identity();
    float cameraDistance = 10;
    // The preview's target texture; none before the first preview.
    engine::RenderTexture* renderTextureTmp() const { return _renderTexture.get(); }

    void OnCreated() override { Instance = this; }
    void OnStarted() override { renderPoolList.clear(); }
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    // Puts `trailer` alone under the holder (every earlier child is destroyed), shows the stage, renders into
    // a new texture shown on `image` and orbits round the trailer's centre of mass from the camera's pose. A
    // trailer without the kit's trailer component and its centre of mass leaves the orbit off, with a log
    // line. The mission and the weather are not read.
    void SetRenderForTrailer(const MAVO3::Server::Domain::Models::MissionData& missionData, engine::RawImage* image,
                             MAVO3::Server::Domain::Models::WeatherCondition weatherCondition,
                             engine::GameObject& trailer);
    // Hides the stage.
    void Hide();
    // A copy of the render texture's pixels the size of the texture itself, with a sprite over all of it
    // (pivot at the lower-left corner). The render texture active before the call is active again after it.
    // Empty, with a log line, for a render texture that is missing or holds no pixels yet.
    static Picture ConvertToSprite(engine::RenderTexture* renderTex);

private:
    bool HolderHasChildren() const;
    // The yaw and pitch steps of the frame's drag, the pitch wrapped and then held to its range.
    void TurnByDrag();

    std::unique_ptr<engine::RenderTexture> _renderTexture;
};

}  // namespace Jov
