/*
 * Turns page replies from the server into text, a picture and clickable rows, and sends the
 * clicked row's request back. Control enters through OnServerMessage, which parses the reply and
 * hands the page to Fill; Fill rebuilds the page with the help of TakePicture and AddRow. The
 * picture comes later through two chained callbacks, download and then load, and m_fillCount ties
 * both to the fill that started them. Construct has to run first, since it stores the service
 * pointers and makes the message subscriptions.
 */
#include "ui/panels/MessagePanel.h"

#include "engine/content/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/content/IByteDownloader.h"
#include "foundation/content/IRemoteImageLoader.h"
#include "foundation/json/JsonExtensions.h"
#include "net/JsonHelper.h"
#include "net/JsonTokenReader.h"
#include "net/ServerConnection.h"
#include "net/TextConstantsNet.h"
#include "net/requests/MapPanelRequest.h"
#include "net/requests/MapPanelValueRequest.h"
#include "ui/widgets/MessageOptionRow.h"
#include "ui/model/MessagePage.h"
#include "ui/widgets/RowPlacement.h"
#include "ui/screens/ScreenSwitcher.h"
#include "ui/TextConstantsReplyPanels.h"

#include <memory>
#include <optional>
#include <regex>

namespace ui {

namespace {

// Erases in place and searches again from the same index, because the rest of the text has moved
// down to it: removing "ab" from "xababy" erases at 1 twice and leaves "xy". A match that forms
// across the erased spot stays: "aabb" becomes "ab".
void RemoveAll(std::string& text, std::string_view part)
{
    // An empty part is found at the start index and erases nothing, so the loop below would not
    // end.
    if (part.empty())
        return;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

// The first match of the pattern in the text, if any. The patterns are constants; a search that
// the regex engine refuses is logged and counts as no match.
std::optional<std::string> FirstMatch(const std::regex& pattern, const std::string& text)
{
    try {
        std::smatch match;
        if (std::regex_search(text, match, pattern))
            return match.str();
    } catch (const std::regex_error& error) {
        engine::Debug::LogError(std::string(TextConstants::PicturePatternFailedLog) + error.what());
    }
    return std::nullopt;
}

// The name as one path segment: every byte but the unreserved ones is percent-encoded, so that a
// name from the server cannot reach another path, host or query.
std::string EscapePathSegment(std::string_view name)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : name) {
        // Plain char may be signed. As an unsigned byte 0xC3 stays 195, so the shift gives 12 and
        // the mask gives 3, both valid indexes into kHex, and the result is "%C3".
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')
            || (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
        if (unreserved) {
            escaped += c;
        } else {
            escaped += '%';
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0x0F];
        }
    }
    return escaped;
}

// An element without a text value becomes an empty string, so its option still gets a row instead
// of ending the list.
std::string ElementText(const foundation::JsonValue& element)
{
    return net::JsonTokenReader::ValueText(element).value_or(std::string());
}

} // namespace


void MessagePanel::Construct(net::ServerConnection& connection, ScreenSwitcher& switcher, IScreen& ownScreen,
    foundation::IByteDownloader& downloader, foundation::IRemoteImageLoader& imageLoader)
{
    m_connection = &connection;
    m_switcher = &switcher;
    m_ownScreen = &ownScreen;
    m_downloader = &downloader;
    m_imageLoader = &imageLoader;
    // The lambda holds a Ref and tests it on each call, so a message that comes after the panel is
    // gone does nothing. One handler serves the three types; OnServerMessage tells them apart by
    // message.Type.
    const auto route = [panel = engine::Ref<MessagePanel>(this)](const net::ServerMessage& message, const std::string& text) {
        if (panel)
            panel->OnServerMessage(message, text);
    };
    for (const std::string_view type :
        {TextConstants::MessageTypeMenu1, TextConstants::MessageTypeMenu2, TextConstants::MessageTypeMenu3})
        m_subscriptions += connection.On(type, route);
}

void MessagePanel::OnServerMessage(const net::ServerMessage& message, const std::string& text)
{
    // Checked before any parsing, so a failed reply leaves the page and the current screen as they
    // are.
    if (!net::ServerMessage::IsOk(message))
        return;
    const std::string& type = message.Type;
    if (type == TextConstants::MessageTypeMenu1 || type == TextConstants::MessageTypeMenu2) {
        // The page is parsed before the screen is switched: an unreadable reply neither opens the
        // panel nor wipes the page it holds.
        const auto reply = foundation::JsonExtensions::FromJson<MessagePageReply>(text);
        if (!reply) {
            engine::Debug::LogError(std::string(TextConstants::MessagePageUnreadableLog) + reply.Error());
            return;
        }
        // Showing the screen that is already current would make it its own previous screen, and
        // closing would lead back to it.
        if (type == TextConstants::MessageTypeMenu1 && m_switcher && !m_switcher->IsShown(m_ownScreen))
            m_switcher->Show(m_ownScreen);
        // Reached by both types. When the screen is already current, a MessageTypeMenu1 reply only
        // replaces the page.
        Fill(reply->Page);
    }
    // Only an open panel closes: going back from another screen would leave that one.
    if (type == TextConstants::MessageTypeMenu3 && m_switcher && m_switcher->IsShown(m_ownScreen))
        m_switcher->Show(m_switcher->Previous());
}

