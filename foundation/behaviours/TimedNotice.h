#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

namespace foundation {

// A notice text that shows itself for a while (in real time) or until it is hidden. At most one
// hide routine runs: showing again replaces the running one.
class TimedNotice : public engine::Behaviour {
public:
    TimedNotice() = default;

    // May be missing: the notice then only shows and hides its object.
    engine::Ref<engine::Text> TextField;

    void Show(std::string_view text, float seconds);
    void ShowPersistent(std::string_view text);
    void ShowJoined(std::string_view text, std::string_view extra);
    void ShowJoinedFor(std::string_view text, std::string_view extra, float seconds);
    void Hide();

    bool IsHidePending() const { return m_hideRoutine->IsRunning(); }

    // The text with the extra text joined on in its marked form. A text that is empty or only
    // white space (Utf8Text::IsWhiteSpace) counts as empty; an empty or blank extra gives the text,
    // an empty text gives the extra, and a text that already carries the marker (in any letter
    // case) stays as it is.
    static std::string ComposeText(std::string_view text, std::string_view extra);

private:
    void ShowText(std::string text);
    void StopHideRoutine();
    engine::Routine HideAfter(float seconds);

    engine::Transient<engine::Coroutine> m_hideRoutine;
};

} // namespace foundation
