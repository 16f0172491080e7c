/*
 * Connects the static status hubs to this view: a status text is shown on the label, and the end
 * of loading switches to the next screen. The shared subscription record keeps both handler tokens
 * and a flag that pairs each Subscribe with one removal.
 */
#include "ui/LoadingStatusView.h"

#include "engine/ui/Text.h"
#include "foundation/StatusEvents.h"
#include "ui/ScreenSwitcher.h"

namespace ui {

LoadingStatusView::~LoadingStatusView() { Unsubscribe(); }

void LoadingStatusView::Subscribe()
{
    // A second registration would overwrite the tokens of the first, whose handlers could then no
    // longer be removed.
    if (m_subscription->active)
        return;
    // The hubs are static and outlive the view: the handlers check that it is still there.
    const engine::Ref<LoadingStatusView> self(this);
    m_subscription->allLoaded = foundation::StatusEvents::AllLoaded.Add([self] {
        if (self)
            self->ShowNext();
    });
    m_subscription->statusText = foundation::StatusEvents::StatusText.Add([self](const std::string& text) {
        if (self)
            self->ShowStatus(text);
    });
    m_subscription->active = true;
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

void LoadingStatusView::OnDestroy() { Unsubscribe(); }

void LoadingStatusView::Unsubscribe()
{
    // OnDestroy and the destructor both come here; the cleared flag makes the later call do
    // nothing.
    if (!m_subscription->active)
        return;
    foundation::StatusEvents::AllLoaded.Remove(m_subscription->allLoaded);
    foundation::StatusEvents::StatusText.Remove(m_subscription->statusText);
    m_subscription->active = false;
}

} // namespace ui
