/*
 * Builds interface objects in layers: the canvas builder starts from the plain object builder and
 * adds the canvas components to its result.
 */
#include "engine/ui/CreateUIObject.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace engine {

GameObject& CreateUIObject(std::string name, Transform* parent)
{
    // The name is moved from here, so it must not be read after this line.
    GameObject& object = GameObject::Create(std::move(name), parent);
    object.AddComponent<RectTransform>();
    object.SetLayer(kUILayer);
    return object;
}

GameObject& CreateCanvasObject(std::string name, int sortingOrder)
{
    GameObject& object = CreateUIObject(std::move(name), nullptr);
    object.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
    object.AddComponent<CanvasScaler>();
    object.AddComponent<GraphicRaycaster>();
    return object;
}

} // namespace engine
