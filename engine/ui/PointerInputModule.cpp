/*
 * Turns input state into calls on event handler interfaces, keeping one record per pointer id from
 * frame to frame. For each pointer the record is fetched, its position and delta updated and the
 * hit found; then press and release, hover changes and dragging follow in that order. A press
 * fills in the fields that the later drag and release steps read. Handlers may destroy objects
 * during these steps, so objects needed after a call are held as Ref and tested again.
 */
#include "engine/ui/PointerInputModule.h"

#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/ExecuteEvents.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kMouseLeft = -1;
constexpr int kMouseRight = -2;
constexpr int kMouseMiddle = -3;
// Two presses of the same object closer than this make a double click.
constexpr float kMultiClickSeconds = 0.3f;

// Squared lengths are compared, and reaching the threshold is enough: with a threshold of 10, a
// move of (6, 8) gives 100 >= 100 and starts the drag. Without the threshold the first movement
// does.
bool ShouldStartDrag(const PointerEventData& data, int threshold)
{
    if (!data.useDragThreshold)
        return true;
    const float limit = static_cast<float>(threshold);
    return (data.pressPosition - data.position).sqrMagnitude() >= limit * limit;
}

// The nearest object that is `a` or above it and also `b` or above `b`.
GameObject* FindCommonRoot(GameObject* a, GameObject* b)
{
    if (!a || !b)
        return nullptr;
    // Searching all of the right chain for each step up the left one makes the first match the
    // lowest shared ancestor.
    for (Transform* left = &a->transform(); left; left = left->parent()) {
        for (Transform* right = &b->transform(); right; right = right->parent()) {
            if (left == right)
                return &left->gameObject();
        }
    }
    return nullptr;
}

} // namespace

// The returned reference stays valid while other pointers are added, because std::map does not
// move its elements; ProcessMouse holds three at once.
PointerEventData& PointerInputModule::Data(EventSystem& system, int pointerId, bool& created)
{
    auto found = m_pointers.find(pointerId);
    created = found == m_pointers.end();
    if (created) {
        found = m_pointers.emplace(pointerId, PointerEventData(&system)).first;
        found->second.pointerId = pointerId;
    }
    found->second.Reset();
    return found->second;
}

// The result is valid until the record is erased, which happens when a finger lifts or in
// ReleaseAll.
const PointerEventData* PointerInputModule::pointerData(int pointerId) const
{
    auto found = m_pointers.find(pointerId);
    return found == m_pointers.end() ? nullptr : &found->second;
}

bool PointerInputModule::IsPointerOverGameObject(int pointerId) const
{
    const PointerEventData* data = pointerData(pointerId);
    return data && data->pointerEnter;
}

void PointerInputModule::Raycast(EventSystem& system, PointerEventData& data)
{
    system.RaycastAll(data, m_results);
    // With no hit a blank result is stored, so the previous frame's hit does not linger.
    data.pointerCurrentRaycast = m_results.empty() ? RaycastResult() : m_results.front();
    m_results.clear();
}

void PointerInputModule::Process(EventSystem& system)
{
    if (!ProcessTouches(system))
        ProcessMouse(system);
}

bool PointerInputModule::ProcessTouches(EventSystem& system)
{
    const std::vector<Touch> touches = Input::State().touches();
    for (const Touch& touch : touches) {
        bool created = false;
        PointerEventData& data = Data(system, touch.fingerId, created);
        const bool pressed = touch.phase == TouchPhase::Began;
        const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        // Needs the old position, so it comes before the assignment below. A new or landing finger
        // has no earlier position to measure from and reports no movement.
        data.delta = (created || pressed) ? Vector2::zero() : touch.position - data.position;
        data.position = touch.position;
        data.button = PointerEventData::InputButton::Left;
        Raycast(system, data);
        ProcessPress(system, data, pressed, released, true);
        // Release has already sent the exits and ended the drag. `data` dangles after the erase,
        // hence the continue.
        if (released) {
            m_pointers.erase(touch.fingerId);
            continue;
        }
        HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.get());
        ProcessDrag(system, data);
    }
    // A touch that ended in this frame still counts, so the mouse is left out for that frame too.
    return !touches.empty();
}

