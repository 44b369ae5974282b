#pragma once

namespace TorvenNet::Client::Component {

// The phase in which a replication component works.
enum class UpdateType { EveryFrame = 0, PhysicsStep = 1, AfterFrame = 2 };

}  // namespace TorvenNet::Client::Component
