#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "net/INoticePopup.h"

#include <span>
#include <string>
#include <string_view>

namespace engine {
class Button;
class RectTransform;
class Text;
}

namespace ui {

// The scene's one short notice: a message with optional extra lines, shown for 3 seconds of the
// frame timer, hidden earlier by its close button. Each notice is logged to the in-memory log
// (the message with the message tag, each appended line with the line tag) and reported as an
// analytics event. It is the protocol layer's net::INoticePopup.
class NoticePopup : public engine::Behaviour, public net::INoticePopup {
public:
    static constexpr float ShowSeconds = 3.0f;
    // What the popup's frame holds; a longer notice is cut there and ends with a mark.
    static constexpr std::size_t MaxCharacters = 400;

    // The background, whose height is fitted to the text once the text is laid out.
    engine::Ref<engine::RectTransform> Frame;
    engine::Ref<engine::Text> MessageText;
    engine::Ref<engine::Button> CloseButton;
    // Runs the fitting routine; must be active when Show is called.
    engine::Ref<engine::Behaviour> CoroutineHost;

    // Shows the message for ShowSeconds. Each extra line is appended after a separator unless it
    // is blank or the text built so far already contains it (ignoring letter case). A notice shown
    // while another is up replaces it and starts the 3 seconds again. The message, each line and
    // the whole text are cut to MaxCharacters.
    void Show(std::string_view message, std::span<const std::string> extraLines);
    void Show(std::string_view message) override { Show(message, {}); }
    void Hide();
    void SetVisible(bool visible);

    float RemainingTime() const { return m_remainingTime; }

    void Start() override;
    // Counts down on the frame timer while shown; the time stands still while hidden.
    void Update() override;

    static std::string CutToFit(std::string_view text);

private:
    engine::Routine FitFrame();

    float m_remainingTime = 0.0f;
};

} // namespace ui
