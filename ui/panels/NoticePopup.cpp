/*
 * Shows a notice for a limited time and fits its frame to the text. Show builds the text, sets
 * m_remainingTime and starts FitFrame; Update runs that time down and hides the popup when it is
 * used up, and the close button wired in Start leads to the same Hide. The fitting is a separate
 * routine because it has to wait for the text layout.
 */
#include "ui/panels/NoticePopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/logging/Analytics.h"
#include "foundation/logging/DebugLogBuffer.h"
#include "foundation/FrameTimer.h"
#include "foundation/text/Utf8Text.h"
#include "net/TextConstantsNet.h"
#include "ui/screens/PanelVisibility.h"
#include "ui/TextConstantsUi.h"

#include <algorithm>

namespace ui {

namespace {

// Next moves the index past the character it reads, so the loop has no step of its own. Working on
// whole code points keeps letters of several bytes intact.
std::u32string UpperCased(std::string_view text)
{
    std::u32string result;
    for (std::size_t index = 0; index < text.size();)
        result.push_back(foundation::Utf8Text::ToUpper(foundation::Utf8Text::Next(text, index)));
    return result;
}

// A plain substring test with no word borders: "art" counts as contained in "Party".
bool ContainsIgnoringCase(std::string_view text, std::string_view part)
{
    return UpperCased(text).find(UpperCased(part)) != std::u32string::npos;
}

// The height of the text's visible characters plus a margin of 10 above and below.
constexpr float kFrameMargin = 20.0f;

} // namespace

void NoticePopup::Show(std::string_view fullMessage, std::span<const std::string> extraLines)
{
    // The analytics event and the log buffer get this cut message too, not the full one.
    const std::string message = CutToFit(fullMessage);
    foundation::Analytics::CustomEvent(TextConstants::NoticeEventName,
        {{std::string(TextConstants::NoticeEventKey), message}});
    m_remainingTime = ShowSeconds;
    SetVisible(true);
    foundation::DebugLogBuffer::Append(foundation::DebugLogTag::Message, message);
    std::string text(message);
    for (const std::string& fullLine : extraLines) {
        // Counts characters, as CutToFit does. A text of 390 still takes a line of 50, and the
        // final CutToFit trims the sum; a message that was itself cut is at the limit already and
        // takes no lines.
        if (foundation::Utf8Text::Length(text) >= MaxCharacters)
            break;
        const std::string line = CutToFit(fullLine);
        if (foundation::Utf8Text::IsNullOrWhiteSpace(line) || ContainsIgnoringCase(text, line))
            continue;
        text += TextConstants::TextSeparator;
        text += line;
        foundation::DebugLogBuffer::Append(foundation::DebugLogTag::MessageLine, line);
    }
    MessageText->SetText(CutToFit(text));
    // Without an active host only the fitting is lost: the notice still shows, in a frame of the
    // earlier height.
    if (CoroutineHost && CoroutineHost->isActiveAndEnabled())
        CoroutineHost->StartCoroutine(FitFrame());
    else
        engine::Debug::LogError(TextConstants::NoticeHostMissingLog);
}

// Equal byte sizes mean that Left dropped nothing. The mark is added after the cut, so a cut
// result is MaxCharacters long plus the mark.
std::string NoticePopup::CutToFit(std::string_view text)
{
    const std::string_view head = foundation::Utf8Text::Left(text, MaxCharacters);
    if (head.size() == text.size())
        return std::string(text);
    return std::string(head) + std::string(TextConstants::NoticeCutMark);
}

void NoticePopup::Hide() { SetVisible(false); }

void NoticePopup::SetVisible(bool visible) { PanelVisibility::SetVisible(*this, visible); }

void NoticePopup::Start()
{
    if (CloseButton) {
        CloseButton->onClick.AddListener([self = engine::Ref<NoticePopup>(this)] {
            if (self)
                self->Hide();
        });
    }
}

void NoticePopup::Update()
{
    // Once the time has run out this returns early, so Hide is called once per notice and not on
    // each frame.
    if (m_remainingTime <= 0.0f)
        return;
    m_remainingTime -= foundation::FrameTimer::DeltaTime();
    if (m_remainingTime <= 0.0f)
        Hide();
}

engine::Routine NoticePopup::FitFrame()
{
    // At the end of the frame the text has its final layout. The routine runs on another object,
    // so the popup may be gone by then.
    const engine::Ref<NoticePopup> self(this);
    co_await engine::WaitForEndOfFrame {};
    // After the wait, members are reached through self only; a bare member name would go through
    // this, which may no longer exist.
    if (!self || !self->Frame || !self->MessageText)
        co_return;
    // Text 60 high gives a frame of 80.
    const float height = self->MessageText->textBounds().size().y + kFrameMargin;
    self->Frame->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

} // namespace ui
