/*
 * Builds the record panel in code, requests a record when shown and spreads the reply over its
 * texts and pictures. The request leaves from SetVisible; the answer comes through the
 * subscription made in Construct to OnServerMessage, and Bind fills the texts and calls
 * LoadPicture for each slot. Pictures arrive later through two chained callbacks, which compare
 * the m_generation they started with against the present one. Construct has to come before the
 * first showing, or nothing is requested and no reply is heard.
 */
#include "ui/panels/RecordDetailPanel.h"

#include "engine/content/Texture2D.h"
#include "engine/core/AsciiText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "foundation/content/IByteDownloader.h"
#include "foundation/content/IRemoteImageLoader.h"
#include "foundation/json/JsonExtensions.h"
#include "net/ServerConnection.h"
#include "net/ServerMessage.h"
#include "net/TextConstantsNet.h"
#include "ui/AliveCall.h"
#include "ui/model/PanelRequestSettings.h"
#include "ui/model/RecordReply.h"
#include "ui/prefabs/PrefabParts.h"
#include "ui/screens/PanelShowRequest.h"
#include "ui/screens/ScreenSwitcher.h"
#include "ui/TextConstantsMenus.h"
#include "ui/TextConstantsReplyPanels.h"
#include "ui/TextConstantsServerMenu.h"

