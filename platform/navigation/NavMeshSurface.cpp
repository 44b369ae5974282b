/*
 * Keeps one piece of navigation data and tells the navigation system when it appears, goes or
 * changes.
 */
#include "platform/navigation/NavMeshSurface.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "platform/navigation/NavMeshSystem.h"

namespace platform::navigation {

bool NavMeshSurface::SetData(NavMeshData data) {
    const std::string fault = data.Validate();
    if (!fault.empty()) {
        engine::Log::Error("NavMeshSurface " + gameObject().name() + ": navigation data refused, " + fault);
        return false;
    }
    data_ = std::move(data);
    // A disabled surface has nothing to report: AddSurface() marks the graph for rebuilding once
    // it is enabled.
    if (isActiveAndEnabled()) NavMeshSystem::Current().SurfaceChanged();
    return true;
}

void NavMeshSurface::OnEnabled() { NavMeshSystem::Current().AddSurface(this); }
void NavMeshSurface::OnDisabled() { NavMeshSystem::Current().RemoveSurface(this); }

}  // namespace platform::navigation