void MessagePanel::Fill(const MessagePage& page)
{
    // Raised before TakePicture copies it. A download started by fill 3 that returns when the
    // count is 4 belongs to an older page and is dropped.
    ++m_fillCount;
    RowPlacement::DestroyAll(*m_rows);
    // Hidden up front, so a page without a picture, or one whose download fails, does not keep the
    // picture of the page before.
    if (Picture)
        Picture->gameObject().SetActive(false);
    const std::string text = TakePicture(page.Text);
    if (PageText)
        PageText->SetText(std::string(TextConstants::ItemTextPrefix) + page.Title
            + std::string(TextConstants::MessageTitleSuffix) + text);
    if (!OptionRowTemplate || !Content)
        return;

    // The distance from the top of Content, counted as a positive number; AddRow negates it. With
    // two options and a leave row, each 40 high, the rows sit at 50, 95 and 140, and the content
    // height becomes 140 + 40 + 50 = 230.
    float y = TopMargin;
    for (size_t i = 0; i < page.Options.size(); ++i) {
        const foundation::JsonValue* option = page.Options[i].Get();
        // The size test guards the iterator below, which reads two elements without checking for
        // the end. Elements after the second are ignored.
        if (!option || !option->IsArray() || option->Size() < 2) {
            engine::Debug::LogError(std::string(TextConstants::MessageOptionMalformedLog) + std::to_string(i));
            break;
        }
        auto element = option->Elements().begin();
        const foundation::JsonValue value = *element;
        const foundation::JsonValue label = *++element;
        // Serialized now and kept as text in the row's click handler, so a later click needs
        // nothing from the page.
        net::MapPanelValueRequest request;
        request.Value = ElementText(value);
        const auto row = AddRow(ElementText(label), net::JsonHelper::Serialize(request), y);
        y += row->GetSize().y + RowSpacing;
    }
    const auto leave = AddRow(std::string(TextConstants::LeaveOptionLabel), net::JsonHelper::Serialize(net::MapPanelRequest {}), y);
    Content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, y + leave->GetSize().y + BottomMargin);
}

// Searches in two steps: the first tag in the text, then the name inside that tag alone. Every
// path returns the text at once, so the page never waits for its picture.
std::string MessagePanel::TakePicture(std::string text)
{
    // Function statics compile the two patterns once, on the first call, and not again for each
    // page.
    static const std::regex tagPattern {std::string(TextConstants::PictureTagPattern)};
    static const std::regex namePattern {std::string(TextConstants::PictureNamePattern)};
    const auto tag = FirstMatch(tagPattern, text);
    if (!tag)
        return text;
    // Repeats of this same tag go too, but a second, different tag stays in the text, since only
    // the first match is looked at.
    RemoveAll(text, *tag);
    auto name = FirstMatch(namePattern, *tag);
    if (!name)
        return text;
    RemoveAll(*name, TextConstants::StringArgText);
    // A dot segment would climb out of the picture folder.
    if (name->empty() || *name == "." || *name == ".." || !m_downloader)
        return text;

    const int fill = m_fillCount;
    // Dots pass through EscapePathSegment unchanged, which is why the two dot names are turned
    // away above. A name like "a b/c" becomes "a%20b%2Fc" and stays one segment.
    const std::string url = std::string(TextConstants::TextPrefix) + EscapePathSegment(*name);
    m_downloader->Get(url, [panel = engine::Ref<MessagePanel>(this), fill](foundation::SharedBytes bytes) {
        // The panel is tested before its members are read, so the order of these conditions
        // matters.
        if (!bytes || !panel || panel->m_fillCount != fill || !panel->m_imageLoader)
            return;
        // The same checks run again in the inner callback, because the page may change or the
        // panel may go while the image loads.
        panel->m_imageLoader->Load(std::move(bytes), [panel, fill](std::shared_ptr<engine::Texture2D> texture) {
            if (!texture || !panel || panel->m_fillCount != fill || !panel->Picture)
                return;
            panel->Picture->SetTexture(std::move(texture));
            // Shown only after the new texture is set, so the old one does not appear for a
            // moment.
            panel->Picture->gameObject().SetActive(true);
        });
    });
    return text;
}

// Needs OptionRowTemplate and Content to be set; Fill checks both before its first call. The row
// is returned so that Fill can add its height to the running offset.
engine::Ref<MessageOptionRow> MessagePanel::AddRow(std::string label, std::string request, float y)
{
    engine::Ref<MessageOptionRow> row = engine::GameObject::Instantiate(*OptionRowTemplate, Content.get());
    row->Setup(std::move(label));
    m_subscriptions += row->Clicked.Add([panel = engine::Ref<MessagePanel>(this), request = std::move(request)] {
        if (panel)
            panel->Send(request);
    });
    row->SetTop({0.0f, -y});
    m_rows->push_back(row);
    return row;
}

void MessagePanel::Send(const std::string& request)
{
    if (m_connection)
        m_connection->Send(request);
}

} // namespace ui
