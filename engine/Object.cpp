/*
 * Gives an object its optional name and the life token that references check.
 */
#include "engine/Object.h"

#include <atomic>

#include "engine/detail/BlockPool.h"

namespace engine {
Object::Object(std::string name) : life_(std::allocate_shared<LifeToken>(detail::PoolAllocator<LifeToken>())) {
    setName(std::move(name));
}

void Object::setName(std::string name) {
    if (name.empty())
        name_.reset();
    else if (name_)
        *name_ = std::move(name);
    else
        name_ = std::make_unique<std::string>(std::move(name));
}

const std::string& Object::EmptyName() {
    static const std::string empty;
    return empty;
}

// The token is flagged, not freed: holders of the shared pointer still read it afterwards.
Object::~Object() { life_->alive = false; }

}  // namespace engine
