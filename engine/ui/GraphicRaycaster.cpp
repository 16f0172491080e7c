/*
 * Finds the graphics of one canvas under a pointer and keeps the registry of enabled raycasters
 * that the event system loops over. Raycast walks the tree from the root canvas down, even for a
 * nested canvas, and appends its hits to the caller's list in draw order, without sorting or
 * clearing it. Depth numbers therefore agree between raycasters that share a root.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<GraphicRaycaster*>& Registry()
{
    static std::vector<GraphicRaycaster*> raycasters;
    return raycasters;
}

Canvas* EnabledCanvasOn(const GameObject& object)
{
    for (Canvas* canvas : object.GetComponents<Canvas>()) {
        if (canvas->isActiveAndEnabled())
            return canvas;
    }
    return nullptr;
}

// Walks the root canvas's tree in draw order (parents before children, siblings in order),
// counting every graphic, and tests the ones whose nearest canvas is `own`.
class Walk {
public:
    Walk(const Canvas& own, const GraphicRaycaster& module, const PointerEventData& eventData, bool ignoreReversed,
        std::vector<RaycastResult>& results)
        : m_own(own)
        , m_module(module)
        , m_eventData(eventData)
        , m_ignoreReversed(ignoreReversed)
        , m_results(results)
    {
    }

    // The nearest canvas is passed by value, so a nested canvas affects its own subtree and not
    // its siblings. An inactive object ends the descent, as its children are inactive too.
    void Visit(const Transform& node, const Canvas* nearest)
    {
        const GameObject& object = node.gameObject();
        if (!object.activeInHierarchy())
            return;
        if (const Canvas* here = EnabledCanvasOn(object))
            nearest = here;
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (!graphic->isActiveAndEnabled())
                continue;
            // Counted before any test, so graphics that are missed or belong to another canvas
            // still use up a number. With a background, a nested panel and a label, the label has
            // depth 2 whichever raycaster asks.
            const int depth = m_depth++;
            if (nearest == &m_own && Hits(*graphic))
                Add(*graphic, depth);
        }
        for (size_t i = 0; i < node.childCount(); ++i)
            Visit(node.GetChild(i), nearest);
    }

private:
    bool Hits(const Graphic& graphic) const
    {
        // The flags and the rectangle are tested before Graphic::Raycast, which has to walk up the
        // parents.
        if (!graphic.raycastTarget())
            return false;
        if (const CanvasRenderer* renderer = graphic.canvasRenderer(); renderer && renderer->cull())
            return false;
        const RectTransform* rect = graphic.rectTransform();
        if (!rect || !RectTransformUtility::RectangleContainsScreenPoint(*rect, m_eventData.position, nullptr))
            return false;
        // A graphic turned half round about its vertical axis gives -1, and one seen edge-on gives
        // 0; both are refused.
        if (m_ignoreReversed && Vector3::Dot(graphic.transform().forward(), Vector3::forward()) <= 0.0f)
            return false;
        return graphic.Raycast(m_eventData.position, nullptr);
    }

    void Add(Graphic& graphic, int depth)
    {
        RaycastResult result;
        result.gameObject = Ref<GameObject>(graphic.gameObject());
        // Raycast is const but the Ref needs a non-const object, hence the cast.
        result.module = Ref<GraphicRaycaster>(const_cast<GraphicRaycaster&>(m_module));
        result.depth = depth;
        result.sortingOrder = m_own.effectiveSortingOrder();
        // The position in the shared list, counting hits that earlier raycasters added; later
        // sorting does not renumber it.
        result.index = static_cast<int>(m_results.size());
        result.screenPosition = m_eventData.position;
        Vector3 world;
        // If the conversion fails, worldPosition keeps its default and the hit still counts.
        if (RectTransformUtility::ScreenPointToWorldPointInRectangle(*graphic.rectTransform(), m_eventData.position,
                nullptr, world))
            result.worldPosition = world;
        result.worldNormal = graphic.transform().rotation() * Vector3::back();
        m_results.push_back(std::move(result));
    }

    // These references belong to the caller, so a Walk must not outlive the Raycast call that
    // makes it.
    const Canvas& m_own;
    const GraphicRaycaster& m_module;
    const PointerEventData& m_eventData;
    bool m_ignoreReversed;
    std::vector<RaycastResult>& m_results;
    int m_depth = 0;
};

} // namespace

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const
{
    if (!isActiveAndEnabled())
        return;
    const Canvas* own = EnabledCanvasOn(gameObject());
    // Only overlay canvases get past this point, which is why the walk passes a null camera
    // throughout.
    if (!own || own->renderMode() != RenderMode::ScreenSpaceOverlay)
        return;
    const Canvas& root = own->rootCanvas();
    Walk walk(*own, *this, eventData, m_ignoreReversedGraphics, results);
    walk.Visit(root.transform(), nullptr);
}

// This is the live list, which changes as raycasters come and go; copy it before running code that
// may enable or disable one.
const std::vector<GraphicRaycaster*>& GraphicRaycaster::enabledRaycasters() { return Registry(); }

void GraphicRaycaster::OnEnable()
{
    // The flag keeps this pointer in the registry at most once.
    if (!m_registered.value) {
        m_registered.value = true;
        Registry().push_back(this);
    }
}

void GraphicRaycaster::OnDisable()
{
    if (!m_registered.value)
        return;
    m_registered.value = false;
    std::erase(Registry(), this);
}

GraphicRaycaster::~GraphicRaycaster()
{
    // Covers destruction without a prior OnDisable, which would leave a dangling pointer in the
    // registry.
    if (m_registered.value)
        std::erase(Registry(), this);
}

} // namespace engine
