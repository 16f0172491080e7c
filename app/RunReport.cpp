/*
 * Turns what happens in the client into single text lines on a stream, from two directions. Events
 * of the attached container's services write their line as they are raised, while state that
 * raises no subscribed event is read on each Poll and compared with what was last reported. Poll
 * first settles which container is attached, so the polling steps after it work on current
 * pointers or on null ones. The remembered texts, counts and ids outlive a change of container, so
 * what was reported before a scene load is not repeated after it. Logged errors take a separate
 * path: they are stored under a mutex and not printed here.
 */
#include "app/RunReport.h"

#include "app/ClientScene.h"
#include "app/TextConstantsRun.h"
#include "battle/MatchScreen.h"
#include "board/BoardController.h"
#include "chat/ChatService.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "ui/panels/RecordDetailPanel.h"
#include "ui/panels/ServerMenuPanel.h"
#include "ui/widgets/MenuButtonItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/content/StatusEvents.h"
#include "net/ServerConnection.h"
#include "net/TextConstantsNet.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/ports/IScreen.h"
#include "ui/panels/NoticePopup.h"
#include "ui/screens/ScreenSwitcher.h"
#include "ui/panels/ScrollListPanel.h"
#include "ui/panels/TimedFillBar.h"
#include "ui/panels/WorldActionPanel.h"
#include "world/CharacterView.h"
#include "world/UnitCommandController.h"
#include "world/WorldController.h"
#include "world/WorldObjectView.h"

#include <nlohmann/json.hpp>

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

