/*
 * Manages a renderer's material slots and its world bounds. slots_ says what each slot shows and
 * own_ owns the copies made for this renderer; a slot counts as its own only while both point at
 * the same material. Bounds come from the mesh a subclass returns from BoundsMesh, carried through
 * the transform by WorldBox.
 */
#include "engine/rendering/Renderer.h"

#include <cmath>

#include "engine/CopyMap.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/rendering/Mesh.h"

namespace engine {

Material* Renderer::SharedMaterial(std::size_t slot) const {
    return slot < slots_.size() ? slots_[slot].get() : nullptr;
}

std::vector<Material*> Renderer::SharedMaterials() const {
    std::vector<Material*> materials;
    materials.reserve(slots_.size());
    // Empty slots stay in the list as null, so indices match the slots.
    for (const Ref<Material>& slot : slots_) materials.push_back(slot.get());
    return materials;
}

void Renderer::SetSharedMaterial(Material* material) {
    if (slots_.empty()) slots_.resize(1);
    slots_[0] = material;
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& materials) {
    slots_.assign(materials.begin(), materials.end());
}

Material* Renderer::OwnMaterial(std::size_t slot) {
    if (slot >= slots_.size()) return nullptr;
    Material* current = slots_[slot].get();
    if (!current) return nullptr;
    // SetSharedMaterials can lengthen slots_ without touching own_, so own_ catches up before it
    // is indexed.
    if (own_.size() < slots_.size()) own_.resize(slots_.size());
    // A slot given another material since its copy was made fails this test and gets a new copy.
    if (own_[slot].get() == current) return current;
    auto copy = std::make_unique<Material>(*current);
    copy->setName(current->name() + Material::kInstanceSuffix);
    slots_[slot] = copy.get();
    // Destroys any earlier copy held for this slot, so pointers returned for that one are no
    // longer valid.
    own_[slot] = std::move(copy);
    return own_[slot].get();
}

std::vector<Material*> Renderer::OwnMaterials() {
    std::vector<Material*> materials;
    materials.reserve(slots_.size());
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) materials.push_back(OwnMaterial(slot));
    return materials;
}

Component* Renderer::AddCopyTo(GameObject& target) const { return target.Add<Renderer>(); }

void Renderer::CopyFieldsTo(Component& copy, const CopyMap& map) const {
    Component::CopyFieldsTo(copy, map);
    // The cast relies on the copy being a Renderer, as the one AddCopyTo adds is.
    auto& to = static_cast<Renderer&>(copy);
    to.shadowCastingMode = shadowCastingMode;
    to.receiveShadows = receiveShadows;
    to.slots_ = slots_;
    to.own_.clear();
    to.own_.resize(slots_.size());
    for (std::size_t slot = 0; slot < slots_.size() && slot < own_.size(); ++slot) {
        // Only slots still showing their own copy are duplicated; a leftover copy behind a
        // replaced material is not.
        if (!own_[slot] || own_[slot].get() != slots_[slot].get()) continue;
        // Copied directly, because OwnMaterial would append the instance suffix a second time.
        to.own_[slot] = std::make_unique<Material>(*own_[slot]);
        to.slots_[slot] = to.own_[slot].get();
    }
}

void Renderer::ShareBelow(GameObject& root, Material* material) {
    for (Renderer* renderer : root.FindAllBelow<Renderer>(true)) {
        if (renderer->slots_.empty()) renderer->slots_.resize(1);
        for (Ref<Material>& slot : renderer->slots_) slot = material;
    }
}

void Renderer::WorldBox(Vector3& center, Vector3& extents) const {
    const Transform& t = transform();
    const Mesh* mesh = BoundsMesh();
    if (!mesh) {
        center = t.position();
        extents = Vector3::zero();
        return;
    }
    // The eight corners of the mesh's box in world space, and the axis-aligned box around them.
    Vector3 low{INFINITY, INFINITY, INFINITY};
    // Starting inside out makes the first corner replace both limits.
    Vector3 high{-INFINITY, -INFINITY, -INFINITY};
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 of corner pick the sign on x, y and z: corner 5, binary 101, gives +1,
        // -1, +1.
        const Vector3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
        const Vector3 world = t.TransformPoint(mesh->boundsCenter + Vector3::Scale(mesh->boundsExtents, sign));
        low = Vector3::Min(low, world);
        high = Vector3::Max(high, world);
    }
    // The box can outgrow the mesh's own: extents of 1 turned 45 degrees about y become about 1.41
    // in x and z.
    center = (low + high) * 0.5f;
    extents = (high - low) * 0.5f;
}

Bounds Renderer::bounds() const {
    Vector3 center, extents;
    WorldBox(center, extents);
    return Bounds(center, extents * 2.0f);
}

}  // namespace engine
