#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/rendering/Material.h"
#include "engine/resources/RenderTexture.h"

namespace engine {

// A list of drawing operations a camera runs at a point of its frame. Nothing is drawn: the operations are
// recorded in order and the camera counts each time it ran them. Targets are named; kCameraTarget is the
// camera's own target.
class CommandBuffer : public Object {
public:
    static constexpr const char* kCameraTarget = "CameraTarget";

    enum class Kind { GetTemporaryTarget, Blit, ReleaseTemporaryTarget };

    struct Operation {
        Kind kind;
        std::string target;          // the temporary target, or the blit's destination
        std::string source;          // a blit's source
        int width = 0;               // a temporary target's size and depth bits
        int height = 0;
        int depthBits = 0;
        Ref<Material> material;      // a blit's material; none copies as it is
        FilterMode filter = FilterMode::Point;                     // a temporary target's sampling
        RenderTextureFormat format = RenderTextureFormat::Default;  // and its pixel format
    };

    explicit CommandBuffer(std::string name = {}) : Object(std::move(name)) {}

    void GetTemporaryTarget(std::string target, int width, int height, int depthBits = 0,
                            FilterMode filter = FilterMode::Point,
                            RenderTextureFormat format = RenderTextureFormat::Default);
    void Blit(std::string source, std::string destination, Material* material = nullptr);
    void ReleaseTemporaryTarget(std::string target);
    void Clear() { operations_.clear(); }

    const std::vector<Operation>& operations() const { return operations_; }
    int ExecutionCount() const { return executions_; }
    void Executed() { ++executions_; }

private:
    std::vector<Operation> operations_;
    int executions_ = 0;
};

}  // namespace engine
