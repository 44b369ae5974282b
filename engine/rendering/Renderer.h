#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Material.h"

namespace engine {

class Mesh;

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

// What every renderer has: material slots in order, shadow switches and the box it covers in world space.
// A slot holds a shared material until the renderer's own material of that slot is first read: that read
// copies the shared one as "<name> (Instance)" for this renderer alone and puts the copy in the slot, so
// later writes to the shared material no longer show here, while every renderer still sharing it sees them.
class Renderer : public Component {
public:
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;

    std::size_t MaterialCount() const { return slots_.size(); }
    // None for a slot past the last.
    Material* SharedMaterial(std::size_t slot = 0) const;
    std::vector<Material*> SharedMaterials() const;
    // Slot 0; a renderer without slots gets one.
    void SetSharedMaterial(Material* material);
    void SetSharedMaterials(const std::vector<Material*>& materials);

    // This renderer's own copy of the slot's material, made on the first read. None for a slot past the last or
    // an empty slot.
    Material* OwnMaterial(std::size_t slot = 0);
    std::vector<Material*> OwnMaterials();

    // One material shared by every slot of every renderer in the tree (inactive objects included).
    static void ShareBelow(GameObject& root, Material* material);

    // The world-space box around what this renderer shows: its content's box carried through the transform.
    // A copy shares the shared materials; a material this renderer made its own is copied again, under the same
    // name, as the copy's own, so the two never write to one material and neither loses it with the other.
    Component* AddCopyTo(GameObject& target) const override;
    void CopyFieldsTo(Component& copy, const CopyMap& map) const override;

    // The axis-aligned box the renderer covers in world space.
    Bounds bounds() const;

protected:
    // The mesh whose box the bounds come from; none gives an empty box at the object's position.
    virtual const Mesh* BoundsMesh() const { return nullptr; }

private:
    void WorldBox(Vector3& center, Vector3& extents) const;

    std::vector<Ref<Material>> slots_;
    // The copies this renderer made, by slot; a slot points at its copy until the shared material is replaced.
    std::vector<std::unique_ptr<Material>> own_;
};

}  // namespace engine
