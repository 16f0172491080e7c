/*
 * Composes a notice text, shows it and, for the timed calls, starts a coroutine that hides the
 * object again. Showing goes through ShowText, which first stops the pending hide routine, so an
 * older timer cannot hide a newer notice. m_hideRoutine is the shared state: it holds the pending
 * routine and is emptied when that routine is stopped or runs out.
 */
#include "foundation/behaviours/TimedNotice.h"

#include "foundation/CoroutineUtil.h"
#include "foundation/placement/TextConstantsPlacement.h"
#include "foundation/text/Utf8Text.h"

#include "engine/core/AsciiText.h"
#include "engine/core/GameObject.h"

namespace foundation {

namespace {

bool ContainsIgnoringCase(std::string_view text, std::string_view part)
{
    return engine::AsciiLower(text).find(engine::AsciiLower(part)) != std::string::npos;
}

} // namespace


void TimedNotice::Show(std::string_view text, float seconds)
{
    ShowText(ComposeText(text, {}));
    // Has to follow ShowText, which stops whatever m_hideRoutine holds; a routine started earlier
    // would be cancelled at once.
    m_hideRoutine = StartCoroutine(HideAfter(seconds));
}

void TimedNotice::ShowPersistent(std::string_view text)
{
    ShowText(ComposeText(text, {}));
}

void TimedNotice::ShowJoined(std::string_view text, std::string_view extra)
{
    ShowText(ComposeText(text, extra));
}

void TimedNotice::ShowJoinedFor(std::string_view text, std::string_view extra, float seconds)
{
    ShowText(ComposeText(text, extra));
    m_hideRoutine = StartCoroutine(HideAfter(seconds));
}

void TimedNotice::Hide()
{
    StopHideRoutine();
    gameObject().SetActive(false);
}

std::string TimedNotice::ComposeText(std::string_view text, std::string_view extra)
{
    // Blank text becomes an empty view here, so the shown.empty() test below covers both cases.
    const std::string_view shown = Utf8Text::IsNullOrWhiteSpace(text) ? std::string_view() : text;
    if (Utf8Text::IsNullOrWhiteSpace(extra))
        return std::string(shown);
    if (shown.empty())
        return std::string(extra);
    if (ContainsIgnoringCase(shown, TextConstants::NoticeMarker))
        return std::string(shown);
    std::string joined(shown);
    joined += TextConstants::NoticeJoinOpen;
    joined += extra;
    joined += TextConstants::NoticeJoinClose;
    return joined;
}

void TimedNotice::ShowText(std::string text)
{
    StopHideRoutine();
    if (TextField)
        TextField->SetText(std::move(text));
    gameObject().SetActive(true);
}

void TimedNotice::StopHideRoutine()
{
    CoroutineUtil::StopIfRunning(*this, m_hideRoutine);
    m_hideRoutine = engine::Coroutine {};
}

engine::Routine TimedNotice::HideAfter(float seconds)
{
    co_await engine::WaitForSecondsRealtime(seconds);
    // This routine is ending by itself, so its handle is dropped and a later StopHideRoutine finds
    // nothing to stop.
    m_hideRoutine = engine::Coroutine {};
    gameObject().SetActive(false);
}

} // namespace foundation