void PointerInputModule::ProcessMouse(EventSystem& system)
{
    bool created = false;
    PointerEventData& left = Data(system, kMouseLeft, created);
    const Vector2 position(Input::mousePosition());
    // `created` is overwritten by the two lookups below, so it is used here first.
    left.delta = created ? Vector2::zero() : position - left.position;
    left.position = position;
    left.scrollDelta = Input::mouseScrollDelta();
    left.button = PointerEventData::InputButton::Left;
    Raycast(system, left);

    PointerEventData& right = Data(system, kMouseRight, created);
    PointerEventData& middle = Data(system, kMouseMiddle, created);
    // The other two buttons take over the left one's position and hit, so one raycast serves all
    // three.
    for (auto [other, button] : { std::pair { &right, PointerEventData::InputButton::Right },
             std::pair { &middle, PointerEventData::InputButton::Middle } }) {
        other->position = left.position;
        other->delta = left.delta;
        other->scrollDelta = left.scrollDelta;
        other->pointerCurrentRaycast = left.pointerCurrentRaycast;
        other->pointerEnter = left.pointerEnter;
        other->button = button;
    }

    // Press zeroes the delta, so ProcessDrag does not begin a drag in the frame of the press.
    ProcessPress(system, left, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), false);
    HandlePointerExitAndEnter(left, left.pointerCurrentRaycast.gameObject.get());
    ProcessDrag(system, left);
    ProcessPress(system, right, Input::GetMouseButtonDown(1), Input::GetMouseButtonUp(1), false);
    ProcessDrag(system, right);
    ProcessPress(system, middle, Input::GetMouseButtonDown(2), Input::GetMouseButtonUp(2), false);
    ProcessDrag(system, middle);

    // Only the left record is tested: the others hold copies, and testing them would send the same
    // scroll three times.
    if (left.IsScrolling()) {
        GameObject* handler = ExecuteEvents::GetEventHandler<IScrollHandler>(left.pointerCurrentRaycast.gameObject.get());
        ExecuteEvents::Execute(handler, left, &IScrollHandler::OnScroll);
    }
}

// A press and a release in the same frame both run, press first, so a very short tap still makes a
// click.
void PointerInputModule::ProcessPress(EventSystem& system, PointerEventData& data, bool pressed, bool released, bool touch)
{
    GameObject* target = data.pointerCurrentRaycast.gameObject.get();
    if (pressed)
        Press(system, data, target, touch);
    // The hit is read from the record again because a press handler may have destroyed `target`.
    if (released)
        Release(data, data.pointerCurrentRaycast.gameObject.get(), touch);
}

