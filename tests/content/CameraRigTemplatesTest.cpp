/*
 * Checks the camera rig template that the trucks share, without placing a truck in a scene. The
 * fixture registers the rig and truck templates, and the test loads their prototypes by path,
 * compares the rig each truck points at, then walks the rig's tours shot by shot down to the cart
 * and path behind each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/templates/CameraRigTemplates.h"
#include "content/templates/TruckTemplates.h"
#include "engine/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/resources/BuiltIn.h"
#include "platform/camerarig/BlendListCamera.h"
#include "platform/camerarig/DollyCart.h"
#include "presentation/CameraBlendsMenu.h"
#include "presentation/CameraManager.h"
#include "presentation/CameraProperties.h"
#include "support/EngineTest.h"
#include "truck/TruckProperties.h"

namespace {

using platform::camerarig::BlendListCamera;
using platform::camerarig::DollyCart;
using platform::camerarig::PositionUnits;

class CameraRigTemplatesTest : public testing_support::EngineTest {
protected:
    // Registration has to come before any Load of these paths. The list of ids is already filled
    // here, because member initialisers run before the constructor body.
    CameraRigTemplatesTest() {
        content::RegisterCameraRigTemplates();
        content::RegisterTruckTemplates(ids);
    }
    std::vector<std::string> ids = content::SeedTruckIds();
};

// The tour only moves on once a shot's cart passes the end mark, so every cart's path must reach past it.
TEST_F(CameraRigTemplatesTest, EveryTruckCarriesTheRigWhoseToursRideCartsThatReachTheEndOfTheirShot) {
    // Without this check an empty list would skip the loop and let the test pass with no truck
    // examined.
    ASSERT_FALSE(ids.empty());
    for (const std::string& id : ids) {
        const auto* truck = engine::BuiltIn::Load("_CAR/" + id)->Prototype()->Get<Jov::TruckProperties>();
        ASSERT_NE(truck, nullptr) << id;
        // Compares the pointers, so each truck must refer to the one shared template and not to an
        // equal copy.
        EXPECT_EQ(truck->cameraPrp.get(), engine::BuiltIn::Load(content::kTruckCameraRigPath).get()) << id;
    }
    const engine::GameObject* rigObject = engine::BuiltIn::Load(content::kTruckCameraRigPath)->Prototype();
    const auto* rig = rigObject->Get<Jov::CameraProperties>();
    ASSERT_NE(rig, nullptr);
    ASSERT_TRUE(rig->_freeLookCamera && rig->_insideCamera && rig->_orbitCamera && rig->_topCamera);
    EXPECT_NE(rig->_blendListCamera->gameObject().Get<Jov::CameraBlendsMenu>(), nullptr);
    for (const BlendListCamera* tour : rig->BlendLists()) {
        ASSERT_FALSE(tour->Children().empty());
        // One instruction for each shot; the two lists have to grow and shrink together.
        EXPECT_EQ(tour->instructions.size(), tour->Children().size());
        for (const auto* shot : tour->Children()) {
            const DollyCart* cart = shot->follow ? shot->follow->gameObject().Get<DollyCart>() : nullptr;
            ASSERT_NE(cart, nullptr) << shot->gameObject().name();
            ASSERT_TRUE(cart->path);
            // The path is measured in the cart's own position units, so the limit is comparable
            // with the end mark whatever unit a cart uses.
            EXPECT_GT(cart->path->MaxPosition(cart->positionUnits), Jov::CameraBlendsMenu::kCartEnd);
            EXPECT_GT(cart->speed, 0);
        }
    }
    for (const auto* camera : rigObject->FindAllBelow<platform::camerarig::VirtualCameraBase>(true))
        EXPECT_FALSE(camera->enabled()) << camera->gameObject().name();

    const auto interior = engine::BuiltIn::Load(Jov::CameraManager::kShowroomInteriorCameraPath);
    ASSERT_TRUE(interior);
    EXPECT_NE(interior->Prototype()->Get<engine::Camera>(), nullptr);
}

}  // namespace
