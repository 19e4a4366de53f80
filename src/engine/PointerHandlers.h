// The pointer handler interfaces a component implements to receive events from the event system.
// An event goes to the nearest object, from the hit object up through its parents, with a
// component implementing the interface. These are mix-ins: derive from Component and from these.
#pragma once

#include "engine/PointerEventData.h"

namespace ryn {

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};

// Sent to the object that received the press, wherever the pointer is lifted.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};

// Sent when the pointer goes down and up over the same handler without a drag taking over.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};

// Sent at the press to the object that would receive a drag (a scroll view stops its glide here).
class InitializePotentialDragHandler {
public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& event) = 0;
};

class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};

// Every move once the pointer has travelled past the drag threshold.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};

}  // namespace ryn
