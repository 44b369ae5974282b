#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace engine {

class RectTransform;

// Places the active children of its object's rect one after another, so the rows a list screen makes from one
// template each stand on their own spot: top to bottom (vertical), left to right (horizontal), or in cells of
// `cellSize` filling each row left to right before the next row down (grid).
//
// - padding: kept free inside the group's rect on each side.
// - spacing: between neighbours; x between columns, y between rows (a vertical group reads y, a horizontal x).
// - childAlignment: where the children as one block sit inside the padded area when they do not fill it; in a
//   vertical group also where each child sits across it, in a horizontal group likewise.
// - cellSize, columns (grid): the size of a cell, and how many cells a row holds (0: as many as fit the width,
//   at least one). A child sits centred in its cell at its own size.
//
// Only the children's anchorOffset is written, and only when it changes; their anchors, pivots and sizes are
// theirs. A group that grows to fit (the content of a scroll view) also writes its own size along its flow:
// down for vertical and grid, across for horizontal, as much as its children and padding take, and never less
// than its parent's rectangle, so a short list lies in it as it would in a group of the parent's size. Children that are inactive or have no enabled RectTransform are skipped and take no place. The pass
// is deterministic (tree order) and runs when a rect is next read after anything UI-related changed (see
// UiLayoutStamp): a child added, removed, switched on or off, reordered or resized moves the others at once,
// and the event system's hit targets follow.
class LayoutGroup final : public Component {
public:
    enum class Kind { Vertical, Horizontal, Grid };
    enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                           LowerCenter, LowerRight };
    struct Padding {
        float left = 0;
        float right = 0;
        float top = 0;
        float bottom = 0;
        bool operator==(const Padding&) const = default;
    };

    LayoutGroup() = default;
    ~LayoutGroup() override;

    Kind kind() const { return kind_; }
    void setKind(Kind kind);
    Padding padding() const { return padding_; }
    void setPadding(Padding padding);
    Vector2 spacing() const { return spacing_; }
    void setSpacing(Vector2 spacing);
    Alignment childAlignment() const { return alignment_; }
    void setChildAlignment(Alignment alignment);
    Vector2 cellSize() const { return cellSize_; }
    void setCellSize(Vector2 size);
    int columns() const { return columns_; }
    void setColumns(int columns);

    bool growsToFit() const { return growsToFit_; }
    void setGrowsToFit(bool grows);

    // Places the children now, whatever the stamps say.
    void LayOut();

    void OnEnabled() override;
    void OnDisabled() override;

    ENGINE_COPYABLE(Component, kind_, padding_, spacing_, alignment_, cellSize_, columns_, growsToFit_);

private:
    void Changed();
    // Gives the group's own rect the size its children take along the flow (growing to fit only).
    void Fit(RectTransform& own, const std::vector<Vector2>& sizes) const;

    Kind kind_ = Kind::Vertical;
    Padding padding_;
    Vector2 spacing_;
    Alignment alignment_ = Alignment::UpperLeft;
    Vector2 cellSize_{100, 100};
    int columns_ = 0;
    bool growsToFit_ = false;
};

}  // namespace engine
