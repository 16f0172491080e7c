/*
 * Turns a click on the text into an opened web link: Awake finds the Text on the same object, and
 * each click asks it which link lies under the mouse and passes that link's id to WebLink.
 */
#include "ui/widgets/HyperlinkOpener.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "foundation/behaviours/WebLink.h"

namespace ui {

void HyperlinkOpener::Awake() { Text = engine::Ref<engine::Text>(GetComponent<engine::Text>()); }

void HyperlinkOpener::OnPointerClick(engine::PointerEventData&)
{
    if (!Text)
        return;
    const engine::Vector3 mouse = engine::Input::mousePosition();
    const int index = Text->FindIntersectingLink({mouse.x, mouse.y}, nullptr);
    const auto& links = Text->textInfo().linkInfo;
    // A negative index means that no link was hit; the upper bound guards the array access, so
    // with two links only 0 and 1 pass.
    if (index < 0 || static_cast<std::size_t>(index) >= links.size())
        return;
    foundation::WebLink::Open(links[static_cast<std::size_t>(index)].GetLinkID());
}

} // namespace ui
