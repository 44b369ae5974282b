/*
 * Each call appends one Operation to a single list, so call order is the recorded order.
 */
#include "engine/rendering/CommandBuffer.h"

namespace engine {

void CommandBuffer::GetTemporaryTarget(std::string target, int width, int height, int depthBits, FilterMode filter,
                                       RenderTextureFormat format) {
    operations_.push_back(
        {Kind::GetTemporaryTarget, std::move(target), {}, width, height, depthBits, {}, filter, format});
}

void CommandBuffer::Blit(std::string source, std::string destination, Material* material) {
    // Fields are filled by position: the destination goes first, into target, then the source; the
    // zeros stand in for the unused size and depth.
    operations_.push_back(
        {Kind::Blit, std::move(destination), std::move(source), 0, 0, 0, Ref<Material>(material), {}, {}});
}

void CommandBuffer::ReleaseTemporaryTarget(std::string target) {
    operations_.push_back({Kind::ReleaseTemporaryTarget, std::move(target), {}, 0, 0, 0, {}, {}, {}});
}

}  // namespace engine
