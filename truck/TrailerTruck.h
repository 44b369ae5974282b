/*
 * Holds one trailer's references and settings as plain data, with initialisers that describe a
 * trailer not yet hitched to anything. Other code reads and writes the members directly, so no
 * method here guards their values or keeps related ones in step. Copying is declared at the end
 * and defined in the source file by a hand-kept list of fields. What a copy takes from its
 * template and what it starts afresh is decided by that list alone.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace engine {
// Names are enough here, because the members only hold these types by reference or shared pointer.
// The source file includes the full headers before it defines the copy.
class LensFlare;
class Material;
class MeshRenderer;
class Projector;
struct PhysicsMaterial;
}  // namespace engine

namespace Jov {

class EventProperties;
class SpawnManager;
class VehicleController;

// The component on a trailer's root: its wheels, chase-camera offsets, light references and the state of its
// hitch. It has no behaviour of its own; the trailer pool and the trailer lights read its references.
class TrailerTruck : public engine::Component {
public:
    enum class Difficulty { easy, medium, hard };

    std::vector<engine::Ref<engine::GameObject>> wheelsPositions;
    std::vector<engine::Ref<engine::GameObject>> wheels;
    std::vector<engine::Ref<engine::GameObject>> wheelsRes;
    std::vector<engine::Ref<engine::GameObject>> rims;
    int wheelValue = 0;
    int rimsValue = 0;
    engine::Ref<engine::LensFlare> BigBang;
    float wheelSpacingSize = 0;
    // Chase-camera offsets while this trailer is hitched.
    float m_TempTPSDistance = 0;
    float m_TempTPSHeight = 0;
    float m_ExtraTPSDistance = 0;
    float m_ExtraTPSHeight = 0;
    engine::Ref<engine::Transform> backLensPivotLeft;
    engine::Ref<engine::Transform> backLensPivotRight;
    engine::Ref<engine::Projector> brakeNightLightProjector;
    engine::Ref<engine::GameObject> nightOrangeLights;
    engine::Ref<engine::Projector> brakeLightProjector;
    std::vector<engine::Ref<engine::Projector>> reverseLightProjectors;
    engine::Ref<engine::Projector> leftSignalLightProjector;
    engine::Ref<engine::Projector> rightSignalLightProjector;
    engine::Ref<engine::GameObject> brakeLight;
    engine::Ref<engine::GameObject> reverseLight;
    engine::Ref<engine::GameObject> signalLight;
    engine::Ref<engine::MeshRenderer> trailerBodyRenderer;
    engine::Ref<engine::GameObject> parentLightHigh;
    engine::Ref<engine::GameObject> brakeLightHigh;
    engine::Ref<engine::GameObject> reverseLightHigh;
    engine::Ref<engine::GameObject> signalLeftLightHigh;
    engine::Ref<engine::GameObject> signalRightLightHigh;
    engine::Ref<engine::GameObject> staticLightsHigh;
    engine::Ref<engine::Material> trailerBrakeLightMat;
    engine::Ref<engine::Material> trailerReverseLightMat;
    engine::Ref<engine::Material> trailerLeftSignalLightMat;
    engine::Ref<engine::Material> trailerRightSignalLightMat;
    engine::Ref<engine::Material> trailerStaticLightMat;
    // Counted ownership, unlike the references around it: the material lives for as long as some
    // holder keeps a pointer to it.
    std::shared_ptr<engine::PhysicsMaterial> physicsMaterialTire;
    // This and _currentTruck are not in the copy list, so a copy never inherits its template's
    // spawner or truck.
    engine::Ref<SpawnManager> spawnManager;
    engine::Ref<VehicleController> _currentTruck;
    engine::Ref<engine::GameObject> connectedArea;
    Difficulty difficulty = Difficulty::easy;
    engine::Ref<EventProperties> eventProperties;
    float Distance = 0.6f;
    engine::Ref<engine::Transform> connectedCarTransform;
    engine::Ref<engine::GameObject> g;
    // Starts true where `connected` starts false. Neither is copied, so a copy taken from a
    // hitched trailer still begins with true here and false there.
    bool once = true;
    bool connected = false;
    engine::Ref<engine::Transform> _spawnTransform;
    engine::Ref<engine::Transform> arrowForTutorial;
    bool AI = false;
    int AIIndex = 0;
    engine::Ref<engine::Transform> AnimalDoorPoint;
    engine::Ref<engine::Transform> AnimalMinPoint;
    engine::Ref<engine::Transform> AnimalMaxPoint;
    engine::LayerMask notTriggerTraffic;
    int qualityLevel = 0;
    engine::Ref<engine::Transform> spawnPivot;
    bool enteredTruck = false;
    bool enteredTruckAI = false;
    bool parkmodeChanged = false;

    // A new field must also be added to the list in the source file. One left out compiles without
    // complaint and begins at its initialiser in each copy.
    ENGINE_COPYABLE_DECLARED;
};

}  // namespace Jov
