#pragma once

namespace engine {

// The limbs the inverse-kinematics pass can pose.
enum class IkGoal { LeftHand, RightHand, LeftFoot, RightFoot };

}  // namespace engine
