/*
 * Drives interface input from one current event system, chosen as the front of a shared registry
 * that OnEnable and OnDisable maintain. The input update calls Process, which serves the selected
 * object first, then the pointers, then the keyboard. RaycastAll gathers hits from the enabled
 * raycasters and sorts them for picking. Handlers may destroy the event system, so Process checks
 * that it is still alive between these steps.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace engine {
namespace {

std::vector<EventSystem*>& Registry()
{
    static std::vector<EventSystem*> systems;
    return systems;
}

// Where a hit stands in drawing order, for sorting topmost first.
std::tuple<int, int, int> DrawKey(const RaycastResult& result)
{
    // Keys compare from left to right, so (1, 0, 2) is in front of (0, 5, 9). The middle part is
    // the sibling index of the topmost transform above the root canvas, and stays 0 when the
    // module or its canvas is gone.
    int root = 0;
    if (const GraphicRaycaster* module = result.module.get()) {
        if (const Canvas* canvas = module->gameObject().GetComponent<Canvas>())
            root = canvas->rootCanvas().transform().root().GetSiblingIndex();
    }
    return { result.sortingOrder, root, result.depth };
}

} // namespace

EventSystem::EventSystem() = default;

EventSystem::~EventSystem()
{
    std::erase(Registry(), this);
}

EventSystem* EventSystem::current()
{
    const auto& systems = Registry();
    return systems.empty() ? nullptr : systems.front();
}

void EventSystem::Start()
{
    // A selection made before Start is kept.
    if (m_firstSelected && !currentSelectedGameObject())
        SetSelectedGameObject(m_firstSelected.get());
}

void EventSystem::OnEnable()
{
    // Joining at the back means a system that is disabled and enabled again waits behind the
    // others.
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end())
        Registry().push_back(this);
    if (!m_state->inputUpdated.Subscribed()) {
        // The callback holds a Ref, not a bare this, so a call after destruction does nothing.
        Ref<EventSystem> self(this);
        m_state->inputUpdated = Input::StateUpdated().Add([self] {
            if (self)
                self->Process();
        });
    }
}

void EventSystem::OnDisable()
{
    // Input is cut off first, so no new frame can start during the teardown. The registry entry
    // goes last, so the handlers told of the deselection can still find this system there.
    m_state->inputUpdated.Reset();
    m_state->pointers.ReleaseAll();
    if (currentSelectedGameObject())
        SetSelectedGameObject(nullptr);
    std::erase(Registry(), this);
}

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData* pointer)
{
    if (selected == currentSelectedGameObject())
        return;
    if (m_state->selecting) {
        Debug::LogError("EventSystem: a selection was asked for while the previous one was being sent; it is ignored");
        return;
    }
    // Blocks nested calls from OnDeselect and OnSelect. Execute catches what handlers throw, so
    // the flag is still cleared at the end.
    m_state->selecting = true;
    BaseEventData own(this);
    BaseEventData& data = pointer ? *pointer : own;
    Ref<GameObject> previous = m_state->selected;
    // The old object still counts as selected while it receives OnDeselect; the new one is stored
    // before its OnSelect.
    ExecuteEvents::Execute(previous.get(), data, &IDeselectHandler::OnDeselect);
    m_state->selected = Ref<GameObject>(selected);
    ExecuteEvents::Execute(m_state->selected.get(), data, &ISelectHandler::OnSelect);
    m_state->selecting = false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const
{
    return m_state->pointers.IsPointerOverGameObject(pointerId);
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const
{
    results.clear();
    // A copy of the list, so a raycaster enabled or disabled meanwhile cannot upset the loop.
    const auto raycasters = GraphicRaycaster::enabledRaycasters();
    for (const GraphicRaycaster* raycaster : raycasters)
        raycaster->Raycast(eventData, results);
    std::vector<std::tuple<int, int, int>> keys;
    keys.reserve(results.size());
    for (const RaycastResult& result : results)
        keys.push_back(DrawKey(result));
    // Sorts indices so that each key is computed once; hits with equal keys keep the order in
    // which they were found.
    std::vector<size_t> order(results.size());
    std::iota(order.begin(), order.end(), size_t { 0 });
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a] > keys[b]; });
    std::vector<RaycastResult> sorted;
    sorted.reserve(results.size());
    for (size_t i : order)
        sorted.push_back(std::move(results[i]));
    results = std::move(sorted);
}

void EventSystem::Process()
{
    if (current() != this || !isActiveAndEnabled())
        return;
    Ref<EventSystem> self(this);
    // Pointers are hit against this frame's screen, before the layout step catches up.
    Canvas::FitRootsToScreen();
    BaseEventData update(this);
    ExecuteEvents::Execute(currentSelectedGameObject(), update, &IUpdateSelectedHandler::OnUpdateSelected);
    // The update handler may have destroyed this system, and m_state with it.
    if (!self)
        return;
    m_state->pointers.Process(*this);
    if (self)
        SendKeyboardEvents(update.used());
}

void EventSystem::SendKeyboardEvents(bool updateUsed)
{
    if (!m_sendNavigationEvents || updateUsed || !currentSelectedGameObject())
        return;
    // Both events can be sent in one frame. The selection is read again for Cancel because
    // OnSubmit may have changed it.
    BaseEventData data(this);
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter))
        ExecuteEvents::Execute(currentSelectedGameObject(), data, &ISubmitHandler::OnSubmit);
    if (Input::GetKeyDown(KeyCode::Escape))
        ExecuteEvents::Execute(currentSelectedGameObject(), data, &ICancelHandler::OnCancel);
}

} // namespace engine
