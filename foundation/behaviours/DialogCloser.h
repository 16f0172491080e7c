#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace foundation {

// The button action that closes a dialog by destroying its object: it holds the dialog
// component that the dialog service returned.
class DialogCloser {
public:
    explicit DialogCloser(engine::Ref<engine::Component> dialog)
        : m_dialog(std::move(dialog))
    {
    }

    // Destroys the dialog's game object; a dialog that is already gone is left alone.
    void Close() const;

private:
    engine::Ref<engine::Component> m_dialog;
};

} // namespace foundation
