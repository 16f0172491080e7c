#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class RectTransform;

// Runs layout over a tree of interface elements: the sizes the elements want are gathered
// children first and the controllers (size fitters, then groups) set rectangles parents first,
// the horizontal axis before the vertical one, so a text's preferred height is taken at the
// width its group just gave it. Inactive objects are left out.
// Every enabled root canvas is laid out once per frame (Canvas::ForceUpdateCanvases), so a
// change that no one marked, a sibling moved say, is still laid out before the frame ends.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& layoutRoot);
    // Asks for a rebuild of the element's layout in the frame's layout step; the rebuild starts
    // at the highest parent that belongs to the same chain of layout groups.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Runs the rebuilds marked so far.
    static void RebuildPending();

private:
    static std::vector<Ref<RectTransform>>& Pending();
};

} // namespace engine
