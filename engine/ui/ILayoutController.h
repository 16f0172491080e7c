#pragma once

namespace engine {

// A component that sets rectangles during a layout rebuild, parents before children,
// horizontal before vertical. A self controller (a size fitter) sizes its own object and runs
// before the group on the same object; a group places its children.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

class ILayoutGroup : public ILayoutController { };

class ILayoutSelfController : public ILayoutController { };

} // namespace engine
