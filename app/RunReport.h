#pragma once

#include "app/BoardRunReport.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <iosfwd>
#include <map>
#include <optional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace engine {
class Container;
class SceneManager;
}

namespace chat {
class ChatService;
}

namespace net {
class ServerConnection;
}

namespace ui {
class IScreen;
class NoticePopup;
class RecordDetailPanel;
class ServerMenuPanel;
class ScreenSwitcher;
class ScrollListPanel;
class TimedFillBar;
class WorldActionPanel;
}

namespace world {
class CharacterView;
class UnitCommandController;
class WorldController;
}

namespace app {

// What a player would have noticed in a run without a screen, one line each on `out`: the
// screens shown (by their class name), the messages sent and received (their type, status and
// kind; never their members, so no secret is printed), the connection opening and failing, the
// content status and its completion, the notices, dialogs and intro fill bars that appeared, and
// the chat: each line as it comes into the chat's list and as the chat panel shows it (a line that
// shows twice is reported twice), and each conversation as it opens; the server menu's buttons
// while it is shown, and the record detail's record with the number of its pictures that have
// arrived; where the avatar (with its area) and each view of another player or object came to
// stand, each time it stops somewhere new, and the world action popup's caption as it opens.
// It also keeps the last error the engine logged, so that a failed run can say why.
//
// It follows the client scene's container: Poll, once per frame, attaches to the container of
// the active client scene and lets go of one that a scene load replaced. Main thread only, except
// that errors may be logged from any thread.
class RunReport {
public:
    RunReport(engine::SceneManager& scenes, std::ostream& out);
    ~RunReport();
    RunReport(const RunReport&) = delete;
    RunReport& operator=(const RunReport&) = delete;

    // Follows the active container and reports the notices, dialogs and fill bars that changed.
    void Poll();
    // One line with the report's prefix.
    void Line(std::string_view text);

    // The class name of the screen last shown; empty before the first.
    const std::string& CurrentScreen() const { return m_currentScreen; }
    // The last error logged since the report was made; empty when there was none.
    std::string LastError() const;
    // The message of the last dialog that appeared; empty when none did.
    const std::string& LastDialog() const { return m_lastDialog; }

    // "ui::LoginPanelScreen" -> "LoginPanelScreen": the class name of a polymorphic object.
    template<typename T>
    static std::string ClassName(const T& object)
    {
        return ShortTypeName(typeid(object).name());
    }
    static std::string ShortTypeName(const char* mangled);
    // "<type>[ status=<status>][ kind=<kind>]" of a message text; never its other members.
    static std::string DescribeMessage(std::string_view text);

private:
    void Attach(engine::Container& container);
    void Detach();
    void PollNotices();
    void PollDialogs();
    void PollFillBars();
    void ReportScreen(const ui::IScreen* screen);
    void ReportChatLines();
    void PollChatPanel();
    void ReportConversations();
    void PollMenus();
    void PollWorld();
    // The line of a character standing somewhere new; none while it moves or stands where it
    // was last reported.
    std::optional<std::string> Standing(const std::string& who, const world::CharacterView& view, int area);

    engine::SceneManager& m_scenes;
    std::ostream& m_out;
    engine::Container* m_container = nullptr;
    ui::ScreenSwitcher* m_switcher = nullptr;
    net::ServerConnection* m_connection = nullptr;
    chat::ChatService* m_chat = nullptr;
    engine::Ref<ui::NoticePopup> m_notice;
    engine::Ref<ui::TimedFillBar> m_fillBar;
    engine::Ref<ui::ScrollListPanel> m_chatPanel;
    engine::Ref<ui::ServerMenuPanel> m_serverMenu;
    engine::Ref<ui::RecordDetailPanel> m_record;
    world::WorldController* m_world = nullptr;
    world::UnitCommandController* m_units = nullptr;
    engine::Ref<ui::WorldActionPanel> m_actionPanel;
    int m_logSink = 0;
    // The attached scene's events, and the static content hubs for the report's whole life.
    engine::Subscriptions m_subscriptions;
    engine::Subscriptions m_hubSubscriptions;

    std::string m_currentScreen;
    std::string m_lastDialog;
    // The dialogs already reported, by instance id; the notice text on show; the fill bar's
    // caption since it began and whether it completed.
    std::set<int> m_dialogsSeen;
    std::optional<std::string> m_noticeShown;
    std::optional<std::string> m_fillBarBegun;
    bool m_fillBarDone = false;
    // How many times each chat line (in its plain form) was reported, and the conversations
    // reported, by partner.
    std::map<std::string, int> m_chatLinesShown;
    std::set<std::string> m_conversationsShown;
    std::map<std::string, int> m_panelLinesShown;
    std::string m_panelText;
    // The server menu's buttons and the record as last reported.
    std::string m_menuShown;
    std::string m_recordShown;
    // Where each character was last reported standing, by who it is; whether the popup was open.
    std::map<std::string, std::string> m_standing;
    bool m_actionShown = false;

    BoardRunReport m_board { [this](std::string_view text) { Line(text); } };

    mutable std::mutex m_errorMutex;
    std::string m_lastError;
};

} // namespace app
