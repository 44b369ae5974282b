#pragma once

namespace engine {
class GameObject;
class ScrollView;
}  // namespace engine

namespace content::play::list_scroll {

// Frames a scrolling drag of the runner's finger takes, down to up.
constexpr int kDragFrames = 8;

// The scroll view whose content holds the object; none when it lies in no scrolling list.
engine::ScrollView* ListAround(const engine::GameObject& object);

// Whether a finger can reach the object's middle: inside its list's window, or in no list at all.
bool Shows(const engine::GameObject& object);

// Puts a finger down on a row of the object's list that shows and drags the list towards the object, by at most
// most of the window's span; the drag runs over the next kDragFrames frames. False when there is nothing to
// drag: no list, the object showing, no row of the list under the window to put the finger on, or the list at
// its end that way.
bool DragTowards(const engine::GameObject& object);

// The finger held still before it lifted: the list stays where the drag left it rather than gliding on.
void Hold(const engine::GameObject& object);

}  // namespace content::play::list_scroll
