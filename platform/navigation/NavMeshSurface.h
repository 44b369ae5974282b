#pragma once

#include "engine/CopyFields.h"
#include "engine/Component.h"
#include "platform/navigation/NavMeshData.h"

namespace platform::navigation {

// Content's navigation graph for a scene: while enabled its nodes and edges are part of the run's navigation
// mesh, so a scene's graph comes and goes with the scene.
class NavMeshSurface : public engine::Component {
public:
    const NavMeshData& data() const { return data_; }
    // Takes the data when it is sound; otherwise logs the fault and keeps what the surface had.
    bool SetData(NavMeshData data);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    NavMeshData data_;

public:
    ENGINE_COPYABLE(engine::Component, data_);
};

}  // namespace platform::navigation
