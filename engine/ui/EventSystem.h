#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerInputModule.h"
#include "engine/ui/RaycastResult.h"
#include "engine/core/Transient.h"

#include <vector>

namespace engine {

class BaseEventData;
class PointerEventData;

// Routes input to the interface. Each frame, right after the input state is read and before
// any Update, the current event system sends the selected object its update event, processes
// the pointers (see PointerInputModule), then sends Submit (Return, keypad Enter) or Cancel
// (Escape) to the selected object unless the update event was used. The current one is the
// first enabled; the others wait.
class EventSystem : public Behaviour {
public:
    EventSystem();
    ~EventSystem() override;

    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return m_state->selected.get(); }
    // Deselects the old object and selects the new one (null: none). A call made while a
    // selection is being sent is refused with a logged error.
    void SetSelectedGameObject(GameObject* selected, BaseEventData* pointer = nullptr);
    bool alreadySelecting() const { return m_state->selecting; }
    GameObject* firstSelectedGameObject() const { return m_firstSelected.get(); }
    void SetFirstSelectedGameObject(GameObject* object) { m_firstSelected = Ref<GameObject>(object); }

    int pixelDragThreshold() const { return m_pixelDragThreshold; }
    void SetPixelDragThreshold(int pixels) { m_pixelDragThreshold = pixels < 0 ? 0 : pixels; }
    bool sendNavigationEvents() const { return m_sendNavigationEvents; }
    void SetSendNavigationEvents(bool value) { m_sendNavigationEvents = value; }

    // Whether the pointer (-1: the mouse; 0 and up: a finger) is over an interface graphic
    // that takes pointers, as of this frame's processing.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // Every graphic under the event's position, topmost first: higher canvas sorting order
    // first, then later root canvases, then later in draw order. Clears `results` first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

    // One frame of processing; the input step calls it.
    void Process();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct State {
        Ref<GameObject> selected;
        bool selecting = false;
        Subscription inputUpdated;
        PointerInputModule pointers;
    };
    void SendKeyboardEvents(bool updateUsed);

    Ref<GameObject> m_firstSelected;
    int m_pixelDragThreshold = 10;
    bool m_sendNavigationEvents = true;
    Transient<State> m_state;
};

} // namespace engine
