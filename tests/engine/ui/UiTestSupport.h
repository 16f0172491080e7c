#pragma once

#include "engine/core/GameObject.h"
#include "engine/input/InputDriver.h"
#include "engine/input/ManualInput.h"
#include "engine/loop/Player.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

namespace uitest {

using namespace engine;

inline RectTransform& RectOf(GameObject& object) { return static_cast<RectTransform&>(object.transform()); }

// A rectangle `size` big with its lower-left corner at `bottomLeft`, in the parent's space
// measured from the parent's lower-left corner (anchors and pivot at the lower left).
inline RectTransform& Place(GameObject& object, Vector2 bottomLeft, Vector2 size)
{
    RectTransform& rect = RectOf(object);
    rect.SetAnchorMin(Vector2::zero());
    rect.SetAnchorMax(Vector2::zero());
    rect.SetPivot(Vector2::zero());
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(bottomLeft);
    return rect;
}

inline GameObject& AddPanel(Transform& parent, std::string name, Vector2 bottomLeft, Vector2 size)
{
    GameObject& object = CreateUIObject(std::move(name), &parent);
    Place(object, bottomLeft, size);
    return object;
}

// A Player with an 800 x 600 overlay canvas, an event system and hand-driven input.
class UiScene : public ::testing::Test {
protected:
    UiScene()
    {
        Screen::SetResolution(800, 600, false);
        canvasObject = &CreateCanvasObject("Canvas");
        canvas = canvasObject->GetComponent<Canvas>();
        eventSystemObject = &GameObject::Create("EventSystem");
        eventSystem = &eventSystemObject->AddComponent<EventSystem>();
    }
    ~UiScene() override { Screen::SetResolution(1280, 720, false); }

    Transform& root() { return canvasObject->transform(); }

    // One frame: the input queued so far, then the frame (layout runs at its end).
    void Frame() { player.Step(1.0f / 60.0f); }
    void MoveTo(Vector2 position)
    {
        input.MoveMouse(position);
        Frame();
    }
    void Click(Vector2 position)
    {
        input.MoveMouse(position);
        input.PressButton(0);
        Frame();
        input.ReleaseButton(0);
        Frame();
    }

    Player player;
    ManualInput input;
    InputDriver driver { player, input };
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    GameObject* eventSystemObject = nullptr;
    EventSystem* eventSystem = nullptr;
};

} // namespace uitest
