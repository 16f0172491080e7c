#pragma once

#include <string>

namespace engine {

class GameObject;
class Transform;

// The layer interface objects live on.
inline constexpr int kUILayer = 5;

// A new game object with a RectTransform, on the interface layer, under `parent` (null: a
// root of the active scene).
GameObject& CreateUIObject(std::string name, Transform* parent);

// A root overlay canvas that takes pointers: Canvas, CanvasScaler and GraphicRaycaster.
GameObject& CreateCanvasObject(std::string name, int sortingOrder = 0);

} // namespace engine
