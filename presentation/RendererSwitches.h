#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/math/Color.h"

namespace Jov {

// Sets shadow casting and receiving on the mesh renderers of its object and below: when created, or when it
// starts with useStart, or only when called with callManually.
class MeshShadowEditor : public engine::Component {
public:
    int i = 0;
    bool editCastingShadows = false;
    bool editReceivingShadows = false;
    bool castShadows = false;
    bool receiveShadows = false;
    bool useStart = false;
    bool callManually = false;

    void EditRenderers();

    void OnCreated() override;
    void OnStarted() override;

    ENGINE_COPYABLE(engine::Component, editCastingShadows, editReceivingShadows, castShadows, receiveShadows,
                    useStart, callManually);
};

// Hides every mesh shown on its object and below as soon as it is made (a collider-only copy of a model).
class DisableMeshRendererInChildren : public engine::Component {
public:
    void OnCreated() override;

    ENGINE_COPYABLE(engine::Component);
};

// Makes the virtual camera on its object the camera manager's camera for the walking driver.
class AvatarCameraSetter : public engine::Component {
public:
    void OnStarted() override;

    ENGINE_COPYABLE(engine::Component);
};

// Marks a cab camera point for the scene's editor; nothing at run time.
class InsideCamGizmos : public engine::Component {
public:
    engine::Color _color = engine::Color::blue();

    ENGINE_COPYABLE(engine::Component, _color);
};

// Part of a screen's layout with no behaviour of its own.
class RaycastPaddingHelper : public engine::Component {
public:
    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
