#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transient.h"
#include "ui/ports/IPanelView.h"

#include <array>
#include <optional>
#include <string>

namespace engine {
class Button;
class GameObject;
class RawImage;
class Text;
} // namespace engine

namespace foundation {
class IByteDownloader;
class IRemoteImageLoader;
} // namespace foundation

namespace net {
class ServerConnection;
struct ServerMessage;
} // namespace net

namespace ui {

struct PanelRequestSettings;
struct RecordReply;
class ScreenSwitcher;

// A panel that asks the server for one record each time it is shown and displays the good reply:
// up to four pictures fetched over http or https, seven texts, a joined list and a note, and,
// when the record's own status is good, its content with the status note. Its close button hides
// the content and goes back to the previous screen. A picture that arrives after the panel was
// hidden or bound to a newer record is dropped. Main thread only.
class RecordDetailPanel : public engine::Behaviour, public IPanelView {
public:
    static constexpr size_t PictureCount = 4;
    static constexpr size_t FieldCount = 7;

    engine::Ref<engine::Button> CloseButton;
    std::array<engine::Ref<engine::RawImage>, PictureCount> Pictures;
    std::array<engine::Ref<engine::Text>, FieldCount> FieldTexts;
    engine::Ref<engine::Text> ListText;
    engine::Ref<engine::Text> NoteText;
    // Shown when the record's own status is good.
    engine::Ref<engine::GameObject> Content;
    engine::Ref<engine::Text> StatusText;

    // RecordDetailPanel on a screen-sized root: the close button, a row of four pictures, the
    // seven fields, the list and the note, and the content (hidden) with the status text.
    static engine::GameObject& CreatePrefab();

    // The services and the settings outlive the panel. The settings name the record to ask for
    // and the base address of relative picture addresses. Listens to the record replies.
    void Construct(ScreenSwitcher& screens, net::ServerConnection& connection, foundation::IByteDownloader& downloader,
        foundation::IRemoteImageLoader& imageLoader, PanelRequestSettings& settings);

    // Wires the close button.
    void Start() override;

    // Switches the panel's object; showing also asks for the configured record (nothing is sent
    // before Construct).
    void SetVisible(bool visible) override;
    void Close();

    void OnServerMessage(const net::ServerMessage& message, const std::string& text);
    void Bind(const RecordReply& record);
    // Fetches the picture of the slot; an address that is neither relative nor http or https is
    // logged and not fetched.
    void LoadPicture(const std::optional<std::string>& url, size_t slot);

private:
    engine::Transient<ScreenSwitcher*> m_screens;
    engine::Transient<net::ServerConnection*> m_connection;
    engine::Transient<foundation::IByteDownloader*> m_downloader;
    engine::Transient<foundation::IRemoteImageLoader*> m_imageLoader;
    engine::Transient<const PanelRequestSettings*> m_settings;
    // Raised by every bind, hide and close: a picture of an older one is dropped.
    engine::Transient<int> m_generation;
    engine::Subscriptions m_subscriptions;
};

} // namespace ui
