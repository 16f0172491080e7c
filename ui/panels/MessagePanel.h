#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transient.h"

#include <string>
#include <vector>

namespace engine {
class RawImage;
class RectTransform;
class Text;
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
class MessageOptionRow;
class ScreenSwitcher;
struct MessagePage;

// A page that the server sends: a title and a text, a picture when the text names one, one row
// per option and a final leave row. A good TextConstants::MessageTypeMenu1 reply opens the
// panel's screen with its page, MessageTypeMenu2 replaces the page in place, MessageTypeMenu3
// goes back to the previous screen. Choosing an option sends MapPanelValueRequest with the
// option's value, leaving sends MapPanelRequest; the page changes only when the server answers.
// The panel listens whether its screen is shown or not. Main thread only.
class MessagePanel : public engine::Behaviour {
public:
    static constexpr float TopMargin = 50.0f;
    static constexpr float RowSpacing = 5.0f;
    static constexpr float BottomMargin = 50.0f;

    MessagePanel() = default;

    // Cloned under Content once per option and once for the leave row.
    engine::Ref<MessageOptionRow> OptionRowTemplate;
    engine::Ref<engine::RectTransform> Content;
    // Hidden until the picture that a page names has arrived.
    engine::Ref<engine::RawImage> Picture;
    engine::Ref<engine::Text> PageText;

    // Keeps the services (which outlive the panel) and subscribes to the connection's received
    // messages for good. Call it once.
    void Construct(net::ServerConnection& connection, ScreenSwitcher& switcher, IScreen& ownScreen,
        foundation::IByteDownloader& downloader, foundation::IRemoteImageLoader& imageLoader);

    // Acts on good page and close replies and ignores every other text; an unreadable page is a
    // logged error.
    void OnServerMessage(const net::ServerMessage& message, const std::string& text);
    // Replaces the page: text, picture (the picture of an earlier page that arrives later is
    // dropped), option rows and leave row. The options are built up to the first one that is not
    // a [value, label] array, which is a logged error; the leave row always follows.
    void Fill(const MessagePage& page);

    const std::vector<engine::Ref<MessageOptionRow>>& Rows() const { return m_rows; }

private:
    // The page text without its picture tag; starts the download of the picture it names.
    std::string TakePicture(std::string text);
    engine::Ref<MessageOptionRow> AddRow(std::string label, std::string request, float y);
    void Send(const std::string& request);

    engine::Transient<net::ServerConnection*> m_connection;
    engine::Transient<ScreenSwitcher*> m_switcher;
    engine::Transient<IScreen*> m_ownScreen;
    engine::Transient<std::vector<engine::Ref<MessageOptionRow>>> m_rows;
    engine::Transient<foundation::IByteDownloader*> m_downloader;
    engine::Transient<foundation::IRemoteImageLoader*> m_imageLoader;
    engine::Transient<int> m_fillCount;
    engine::Subscriptions m_subscriptions;
};

} // namespace ui
