/*
 * Shows and hides the label purely by moving it; Hide leaves the payload and text as last shown.
 */
#include "foundation/behaviours/WorldLabel.h"

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace foundation {

void WorldLabel::Show(engine::Vector2 position, std::any payload, std::string text)
{
    // The field is set before text is moved into m_text below, which leaves the parameter
    // unusable.
    if (TextField)
        TextField->SetText(text);
    transform().SetPosition(engine::Vector3(position.x, position.y, 0.0f));
    m_payload = std::move(payload);
    m_text = std::move(text);
}

void WorldLabel::Hide()
{
    transform().SetPosition(engine::Vector3(HiddenX, 0.0f, 0.0f));
}

} // namespace foundation