namespace ui {

namespace {

constexpr float kPictureSize = 110.0f;
constexpr float kMargin = 20.0f;
constexpr float kFieldHeight = 28.0f;

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && engine::AsciiEqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// The address to fetch: a relative one below the base, a whole one as it stands when it is http
// or https; none for anything else.
std::optional<std::string> PictureAddress(const std::string& url, std::string_view base)
{
    // An address without the marker counts as relative. It is joined to the base with nothing in
    // between, so one of the two has to bring the separator: "pics/" and "a.png" give
    // "pics/a.png".
    if (url.find(TextConstants::MatchMarker) == std::string::npos)
        return std::string(base) + url;
    // Letter case is ignored here, so a scheme written in capitals is accepted as well.
    if (StartsWithIgnoreCase(url, TextConstants::HttpScheme) || StartsWithIgnoreCase(url, TextConstants::HttpsScheme))
        return url;
    return std::nullopt;
}

} // namespace

engine::GameObject& RecordDetailPanel::CreatePrefab()
{
    engine::GameObject& root = PrefabParts::Root(TextConstants::RecordDetailPanelName, {760.0f, 560.0f});
    auto& panel = root.AddComponent<RecordDetailPanel>();
    panel.CloseButton = PrefabParts::Button(root, TextConstants::RecordDetailCloseName,
        TextConstants::RecordDetailCloseLabel, {1.0f, 1.0f}, {100.0f, 40.0f}, {-10.0f, -10.0f});
    // The step is 110 + 10 = 120, which puts the pictures at x = 20, 140, 260 and 380. The
    // vertical offsets are negative because they run down from the top edge.
    for (size_t i = 0; i < PictureCount; ++i) {
        engine::GameObject& picture = PrefabParts::Element(root,
            std::string(TextConstants::RecordPictureName) + std::to_string(i + 1), {0.0f, 1.0f},
            {kPictureSize, kPictureSize}, {kMargin + i * (kPictureSize + 10.0f), -60.0f});
        auto& image = picture.AddComponent<engine::RawImage>();
        image.SetRaycastTarget(false);
        panel.Pictures[i] = image;
    }
    // 60 + 110 + 10 = 180. The fields step by 30 from there, so the seven start at 180, 210 and so
    // on to 360.
    const float fieldsTop = 60.0f + kPictureSize + 10.0f;
    for (size_t i = 0; i < FieldCount; ++i)
        panel.FieldTexts[i] = PrefabParts::TextAt(root, std::string(TextConstants::RecordFieldName) + std::to_string(i + 1),
            {0.0f, 1.0f}, {720.0f, kFieldHeight}, {kMargin, -(fieldsTop + i * (kFieldHeight + 2.0f))});
    // 180 + 7 * 30 = 390. The list is two field heights, 56, so the note starts at 448. A change
    // to PictureCount leaves this column alone, but a change to FieldCount moves the list and the
    // note.
    const float listTop = fieldsTop + FieldCount * (kFieldHeight + 2.0f);
    panel.ListText = PrefabParts::TextAt(
        root, TextConstants::RecordListName, {0.0f, 1.0f}, {720.0f, 2.0f * kFieldHeight}, {kMargin, -listTop});
    panel.NoteText = PrefabParts::TextAt(root, TextConstants::RecordNoteName, {0.0f, 1.0f}, {720.0f, kFieldHeight},
        {kMargin, -(listTop + 2.0f * kFieldHeight + 2.0f)});
    engine::GameObject& content
        = PrefabParts::Element(root, TextConstants::RecordDetailContentName, {0.5f, 0.0f}, {740.0f, 40.0f}, {0.0f, 10.0f});
    panel.Content = content;
    panel.StatusText
        = PrefabParts::TextAt(content, TextConstants::RecordDetailStatusName, {0.5f, 1.0f}, {720.0f, 32.0f});
    // StatusText is a child of content, so it stays hidden with it until Bind gets a record with a
    // good status.
    content.SetActive(false);
    return root;
}

void RecordDetailPanel::Construct(ScreenSwitcher& screens, net::ServerConnection& connection,
    foundation::IByteDownloader& downloader, foundation::IRemoteImageLoader& imageLoader, PanelRequestSettings& settings)
{
    m_screens.value = &screens;
    m_connection.value = &connection;
    m_downloader.value = &downloader;
    m_imageLoader.value = &imageLoader;
    m_settings.value = &settings;
    // From injection on, not from the first frame shown: the reply to the request that showing
    // sends may come before that frame.
    const engine::Ref<RecordDetailPanel> self(this);
    // The handler keeps a Ref and not a bare pointer, so a reply that comes after the panel is
    // gone is ignored.
    m_subscriptions += connection.On(
        TextConstants::MenuCommandText, [self](const net::ServerMessage& message, const std::string& text) {
            if (self)
                self->OnServerMessage(message, text);
        });
}

void RecordDetailPanel::Start()
{
    const engine::Ref<RecordDetailPanel> self(this);
    if (CloseButton)
        CloseButton->onClick.AddListener(AliveCall(self, &RecordDetailPanel::Close));
}

void RecordDetailPanel::SetVisible(bool visible)
{
    // Raised on hiding so that a download from this showing stays stale even if the panel is shown
    // again before it returns; a test for an active object alone would let it through.
    if (!visible)
        ++m_generation.value;
    // Before Construct both the settings and the connection are null, and the call below is handed
    // those nulls.
    const PanelRequestSettings* settings = m_settings.value;
    PanelShowRequest::SetVisible(*this, visible, m_connection.value, TextConstants::RecordRequestKey,
        settings ? &settings->RecordValue : nullptr);
}

void RecordDetailPanel::Close()
{
    // Content is hidden here and not in SetVisible, so after a close the next showing starts
    // without it until a good record is bound. The texts keep their old values until then.
    ++m_generation.value;
    if (Content)
        Content->SetActive(false);
    if (m_screens.value)
        m_screens.value->Show(m_screens.value->Previous());
}

void RecordDetailPanel::OnServerMessage(const net::ServerMessage& message, const std::string& text)
{
    // Two statuses are at work: the message's own decides here whether the reply is read at all,
    // the record's decides in Bind whether Content is shown.
    if (!net::ServerMessage::IsOk(message))
        return;
    const auto record = foundation::JsonExtensions::FromJson<RecordReply>(text);
    if (!record) {
        engine::Debug::LogError(std::string(TextConstants::RecordReplyUnreadableLog) + record.Error());
        return;
    }
    Bind(*record);
}

void RecordDetailPanel::Bind(const RecordReply& record)
{
    // Has to come before the loop, since LoadPicture copies the number; raised afterwards, it
    // would make this record's own pictures stale.
    ++m_generation.value;
    // A record may carry fewer than four addresses: the pictures without one stay empty.
    for (size_t i = 0; i < PictureCount; ++i)
        LoadPicture(i < record.pictureUrls.size() ? record.pictureUrls[i] : std::nullopt, i);
    for (size_t i = 0; i < FieldCount; ++i) {
        if (FieldTexts[i])
            FieldTexts[i]->SetText(record.texts[i]);
    }
    // Each item gets the prefix before it and the separator after it, the last one included. With
    // no items the string stays empty and clears the list of the record before.
    std::string list;
    for (const std::string& item : record.listItems) {
        list += TextConstants::RecordListItemPrefix;
        list += item;
        list += TextConstants::TextSeparator;
    }
    if (ListText)
        ListText->SetText(list);
    if (NoteText)
        NoteText->SetText(record.note);
    // By now the pictures, fields, list and note already show this record, whatever its status. A
    // bad status leaves Content and StatusText as they were.
    if (!RecordReply::IsOk(record))
        return;
    if (Content)
        Content->SetActive(true);
    if (StatusText)
        StatusText->SetText(record.statusNote);
}

void RecordDetailPanel::LoadPicture(const std::optional<std::string>& url, size_t slot)
{
    if (slot >= PictureCount)
        return;
    // Cleared before any of the early returns, so a slot with no address, a refused one or a
    // failed download stays empty and does not show the previous record's picture.
    if (Pictures[slot])
        Pictures[slot]->SetTexture(nullptr);
    if (!url)
        return;
    const PanelRequestSettings* settings = m_settings.value;
    const std::string_view base = settings ? std::string_view(settings->PictureBaseUrl) : TextConstants::TextPrefix;
    const std::optional<std::string> address = PictureAddress(*url, base);
    if (!address) {
        engine::Debug::LogWarning(std::string(TextConstants::RecordPictureRefusedLog) + *url);
        return;
    }
    if (!m_downloader.value)
        return;
    const engine::Ref<RecordDetailPanel> self(this);
    const int generation = m_generation.value;
    // The copied number is compared with the live one: a download started at 5 is refused once a
    // bind, hide or close has made it 6. Switching off a parent object raises no number, so the
    // active state is asked too. The self test comes first because the others read through it.
    const auto current = [self, generation] {
        return self && self->m_generation.value == generation && self->gameObject().activeInHierarchy();
    };
    m_downloader.value->Get(*address, [self, slot, current](foundation::SharedBytes bytes) {
        // A true current() also means that self is alive, so m_imageLoader may only be read after
        // it.
        if (!bytes || !current() || !self->m_imageLoader.value)
            return;
        self->m_imageLoader.value->Load(std::move(bytes), [self, slot, current](std::shared_ptr<engine::Texture2D> texture) {
            // Asked again because a newer record or a hide may come while the image loads. The
            // slot was checked against PictureCount before the download began.
            if (texture && current() && self->Pictures[slot])
                self->Pictures[slot]->SetTexture(std::move(texture));
        });
    });
}

} // namespace ui
