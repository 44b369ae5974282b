#include "truck/TrailerTruck.h"

#include "engine/physics/PhysicsMaterial.h"
#include "engine/rendering/LensFlare.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Projector.h"
#include "gameplay/EventProperties.h"

namespace Jov {

// The hitch state (connected truck, the once-only and entered flags) is the live trailer's own: a copy
// starts unhitched, as a freshly spawned trailer does.
ENGINE_COPYABLE_DEFINE(TrailerTruck, engine::Component, wheelsPositions, wheels, wheelsRes, rims, wheelValue,
                       rimsValue, BigBang, wheelSpacingSize, m_TempTPSDistance, m_TempTPSHeight,
                       m_ExtraTPSDistance, m_ExtraTPSHeight, backLensPivotLeft, backLensPivotRight,
                       brakeNightLightProjector, nightOrangeLights, brakeLightProjector, reverseLightProjectors,
                       leftSignalLightProjector, rightSignalLightProjector, brakeLight, reverseLight, signalLight,
                       trailerBodyRenderer, parentLightHigh, brakeLightHigh, reverseLightHigh, signalLeftLightHigh,
                       signalRightLightHigh, staticLightsHigh, trailerBrakeLightMat, trailerReverseLightMat,
                       trailerLeftSignalLightMat, trailerRightSignalLightMat, trailerStaticLightMat,
                       physicsMaterialTire, connectedArea, difficulty, eventProperties, Distance, _spawnTransform,
                       arrowForTutorial, AI, AIIndex, AnimalDoorPoint, AnimalMinPoint, AnimalMaxPoint,
                       notTriggerTraffic, qualityLevel, spawnPivot);

}  // namespace Jov
