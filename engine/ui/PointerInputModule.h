#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

#include <map>
#include <vector>

namespace engine {

class EventSystem;

// Turns the frame's mouse or touches into pointer events for the event system: what is under
// each pointer, enter and exit, down, up and click, drags and drops, scrolling. Touches take
// precedence: while a finger is down the mouse is not processed.
class PointerInputModule {
public:
    void Process(EventSystem& system);
    // Sends exit events to everything hovered and forgets every pointer.
    void ReleaseAll();
    bool IsPointerOverGameObject(int pointerId) const;
    const PointerEventData* pointerData(int pointerId) const;

private:
    PointerEventData& Data(EventSystem& system, int pointerId, bool& created);
    bool ProcessTouches(EventSystem& system);
    void ProcessMouse(EventSystem& system);
    void ProcessPress(EventSystem& system, PointerEventData& data, bool pressed, bool released, bool touch);
    void Press(EventSystem& system, PointerEventData& data, GameObject* target, bool touch);
    void Release(PointerEventData& data, GameObject* target, bool touch);
    void ProcessDrag(EventSystem& system, PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
    void Raycast(EventSystem& system, PointerEventData& data);

    std::map<int, PointerEventData> m_pointers;
    std::vector<RaycastResult> m_results;
};

} // namespace engine