namespace app {

namespace {

// A missing member and one that is not a string both give an empty text, which lets callers leave
// out the label as well as the value.
std::string MemberText(const nlohmann::json& json, std::string_view member)
{
    const auto found = json.find(member);
    return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Every dialog window in the active scene and the persistent one, inactive ones too.
std::vector<ui::DialogWindow*> DialogWindows(engine::SceneManager& scenes)
{
    std::vector<ui::DialogWindow*> found;
    for (engine::Scene* scene : {&scenes.GetActiveScene(), &scenes.persistentScene()}) {
        for (engine::GameObject* root : scene->GetRootGameObjects()) {
            for (ui::DialogWindow* window : root->GetComponentsInChildren<ui::DialogWindow>(true))
                found.push_back(window);
        }
    }
    return found;
}

} // namespace

// Subscribes to what does not depend on a scene: the log sink and the static content events. The
// scene's own events wait for the first Poll that finds a client container.
RunReport::RunReport(engine::SceneManager& scenes, std::ostream& out)
    : m_scenes(scenes)
    , m_out(out)
{
    m_logSink = engine::Debug::AddSink([this](engine::LogType type, std::string_view message) {
        if (type != engine::LogType::Error)
            return;
        // Errors may arrive from any thread, so the text is stored under the lock. Calling Line
        // here instead would write to m_out from that thread, and m_out has no lock of its own.
        const std::lock_guard lock(m_errorMutex);
        m_lastError = std::string(message);
    });
    m_hubSubscriptions += foundation::StatusEvents::StatusText.Add(
        [this](const std::string& text) { Line(std::string(TextConstants::ReportContent) + text); });
    // These go into m_hubSubscriptions and not m_subscriptions, because Detach clears the latter,
    // which belongs to the attached scene.
    m_hubSubscriptions += foundation::StatusEvents::AllLoaded.Add([this] { Line(TextConstants::ReportContentLoaded); });
}

// The event handlers and the log sink capture this, so both are taken away before the members they
// use are destroyed.
RunReport::~RunReport()
{
    Detach();
    engine::Debug::RemoveSink(m_logSink);
}

// Flushes after each line, so that a reader of the stream sees it at once and a crash does not
// lose it in the buffer.
void RunReport::Line(std::string_view text)
{
    m_out << TextConstants::ReportPrefix << text << '\n' << std::flush;
}

std::string RunReport::LastError() const
{
    // Returns a copy made under the lock; a reference could be read while another thread assigns a
    // new error.
    const std::lock_guard lock(m_errorMutex);
    return m_lastError;
}

// For example "N2ui16LoginPanelScreenE" is demangled to "ui::LoginPanelScreen"; the last "::" is
// at index 2, so the text from index 4 is returned. A name without a scope is returned whole.
std::string RunReport::ShortTypeName(const char* mangled)
{
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer must release it with free and
    // not with delete.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    // If demangling fails, the mangled name is used, so the caller still gets a text.
    std::string name = status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
    const std::size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

std::string RunReport::DescribeMessage(std::string_view text)
{
    // The false argument turns exceptions off: malformed text yields a discarded value, which is
    // not an object and so ends in the unreadable line, as do valid arrays, numbers and strings.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object())
        return std::string(TextConstants::ReportUnreadable);
    std::string line = MemberText(json, TextConstants::MemberType);
    if (const std::string status = MemberText(json, TextConstants::MemberStatus); !status.empty())
        line += std::string(TextConstants::ReportStatusLabel) + status;
    if (const std::string kind = MemberText(json, TextConstants::MemberKind); !kind.empty())
        line += std::string(TextConstants::ReportKindLabel) + kind;
    return line;
}

void RunReport::Poll()
{
    engine::Container* active = ClientContainer(m_scenes);
    // The old container is compared by address and never dereferenced here, since it may already
    // be gone.
    if (active != m_container) {
        // A replaced scene took its services with it: nothing is left to unsubscribe from.
        m_container = nullptr;
        m_switcher = nullptr;
        m_connection = nullptr;
        m_fillBar = nullptr;
        m_notice = nullptr;
        m_serverMenu = nullptr;
        m_record = nullptr;
        m_chat = nullptr;
        m_chatPanel = nullptr;
        m_world = nullptr;
        m_units = nullptr;
        m_actionPanel = nullptr;
        if (active)
            Attach(*active);
    }
    PollNotices();
    PollDialogs();
    PollFillBars();
    PollChatPanel();
    PollMenus();
    PollWorld();
    // The board controller is resolved anew on each Poll and not kept by Attach; without a client
    // container the board report gets null.
    m_board.Poll(m_container ? m_container->TryResolve<board::BoardController>() : nullptr);
}

// Uses TryResolve throughout, since a client scene need not offer each service; what is absent
// stays null and the polling steps skip it. Poll has reset the pointers before this runs.
void RunReport::Attach(engine::Container& container)
{
    m_container = &container;
    m_switcher = container.TryResolve<ui::ScreenSwitcher>();
    if (m_switcher) {
        // The scene's start may have shown a screen before the report came.
        if (m_switcher->Current())
            ReportScreen(m_switcher->Current());
        m_subscriptions += m_switcher->ScreenChanged.Add([this](ui::IScreen* screen) { ReportScreen(screen); });
    }
    m_connection = container.TryResolve<net::ServerConnection>();
    if (m_connection) {
        m_subscriptions += m_connection->Opened.Add([this] { Line(TextConstants::ReportConnected); });
        // Sent carries the text as logged, with the login's secrets masked; only the type is printed.
        m_subscriptions += m_connection->Sent.Add(
            [this](const std::string& text) { Line(std::string(TextConstants::ReportSent) + DescribeMessage(text)); });
        m_subscriptions += m_connection->MessageReceived.Add([this](const std::string& text) {
            Line(std::string(TextConstants::ReportReceived) + DescribeMessage(text));
        });
        m_subscriptions += m_connection->Error.Add(
            [this](const std::string& text) { Line(std::string(TextConstants::ReportConnectionError) + text); });
    }
    // A full bar moves on to the next screen in the frame it completes, which hides it: the
    // completion is only seen as it is raised.
    // The client has one notice and one fill bar; dialogs come and go and are looked for.
    m_serverMenu = container.TryResolve<ui::ServerMenuPanel>();
    m_record = container.TryResolve<ui::RecordDetailPanel>();
    m_world = container.TryResolve<world::WorldController>();
    m_units = container.TryResolve<world::UnitCommandController>();
    m_actionPanel = container.TryResolve<ui::WorldActionPanel>();
    m_chat = container.TryResolve<chat::ChatService>();
    if (m_chat) {
        // These handlers use m_chat without a check, so they are subscribed only once it is known
        // to be set.
        m_subscriptions += m_chat->LinesChanged().Add([this] { ReportChatLines(); });
        m_subscriptions += m_chat->ConversationsChanged().Add([this] { ReportConversations(); });
    }
    m_chatPanel = container.TryResolve<ui::ScrollListPanel>();
    m_notice = container.TryResolve<ui::NoticePopup>();
    m_fillBar = container.TryResolve<ui::TimedFillBar>();
    if (m_fillBar) {
        m_subscriptions += m_fillBar->Completed.Add([this] {
            // The exchange sets the flag and returns its former value, so a completion raised
            // twice prints one line. PollFillBars lowers the flag when a bar with a new caption
            // begins.
            if (!std::exchange(m_fillBarDone, true))
                Line(TextConstants::ReportFillBarComplete);
        });
    }
    // The match screen is not kept in a member: its event carries the log lines, which are joined
    // into one report line.
    if (auto* match = container.TryResolve<battle::MatchScreen>()) {
        m_subscriptions += match->LogShown.Add([this](const std::vector<std::string>& lines) {
            std::string text;
            for (const std::string& line : lines)
                text += (text.empty() ? "" : std::string(TextConstants::ReportLogSeparator)) + line;
            Line(std::string(TextConstants::ReportDuelLog) + text);
        });
    }
}

void RunReport::ReportScreen(const ui::IScreen* screen)
{
    // With no screen the stored name is left empty and the placeholder is only printed, so
    // CurrentScreen() never returns the placeholder as if it were a class name.
    m_currentScreen = screen ? ClassName(*screen) : std::string();
    Line(std::string(TextConstants::ReportScreen)
        + (screen ? m_currentScreen : std::string(TextConstants::ReportNoScreen)));
}

void RunReport::Detach()
{
    m_subscriptions.Clear();
    if (!m_container || ClientContainer(m_scenes) != m_container)
        return;
    m_fillBar = nullptr;
    m_notice = nullptr;
    m_serverMenu = nullptr;
    m_record = nullptr;
    m_chat = nullptr;
    m_chatPanel = nullptr;
    m_world = nullptr;
    m_units = nullptr;
    m_actionPanel = nullptr;
    m_container = nullptr;
    m_switcher = nullptr;
    m_connection = nullptr;
}

// Compares the whole composed line with the last one reported, so a change in any part of it gives
// a new line.
void RunReport::PollMenus()
{
    if (m_serverMenu && m_serverMenu->gameObject().activeInHierarchy()) {
        std::string buttons;
        for (const auto& button : m_serverMenu->Buttons()) {
            // Slots without a button or a label are passed over and get no separator either.
            if (!button || !button->Label)
                continue;
            buttons += buttons.empty() ? "" : std::string(TextConstants::ReportDialogButtonSeparator);
            buttons += button->Label->text();
        }
        // The empty check comes first, so a menu without labels yet neither prints nor overwrites
        // the remembered text. The exchange then stores the new text and compares against the old
        // one in a single step.
        if (!buttons.empty() && buttons != std::exchange(m_menuShown, buttons))
            Line(std::string(TextConstants::ReportMenu) + buttons);
    }
    if (m_record && m_record->gameObject().activeInHierarchy() && m_record->FieldTexts[0]) {
        const std::string& title = m_record->FieldTexts[0]->text();
        int pictures = 0;
        // Counts the pictures whose texture is set. As the count is part of the compared line, a
        // record shown with 0 pictures and later with 2 is reported both times.
        for (const auto& picture : m_record->Pictures)
            pictures += picture && picture->texture() ? 1 : 0;
        const std::string record = title + std::string(TextConstants::ReportPicturesLabel) + std::to_string(pictures);
        if (!title.empty() && record != std::exchange(m_recordShown, record))
            Line(std::string(TextConstants::ReportRecord) + record);
    }
}

// The event does not say which lines are new, so the whole list is counted again and compared with
// the highest count reported for each text. If "hi" was reported once and the list now holds it
// twice, the first passes silently (1 > 1 is false) and the second is printed (2 > 1). Lines that
// drop out of the list do not lower the stored count.
void RunReport::ReportChatLines()
{
    std::map<std::string, int> counts;
    for (const ui::ChatEntry& line : m_chat->Lines()) {
        const std::string plain = m_chat->PlainLine(line);
        if (++counts[plain] > m_chatLinesShown[plain]) {
            m_chatLinesShown[plain] = counts[plain];
            Line(std::string(TextConstants::ReportChat) + plain);
        }
    }
}

void RunReport::PollChatPanel()
{
    if (!m_chatPanel || !m_chatPanel->MessageText || !m_chatPanel->gameObject().activeInHierarchy())
        return;
    // What a player reads: the text without its markup, line by line.
    const std::string text = m_chatPanel->MessageText->GetParsedText();
    // Unchanged text is the usual case from frame to frame and skips the splitting and counting
    // below.
    if (text == m_panelText)
        return;
    m_panelText = text;
    std::map<std::string, int> counts;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // The last line may have no line break; end then becomes the text's size, start moves one
        // past it and the loop stops.
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        // Empty lines are skipped before they are counted. Otherwise the rule is that of
        // ReportChatLines: after "a, b, a" has been reported, a panel reading "a, b, a, c" prints
        // only "c".
        if (line.empty() || ++counts[line] <= m_panelLinesShown[line])
            continue;
        m_panelLinesShown[line] = counts[line];
        Line(std::string(TextConstants::ReportChatPanel) + line);
    }
}

void RunReport::ReportConversations()
{
    for (const ui::ChatConversation& conversation : m_chat->Conversations()) {
        // The insert succeeds just once for each key, so a conversation is announced a single time
        // even if its label changes later.
        if (m_conversationsShown.insert(conversation.Key).second)
            Line(std::string(TextConstants::ReportConversation) + conversation.Label);
    }
}

void RunReport::PollNotices()
{
    const bool shown = m_notice && m_notice->RemainingTime() > 0.0f && m_notice->MessageText
        && m_notice->MessageText->gameObject().activeInHierarchy();
    if (!shown) {
        // Forgetting the text while nothing is shown lets the same notice be reported again when
        // it next appears. A notice whose text changes while it is on show is reported too.
        m_noticeShown.reset();
        return;
    }
    const std::string& text = m_notice->MessageText->text();
    if (m_noticeShown == text)
        return;
    m_noticeShown = text;
    Line(std::string(TextConstants::ReportNotice) + text);
}

void RunReport::PollDialogs()
{
    for (ui::DialogWindow* window : DialogWindows(m_scenes)) {
        // The insert must stay last: a window that is closing or still inactive is then not marked
        // as seen, and is reported by a later poll once it is open.
        if (window->IsClosing() || !window->gameObject().activeInHierarchy()
            || !m_dialogsSeen.insert(window->GetInstanceID()).second)
            continue;
        std::string line(TextConstants::ReportDialog);
        // Kept apart from the printed line, so that LastDialog() returns the message without
        // prefix or button labels; a window without a message text makes it empty.
        m_lastDialog = window->MessageText ? window->MessageText->text() : std::string();
        line += m_lastDialog;
        if (window->ButtonContainer && window->ButtonContainer->gameObject().activeInHierarchy()) {
            line += TextConstants::ReportDialogButtonsOpen;
            bool first = true;
            for (const engine::Text* label : window->ButtonContainer->gameObject().GetComponentsInChildren<engine::Text>()) {
                if (!first)
                    line += TextConstants::ReportDialogButtonSeparator;
                line += label->text();
                first = false;
            }
            line += TextConstants::ReportDialogButtonsClose;
        }
        Line(line);
    }
}

void RunReport::PollFillBars()
{
    // A bar with no duration has not been started, as far as this report is concerned, and is left
    // for a later poll.
    if (!m_fillBar || !m_fillBar->gameObject().activeInHierarchy() || m_fillBar->Duration() <= 0.0f)
        return;
    const std::string caption = m_fillBar->Caption ? m_fillBar->Caption->text() : std::string();
    // The optional is empty before the first bar, so even a bar without a caption counts as new
    // then. Afterwards the bar is told from the previous one by its caption alone.
    if (m_fillBarBegun == caption)
        return;
    m_fillBarBegun = caption;
    m_fillBarDone = false;
    Line(std::string(TextConstants::ReportFillBar) + caption);
}

void RunReport::PollWorld()
{
    if (m_world) {
        // The avatar is reached through the unit controller and takes its area from the world
        // controller, while each view below carries its own.
        if (const world::CharacterView* avatar = m_units ? m_units->Avatar() : nullptr) {
            if (auto line = Standing({}, *avatar, m_world->Area()))
                Line(std::string(TextConstants::ReportAvatar) + *line);
        }
        for (const auto& [id, view] : m_world->Views()) {
            const world::CharacterView* model = view ? view->View() : nullptr;
            // An entry may have no view or a view without a model yet; it is looked at again on
            // the next poll.
            if (!model)
                continue;
            if (auto line = Standing(id, *model, view->Area()))
                Line(std::string(TextConstants::ReportView) + id + std::string(TextConstants::ReportViewSeparator) + *line);
        }
    }
    const bool shown = m_actionPanel && m_actionPanel->gameObject().activeInHierarchy();
    if (shown && !m_actionShown)
        Line(std::string(TextConstants::ReportWorldAction) + (m_actionPanel->Caption ? m_actionPanel->Caption->text() : ""));
    // Stored on each poll, whether the popup is open or not, so that closing it arms the report
    // for the next opening.
    m_actionShown = shown;
}

std::optional<std::string> RunReport::Standing(const std::string& who, const world::CharacterView& view, int area)
{
    // While the character moves, the stored place is left alone; one that walks off and comes back
    // to the same spot therefore gives no new line.
    if (view.Command() != world::CharacterCommand::Idle)
        return std::nullopt;
    const engine::Vector3 p = view.transform().position();
    // The largest float takes 42 characters in this format with its sign, so three of them with
    // two spaces and the terminator need 129 and fit.
    char place[160];
    std::snprintf(place, sizeof place, "%.1f %.1f %.1f", static_cast<double>(p.x), static_cast<double>(p.y),
        static_cast<double>(p.z));
    std::string line = place + std::string(TextConstants::ReportAreaLabel) + std::to_string(area);
    std::string& last = m_standing[who];
    // The comparison is on the rounded text: x moving from 0.96 to 1.04 prints 1.0 both times and
    // counts as the same place. The area is part of the text, so a change of area at the same
    // position is reported.
    if (line == last)
        return std::nullopt;
    last = line;
    return line;
}

} // namespace app
