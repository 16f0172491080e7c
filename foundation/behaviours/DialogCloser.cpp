/*
 * Destroys the dialog's whole game object, not just the component held.
 */
#include "foundation/behaviours/DialogCloser.h"

#include "engine/core/GameObject.h"

namespace foundation {

void DialogCloser::Close() const
{
    if (m_dialog)
        engine::Object::Destroy(m_dialog->gameObject());
}

} // namespace foundation
