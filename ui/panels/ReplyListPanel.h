#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transient.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class RectTransform;
}

namespace foundation {
class IByteDownloader;
class IRemoteImageLoader;
}

namespace net {
class ServerConnection;
struct ServerMessage;
}

namespace ui {

class IScreen;
class ReplyRow;
class ScreenSwitcher;

// A list that the server sends: a good reply of type TextConstants::MessageTypeReply whose kind
// starts with TextConstants::ReplyListKindPrefix switches to the panel's screen and replaces the
// rows, one per entry, stacked from the top of the content 50 apart with 50 above the first and
// 100 below the last. The panel listens whether its screen is shown or not; the back button shows
// the switcher's previous screen. Main thread only.
class ReplyListPanel : public engine::Behaviour {
public:
    static constexpr float RowSpacing = 50.0f;

    ReplyListPanel() = default;

    // Cloned under Content once per entry.
    engine::Ref<ReplyRow> RowTemplate;
    engine::Ref<engine::RectTransform> Content;
    engine::Ref<engine::Button> BackButton;

    // Keeps the services (which outlive the panel), subscribes to the connection's received
    // messages for good and wires the back button. Call it once.
    void Construct(ScreenSwitcher& switcher, net::ServerConnection& connection, IScreen& ownScreen,
        foundation::IByteDownloader& downloader, foundation::IRemoteImageLoader& imageLoader);

    // Acts on a good reply list and ignores every other text; an unreadable list is a logged error.
    void OnServerMessage(const net::ServerMessage& message, const std::string& text);

    const std::vector<engine::Ref<ReplyRow>>& Rows() const { return m_rows; }

private:
    // Starts the icon download of a row of the current rebuild; a later rebuild drops the result.
    void LoadIcon(const engine::Ref<ReplyRow>& row, const std::string& url);

    engine::Transient<ScreenSwitcher*> m_switcher;
    engine::Transient<IScreen*> m_ownScreen;
    engine::Transient<foundation::IByteDownloader*> m_downloader;
    engine::Transient<foundation::IRemoteImageLoader*> m_imageLoader;
    engine::Transient<std::vector<engine::Ref<ReplyRow>>> m_rows;
    engine::Transient<int> m_rebuildCount;
    engine::Subscriptions m_subscriptions;
};

} // namespace ui