void PointerInputModule::Press(EventSystem& system, PointerEventData& data, GameObject* target, bool touch)
{
    // Handlers run in between; the target may be destroyed by any of them.
    Ref<GameObject> alive(target);
    data.eligibleForClick = true;
    data.delta = Vector2::zero();
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // Pressing anything that cannot take the selection clears it.
    GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(alive.get());
    // Pressing inside the selected object keeps it selected, while pressing a different selectable
    // object clears the old selection too. Selecting the new one is not done here.
    if (selectable != system.currentSelectedGameObject())
        system.SetSelectedGameObject(nullptr, &data);

    // A finger has no hover before it lands, so its enter events are sent here, ahead of the down
    // event.
    if (touch && data.pointerEnter.get() != alive.get()) {
        HandlePointerExitAndEnter(data, alive.get());
        data.pointerEnter = alive;
    }

    GameObject* pressedObject = ExecuteEvents::ExecuteHierarchy(alive.get(), data, &IPointerDownHandler::OnPointerDown);
    // When nothing takes the down event, the click handler counts as pressed, so that Release can
    // still match it and send the click.
    if (!pressedObject)
        pressedObject = ExecuteEvents::GetEventHandler<IPointerClickHandler>(alive.get());

    const float now = Time::unscaledTime();
    // Each press is measured against the one before it. For a mouse button, presses of one object
    // at 1.0, 1.2 and 1.45 s count 1, 2, 3; one at 1.8 s, 0.35 s later, starts again at 1.
    if (pressedObject && data.lastPress.get() == pressedObject && now - data.clickTime < kMultiClickSeconds)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.pointerPress = Ref<GameObject>(pressedObject);
    data.rawPointerPress = alive;
    data.clickTime = now;

    // The drag object may differ from the pressed one, as with a button inside a scrolling list.
    data.pointerDrag = Ref<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(alive.get()));
    if (data.pointerDrag)
        ExecuteEvents::Execute(data.pointerDrag.get(), data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

// The order matters: up, click and drop go out while the record still names the pressed and
// dragged objects, and OnEndDrag comes before pointerDrag is cleared.
void PointerInputModule::Release(PointerEventData& data, GameObject* target, bool touch)
{
    Ref<GameObject> over(target);
    ExecuteEvents::Execute(data.pointerPress.get(), data, &IPointerUpHandler::OnPointerUp);

    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.get());
    // A click needs the release to be over the object that was pressed. pointerPress is tested
    // again because the up handler may have destroyed it.
    if (data.pointerPress && data.pointerPress.get() == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute(data.pointerPress.get(), data, &IPointerClickHandler::OnPointerClick);
    if (data.pointerDrag && data.dragging)
        ExecuteEvents::ExecuteHierarchy(over.get(), data, &IDropHandler::OnDrop);

    data.eligibleForClick = false;
    // Kept for the click count of the next press, so it must be copied before pointerPress is
    // cleared.
    data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    if (data.pointerDrag && data.dragging)
        ExecuteEvents::Execute(data.pointerDrag.get(), data, &IEndDragHandler::OnEndDrag);
    data.dragging = false;
    data.pointerDrag = nullptr;

    if (touch) {
        // A lifted finger hovers over nothing.
        HandlePointerExitAndEnter(data, nullptr);
    } else if (over.get() != data.pointerEnter.get()) {
        // A press may have moved the pointer's target away (a drag, a layout change).
        HandlePointerExitAndEnter(data, nullptr);
        // Clearing first means that parents shared by the old and new objects get exit and enter
        // as well; a direct change would pass them over.
        HandlePointerExitAndEnter(data, over.get());
    }
}

void PointerInputModule::ProcessDrag(EventSystem& system, PointerEventData& data)
{
    // A pointer that rests sends no OnDrag, even in the middle of a drag.
    if (!data.IsPointerMoving() || !data.pointerDrag)
        return;
    if (!data.dragging && ShouldStartDrag(data, system.pixelDragThreshold())) {
        ExecuteEvents::Execute(data.pointerDrag.get(), data, &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    if (!data.dragging)
        return;
    // A drag taken by another object than the pressed one ends the press: no click follows.
    if (data.pointerPress.get() != data.pointerDrag.get()) {
        // Release will find no pointerPress, so the pressed object gets its up event here.
        ExecuteEvents::Execute(data.pointerPress.get(), data, &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute(data.pointerDrag.get(), data, &IDragHandler::OnDrag);
}

// Moves the hover from the recorded object to newEnter and tells only the objects whose state
// changes. With Panel holding A and B, going from A to B sends exit to A and enter to B, and Panel
// hears nothing. A null newEnter makes everything leave.
void PointerInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter)
{
    Ref<GameObject> entering(newEnter);
    if (!entering || !data.pointerEnter) {
        // Everything hovered leaves, innermost first: up from the object under the pointer,
        // then whatever else is still listed (a parent the object was moved away from).
        auto hovered = std::move(data.hovered);
        data.hovered.clear();
        // The list is complete before the first exit is sent, since a handler may move or destroy
        // objects and upset a walk up the parents.
        std::vector<Ref<GameObject>> leaving;
        for (Transform* node = data.pointerEnter ? &data.pointerEnter->transform() : nullptr; node;
             node = node->parent()) {
            Ref<GameObject> object(node->gameObject());
            if (std::find(hovered.begin(), hovered.end(), object) != hovered.end())
                leaving.push_back(object);
        }
        for (auto& object : hovered) {
            if (std::find(leaving.begin(), leaving.end(), object) == leaving.end())
                leaving.push_back(object);
        }
        for (auto& object : leaving)
            ExecuteEvents::Execute(object.get(), data, &IPointerExitHandler::OnPointerExit);
        // Otherwise only the old object was missing, perhaps destroyed under the pointer: its
        // remaining parents have now left, and the new chain is entered in full below.
        if (!entering) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter && data.pointerEnter.get() == entering.get())
        return;

    GameObject* commonRoot = FindCommonRoot(data.pointerEnter.get(), entering.get());
    // An exit handler may destroy the shared ancestor; the walks then run to the top instead of
    // comparing with a dead object.
    Ref<GameObject> common(commonRoot);
    if (data.pointerEnter) {
        for (Transform* node = &data.pointerEnter->transform(); node; node = node->parent()) {
            if (common && &common->transform() == node)
                break;
            Ref<GameObject> leaving(node->gameObject());
            ExecuteEvents::Execute(leaving.get(), data, &IPointerExitHandler::OnPointerExit);
            // Taken off the list so that a later full exit does not tell it twice.
            std::erase(data.hovered, leaving);
            // If the handler destroyed the object, `node` is gone with it and its parent can no
            // longer be asked for.
            if (!leaving)
                break;
        }
    }
    data.pointerEnter = entering;
    // The exit handlers may have destroyed the new target.
    if (!entering)
        return;
    // Collected before any enter event for the same reason as the exits; objects destroyed
    // meanwhile are passed over below.
    std::vector<Ref<GameObject>> chain;
    for (Transform* node = &entering->transform(); node; node = node->parent()) {
        if (common && &common->transform() == node)
            break;
        chain.emplace_back(node->gameObject());
    }
    for (auto& object : chain) {
        if (!object)
            continue;
        ExecuteEvents::Execute(object.get(), data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.push_back(object);
    }
}

void PointerInputModule::ReleaseAll()
{
    for (auto& [id, data] : m_pointers)
        HandlePointerExitAndEnter(data, nullptr);
    // The exits need the records, so these go last. The next mouse frame starts with new ones and
    // a zero delta.
    m_pointers.clear();
}

} // namespace engine
