/*
 * Builds a root canvas with one image panel below it and hands that panel to the manager
 * component, which is added last, when the panel exists.
 */
#include "content/scenes/CanvasBlock.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/CanvasBlockManager.h"

namespace content {

void BuildCanvasBlock(engine::Scene& scene) {
    engine::GameObject* root = scene.CreateRoot("CanvasBlock");
    root->Add<engine::Canvas>()->setSortOrder(kCanvasBlockSortOrder);
    root->Add<engine::RectTransform>();
    engine::GameObject* panel = engine::GameObject::Create("BlockPanel", root);
    auto* rect = panel->Add<engine::RectTransform>();
    // Anchors at opposite corners with no extra size keep the panel exactly as large as its
    // parent.
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({1, 1});
    rect->setSize({0, 0});
    panel->Add<engine::Image>();
    root->Add<Jov::CanvasBlockManager>()->_blockPanel = panel;
}

}  // namespace content
