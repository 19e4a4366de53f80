// Implemented by the components that place UI objects (canvas scaling, grid layout). The engine runs
// them at the end of every frame and before building a draw list.
#pragma once

namespace ryn {

class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void ApplyLayout() = 0;
};

}  // namespace ryn
