#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {

class GameObject;

// A loaded scene: a named set of root objects. Scenes are built from registered builder functions (see
// Scenes); while a builder runs the scene is not live, so creation and enable calls wait until the whole
// tree exists and its references are wired.
class Scene final : public Object {
public:
    ~Scene() override;

    int index() const { return index_; }
    bool isLoaded() const { return live_; }
    bool isPersistent() const { return persistent_; }

    GameObject* CreateRoot(std::string name);
    std::vector<GameObject*> RootObjects() const;
    std::size_t RootCount() const { return roots_.size(); }

private:
    friend class World;
    friend class GameObject;
    Scene(std::string name, int index, bool persistent);
    void MarkUnloaded() { MarkDestroyed(); }

    int index_;
    bool persistent_;
    bool live_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
