#include "ui/panels/LoadingStatusView.h"

#include "engine/ui/Text.h"
#include "foundation/content/StatusEvents.h"
#include "ui/screens/ScreenSwitcher.h"

namespace ui {

void LoadingStatusView::Subscribe()
{
    if (!m_subscriptions.Empty())
        return;
    // The hubs are static and outlive the view: the handlers check that it is still there.
    const engine::Ref<LoadingStatusView> self(this);
    m_subscriptions += foundation::StatusEvents::AllLoaded.Add([self] {
        if (self)
            self->ShowNext();
    });
    m_subscriptions += foundation::StatusEvents::StatusText.Add([self](const std::string& text) {
        if (self)
            self->ShowStatus(text);
    });
}

void LoadingStatusView::ShowNext()
{
    if (m_switcher)
        m_switcher->Show(m_nextScreen);
}

void LoadingStatusView::ShowStatus(const std::string& text)
{
    StatusObject->SetActive(true);
    StatusLabel->SetText(text);
}

void LoadingStatusView::OnDestroy() { m_subscriptions.Clear(); }

} // namespace ui
