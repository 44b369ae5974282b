#include "engine/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::uint64_t> nextObjectId{1};
}

Object::Object(std::string name)
    : name_(std::move(name)), id_(nextObjectId.fetch_add(1)), life_(std::make_shared<LifeToken>()) {}

Object::~Object() { life_->alive = false; }

}  // namespace engine
