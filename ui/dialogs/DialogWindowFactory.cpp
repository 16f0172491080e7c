/*
 * Checks that a dialog can be built, then clones the prefab through the container and fills the
 * clone. Because every check runs on the prefab and the button list before anything is
 * instantiated, a failed request throws with no half-built window to clean up.
 */
#include "ui/dialogs/DialogWindowFactory.h"

#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "ui/widgets/DialogButtonView.h"
#include "ui/dialogs/DialogSettings.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/TextConstantsUi.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace ui {

namespace {

// What is missing for a window to be made, or empty when nothing is.
std::string_view MissingPart(const DialogSettings& settings, const DialogButtons& buttons)
{
    // The order matters: each test dereferences what the one before it found, first the prefab,
    // then its window, then the window's parts.
    if (!settings.DialogPrefab)
        return TextConstants::DialogPrefabMissing;
    const DialogWindow* window = settings.DialogPrefab->GetComponent<DialogWindow>();
    if (!window)
        return TextConstants::DialogWindowMissing;
    if (!window->MessageText)
        return TextConstants::DialogMessageTextMissing;
    if (!window->ButtonTemplate || !window->ButtonTemplate->GetComponent<engine::Button>())
        return TextConstants::DialogTemplateMissing;
    // One null entry rejects the whole list, since Setup must not be given null buttons. An empty
    // list passes.
    if (std::any_of(buttons.begin(), buttons.end(), [](const auto& button) { return !button; }))
        return TextConstants::DialogButtonMissing;
    return {};
}

} // namespace

DialogWindowFactory::DialogWindowFactory(engine::Container& container, DialogSettings& settings)
    : m_container(container)
    , m_settings(settings)
{
}

DialogWindow& DialogWindowFactory::Create(std::string_view message, const DialogButtons& buttons)
{
    if (std::string_view missing = MissingPart(m_settings, buttons); !missing.empty())
        throw std::runtime_error(std::string(missing));
    engine::GameObject& instance = m_container.InstantiatePrefab(*m_settings.DialogPrefab);
    // The component can be dereferenced untested because MissingPart has found it on the prefab
    // being cloned.
    DialogWindow& window = *instance.GetComponent<DialogWindow>();
    window.Setup(message, buttons);
    return window;
}

} // namespace ui
