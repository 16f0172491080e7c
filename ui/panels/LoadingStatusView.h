#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

#include <string>

namespace engine {
class Text;
}

namespace ui {

class IScreen;
class ScreenSwitcher;

// The loading screen's view: shows the content download's status texts and moves on to the next
// screen once every bundle is loaded. It listens from Subscribe until it is destroyed.
class LoadingStatusView : public engine::Behaviour {
public:
    LoadingStatusView() = default;
    LoadingStatusView(const LoadingStatusView& other) = default;

    // Activated with the first status text.
    engine::Ref<engine::GameObject> StatusObject;
    engine::Ref<engine::Text> StatusLabel;

    void Construct(ScreenSwitcher& switcher) { m_switcher = &switcher; }
    void SetNextScreen(IScreen* screen) { m_nextScreen = screen; }

    // Listens to StatusEvents: AllLoaded shows the next screen, StatusText shows the text. A second
    // call changes nothing.
    void Subscribe();
    void ShowNext();
    void ShowStatus(const std::string& text);

    void OnDestroy() override;

private:
    ScreenSwitcher* m_switcher = nullptr;
    IScreen* m_nextScreen = nullptr;
    engine::Subscriptions m_subscriptions;
};

} // namespace ui
