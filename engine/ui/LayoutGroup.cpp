/*
 * Keeps the enabled groups in one list and lays them all out in a single pass when the layout
 * stamp, the object tree or the screen size differs from what the last pass saw. Setters only
 * touch the stamp, and the placing waits for the settle hook that enabling a group registers. For
 * each group the pass gathers child sizes, lets the group grow if asked, works out each child's
 * top-left corner by kind, then turns the corners into anchor offsets.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/math/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayoutStamp.h"

namespace engine {
namespace {

// The groups switched on, in the order they were.
std::vector<LayoutGroup*>& Live() {
    static std::vector<LayoutGroup*> live;
    return live;
}

// What the last pass saw; a pass with the same inputs would write nothing.
struct Seen {
    // No real screen is -1 wide, so the first comparison differs whatever the stamps hold.
    std::uint64_t layout = 0;
    std::uint64_t hierarchy = 0;
    int width = -1;
    int height = -1;
    bool operator==(const Seen&) const = default;
};
Seen seen;
bool running = false;

Seen Now() {
    return {UiLayoutStamp::Unsettled(), GameObject::HierarchyStamp(), App::ScreenWidth(), App::ScreenHeight()};
}

void SettleAll() {
    // Laying out reads rects, which can ask for a settle again; `running` ends that nested call at
    // once.
    if (running || Live().empty() || seen == Now()) return;
    running = true;
    // A copy: a pass touches no group, but a rect read from inside one must not see the list move.
    const std::vector<LayoutGroup*> groups = Live();
    for (LayoutGroup* group : groups) group->LayOut();
    running = false;
    // Taken after the pass, so changes the groups themselves made count as seen and don't start
    // another pass.
    seen = Now();
}

// The share (0..1) of the free space that goes before the block: x from the left, y from the top.
Vector2 Lead(LayoutGroup::Alignment alignment) {
    // Relies on the enum running row by row, three to a row: LowerCenter is 7, giving x = 0.5 * 1
    // and y = 0.5 * 2, so (0.5, 1).
    const int index = static_cast<int>(alignment);
    return {0.5f * static_cast<float>(index % 3), 0.5f * static_cast<float>(index / 3)};
}

struct Child {
    RectTransform* rect;
    Vector2 size;
};

}  // namespace

// The list holds raw pointers, so a group must leave it before it dies; erasing one already gone
// does nothing.
LayoutGroup::~LayoutGroup() { std::erase(Live(), this); }

void LayoutGroup::OnEnabled() {
    UiLayoutStamp::SetSettle(&SettleAll);
    Live().push_back(this);
    Changed();
}

// The children keep the offsets they were last given.
void LayoutGroup::OnDisabled() { std::erase(Live(), this); }

void LayoutGroup::Changed() { UiLayoutStamp::Touch(); }

void LayoutGroup::setKind(Kind kind) {
    if (kind_ == kind) return;
    kind_ = kind;
    Changed();
}
void LayoutGroup::setPadding(Padding padding) {
    if (padding_ == padding) return;
    padding_ = padding;
    Changed();
}
void LayoutGroup::setSpacing(Vector2 spacing) {
    if (spacing_ == spacing) return;
    spacing_ = spacing;
    Changed();
}
void LayoutGroup::setChildAlignment(Alignment alignment) {
    if (alignment_ == alignment) return;
    alignment_ = alignment;
    Changed();
}
void LayoutGroup::setCellSize(Vector2 size) {
    if (cellSize_ == size) return;
    cellSize_ = size;
    Changed();
}
void LayoutGroup::setColumns(int columns) {
    // Clamped before the comparison, so a negative count on an automatic grid changes nothing.
    columns = std::max(0, columns);
    if (columns_ == columns) return;
    columns_ = columns;
    Changed();
}

void LayoutGroup::setGrowsToFit(bool grows) {
    if (growsToFit_ == grows) return;
    growsToFit_ = grows;
    Changed();
}

// Columns of a grid across a padded width.
static int GridColumns(float room, Vector2 cellSize, Vector2 spacing, int columns) {
    const Vector2 step = cellSize + spacing;
    // The last column needs no gap after it, so one spacing is added to the room: 320 wide with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3. A step of zero or less would break the
    // division and gives one column.
    const int fit = step.x > 0 ? static_cast<int>(std::floor((room + spacing.x) / step.x)) : 1;
    // A set count wins even where it overflows the width; at least 1, because callers divide by
    // the result.
    return std::max(1, columns > 0 ? columns : fit);
}

void LayoutGroup::Fit(RectTransform& own, const std::vector<Vector2>& sizes) const {
    const RectTransform* parent = gameObject().parent() ? gameObject().parent()->Get<RectTransform>() : nullptr;
    const Vector2 least = parent ? parent->rect().size() : own.rect().size();
    const auto n = static_cast<float>(sizes.size());
    Vector2 size = own.size();
    if (kind_ == Kind::Horizontal) {
        // Without children there are no gaps, and n - 1 would take one spacing away.
        float width = padding_.left + padding_.right + (n > 0 ? spacing_.x * (n - 1) : 0);
        for (const Vector2& s : sizes) width += s.x;
        size.x = std::max(least.x, width);
    } else {
        float height = padding_.top + padding_.bottom;
        if (kind_ == Kind::Vertical) {
            height += n > 0 ? spacing_.y * (n - 1) : 0;
            for (const Vector2& s : sizes) height += s.y;
        } else if (!sizes.empty()) {
            // Only the height is changed for a grid, so the width read here, and the column count
            // from it, still hold when the children are placed.
            const float room = own.rect().width - padding_.left - padding_.right;
            const int columns = GridColumns(room, cellSize_, spacing_, columns_);
            // Rounds up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows.
            const int rows = (static_cast<int>(sizes.size()) + columns - 1) / columns;
            height += static_cast<float>(rows) * (cellSize_.y + spacing_.y) - spacing_.y;
        }
        size.y = std::max(least.y, height);
    }
    // The size is on top of the anchors' spread; a fitted group is pinned at a point, so it is the size itself.
    if (size != own.size()) own.setSize(size);
}

void LayoutGroup::LayOut() {
    if (!isActiveAndEnabled()) return;
    RectTransform* own = gameObject().Get<RectTransform>();
    if (!own) return;
    std::vector<Child> children;
    for (const auto& object : gameObject().children()) {
        if (!object->activeInHierarchy()) continue;
        RectTransform* rect = object->Get<RectTransform>();
        if (rect && rect->enabled()) children.push_back({rect, rect->rect().size()});
    }
    // Must come before `area` is read, so the children are placed in the grown rect. It also runs
    // with no children, when padding and the parent's size alone decide.
    if (growsToFit_) {
        std::vector<Vector2> sizes;
        sizes.reserve(children.size());
        for (const Child& c : children) sizes.push_back(c.size);
        Fit(*own, sizes);
    }
    if (children.empty()) return;

    // In the group's own units with the pivot at the origin, y up; `left` and `top` are the padded area's edges.
    const Rect area = own->rect();
    const float left = area.xMin() + padding_.left;
    const float top = area.yMax() - padding_.top;
    const Vector2 room{area.width - padding_.left - padding_.right, area.height - padding_.top - padding_.bottom};
    const Vector2 lead = Lead(alignment_);
    const auto n = static_cast<float>(children.size());

    // Each child's top-left corner.
    std::vector<Vector2> corners;
    corners.reserve(children.size());
    if (kind_ == Kind::Vertical) {
        float height = spacing_.y * (n - 1);
        for (const Child& c : children) height += c.size.y;
        // The free space is negative when the children overflow: upper alignment then spills past
        // the bottom, middle alignment spills equally at both ends.
        float y = top - (room.y - height) * lead.y;
        for (const Child& c : children) {
            corners.push_back({left + (room.x - c.size.x) * lead.x, y});
            y -= c.size.y + spacing_.y;
        }
    } else if (kind_ == Kind::Horizontal) {
        float width = spacing_.x * (n - 1);
        for (const Child& c : children) width += c.size.x;
        float x = left + (room.x - width) * lead.x;
        for (const Child& c : children) {
            corners.push_back({x, top - (room.y - c.size.y) * lead.y});
            x += c.size.x + spacing_.x;
        }
    } else {
        const Vector2 step = cellSize_ + spacing_;
        const int columns = GridColumns(room.x, cellSize_, spacing_, columns_);
        const int count = static_cast<int>(children.size());
        // A grid with fewer children than columns is aligned by the cells it fills, not by a full
        // row.
        const int used = std::min(columns, count);
        const int rows = (count + columns - 1) / columns;
        const Vector2 block{static_cast<float>(used) * step.x - spacing_.x,
                            static_cast<float>(rows) * step.y - spacing_.y};
        const float x0 = left + (room.x - block.x) * lead.x;
        const float y0 = top - (room.y - block.y) * lead.y;
        for (int i = 0; i < count; ++i) {
            const Vector2 size = children[static_cast<std::size_t>(i)].size;
            // With 3 columns, child 4 lands in column 1 of row 1. A short last row starts at the
            // same left edge as the others.
            const Vector2 cell{x0 + static_cast<float>(i % columns) * step.x,
                               y0 - static_cast<float>(i / columns) * step.y};
            corners.push_back({cell.x + (cellSize_.x - size.x) * 0.5f, cell.y - (cellSize_.y - size.y) * 0.5f});
        }
    }

    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform& rect = *children[i].rect;
        const Vector2 size = children[i].size;
        // Where the child's pivot must stand, less where its anchors alone put it (as RectTransform places it).
        const Vector2 pivotAt{corners[i].x + rect.pivot().x * size.x, corners[i].y - size.y + rect.pivot().y * size.y};
        const Vector2 anchorPoint = rect.anchorMin() + (rect.anchorMax() - rect.anchorMin()) * rect.pivot();
        const Vector2 offset = pivotAt - (area.min() + anchorPoint * area.size());
        // An unchanged child is not written, so a pass that moves nothing causes no further layout
        // work.
        if (rect.anchorOffset() != offset) rect.setAnchorOffset(offset);
    }
}

}  // namespace engine
