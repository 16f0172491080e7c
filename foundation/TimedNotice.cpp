/*
 * Shows a text on a game object and hides it again, either on request or after a delay. Every show
 * goes through ShowText, which cancels the pending hide before it sets the text and activates the
 * object; the timed variants then start a new HideAfter coroutine. m_hideRoutine holds the pending
 * hide.
 */
#include "foundation/TimedNotice.h"

#include "foundation/TextConstantsPlacement.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <cctype>

namespace foundation {

namespace {

bool IsBlank(std::string_view text)
{
    // True for an empty text as well.
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

char FoldAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part)
{
    const auto found = std::search(text.begin(), text.end(), part.begin(), part.end(),
        [](char a, char b) { return FoldAscii(a) == FoldAscii(b); });
    // An empty part counts as found even in an empty text, where the search returns end.
    return found != text.end() || part.empty();
}

} // namespace

// The pending hide is not copied, as that coroutine belongs to the other notice.
TimedNotice::TimedNotice(const TimedNotice& other)
    : engine::Behaviour(other)
    , TextField(other.TextField)
{
}

void TimedNotice::Show(std::string_view text, float seconds)
{
    ShowText(ComposeText(text, {}));
    m_hideRoutine = StartCoroutine(HideAfter(seconds));
}

void TimedNotice::ShowPersistent(std::string_view text)
{
    // No timer is started, and one left from an earlier Show is cancelled, so the notice stays
    // until Hide or a later timed show.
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
    const std::string_view shown = IsBlank(text) ? std::string_view() : text;
    if (IsBlank(extra))
        return std::string(shown);
    if (shown.empty())
        return std::string(extra);
    // A text that already contains the marker, in any ASCII case, is shown without the extra.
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
    // Otherwise the timer of the previous notice would hide this one early.
    StopHideRoutine();
    if (TextField)
        TextField->SetText(std::move(text));
    gameObject().SetActive(true);
}

void TimedNotice::StopHideRoutine()
{
    if (m_hideRoutine)
        StopCoroutine(m_hideRoutine);
    m_hideRoutine = {};
}

engine::Routine TimedNotice::HideAfter(float seconds)
{
    co_await engine::WaitForSecondsRealtime(seconds);
    // The coroutine is about to end, so its handle is dropped and a later show does not try to
    // stop it.
    m_hideRoutine = {};
    gameObject().SetActive(false);
}

} // namespace foundation
