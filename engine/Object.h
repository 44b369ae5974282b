#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Shared between an engine object and every reference to it; it outlives the object, so a reference can
// always ask whether its target is still there.
struct LifeToken {
    bool alive = true;
};

// Base of everything the engine owns and game code refers to: objects, components and assets. An object
// is destroyed by the engine (at the end of a frame, or when its asset is unloaded); from then on every
// Ref to it reads as empty.
class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_ ? *name_ : EmptyName(); }
    void setName(std::string name);
    bool IsDestroyed() const { return !life_->alive; }
    const std::shared_ptr<LifeToken>& Life() const { return life_; }

protected:
    explicit Object(std::string name = {});
    // From here on references read as empty; the memory may live a little longer.
    void MarkDestroyed() { life_->alive = false; }

private:
    static const std::string& EmptyName();

    // Kept small: components are walked every frame, and most of them have no name of their own.
    std::unique_ptr<std::string> name_;
    std::shared_ptr<LifeToken> life_;
};

}  // namespace engine
