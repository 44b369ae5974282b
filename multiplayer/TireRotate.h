#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "net/client/component/NetworkTransform.h"

namespace TorvenNet_::Components {

// Spins a remote truck's wheel models from the motion its states show: each applied state renews the motion
// estimate (along the world x axis), and every frame the right wheels turn forward by it and the left ones
// back, while the estimate dies away at 3 x the frame time so that the wheels stop when the states do.
class TireRotate : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> RightWheels;
    std::vector<engine::Ref<engine::Transform>> LeftWheels;
    engine::Vector3 Velocity;

    // Listens to the truck's transform component and switches the wheels' brake calipers off, so that they do
    // not turn with the wheels.
    void Init(const std::vector<engine::Transform*>& right, const std::vector<engine::Transform*>& left,
              TorvenNet::Client::Component::NetworkTransform* networkTransform);
    void OnDataApplied(TorvenNet::Data::DataTypes::TransformData prev, TorvenNet::Data::DataTypes::TransformData next);

    void OnFrame() override;
    void OnDestroyed() override;

    ENGINE_COPYABLE(engine::Component);

private:
    engine::Ref<TorvenNet::Client::Component::NetworkTransform> _networkTransform;
};

}  // namespace TorvenNet_::Components
