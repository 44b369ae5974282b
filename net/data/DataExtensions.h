#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "net/data/types/Quaternion.h"
#include "net/data/types/TransformData.h"
#include "net/data/types/Vector3.h"

namespace engine {
class Transform;
enum class Space;
}  // namespace engine

namespace TorvenNet::Data {

// Between the wire's vectors and rotations and the engine's.
class DataExtensions {
public:
    // Inline, as every received state is converted.
    static engine::Vector3 ToUVector3(DataTypes::Vector3 vector) { return {vector.X, vector.Y, vector.Z}; }
    static DataTypes::Vector3 ToSVector3(engine::Vector3 vector);
    static engine::Quaternion ToUQuaternion(DataTypes::Quaternion rotation) {
        return {rotation.X, rotation.Y, rotation.Z, rotation.W};
    }
    // Through the wire rotation's constructor: an engine rotation whose x, y and z are 0 becomes (0, 0, 0, 1).
    static DataTypes::Quaternion ToSQuaternion(engine::Quaternion rotation);

    // The transform's world position and rotation, with the given time.
    static DataTypes::TransformData ToTransformData(const engine::Transform& transform, std::int64_t serverTime);
    // Its local position and rotation for Space::Self, the world ones otherwise.
    static DataTypes::TransformData ToTransformData(const engine::Transform& transform, engine::Space space,
                                                    std::int64_t serverTime);
};

}  // namespace TorvenNet::Data
