/*
 * Fills a panel with rows from the replies the server sends and fetches an icon for some of them.
 * Construct hooks the panel to the connection; a received reply then passes through
 * OnServerMessage, which filters it, clears the old rows, brings up the screen and clones new
 * rows. LoadIcon finishes later, after a download and an image load, so m_rebuildCount ties its
 * result to the rows it was asked for.
 */
#include "ui/panels/ReplyListPanel.h"

#include "engine/content/Resources.h"
#include "engine/content/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "foundation/content/IByteDownloader.h"
#include "foundation/content/IRemoteImageLoader.h"
#include "foundation/json/JsonExtensions.h"
#include "net/JsonHelper.h"
#include "net/ServerConnection.h"
#include "net/TextConstantsNet.h"
#include "ui/model/ReplyList.h"
#include "ui/widgets/ReplyRow.h"
#include "ui/widgets/RowPlacement.h"
#include "ui/screens/ScreenSwitcher.h"
#include "ui/TextConstantsReplyPanels.h"

#include <memory>

namespace ui {


void ReplyListPanel::Construct(ScreenSwitcher& switcher, net::ServerConnection& connection, IScreen& ownScreen,
    foundation::IByteDownloader& downloader, foundation::IRemoteImageLoader& imageLoader)
{
    m_switcher = &switcher;
    m_ownScreen = &ownScreen;
    m_downloader = &downloader;
    m_imageLoader = &imageLoader;
    // The callback holds a Ref and tests it, so a message that arrives after the panel is gone
    // does nothing.
    m_subscriptions += connection.On(TextConstants::MessageTypeReply,
        [panel = engine::Ref<ReplyListPanel>(this)](const net::ServerMessage& message, const std::string& text) {
            if (panel)
                panel->OnServerMessage(message, text);
        });
    if (BackButton)
        BackButton->onClick.AddListener([panel = engine::Ref<ReplyListPanel>(this)] {
            if (panel && panel->m_switcher)
                panel->m_switcher->Show(panel->m_switcher->Previous());
        });
}

void ReplyListPanel::OnServerMessage(const net::ServerMessage& message, const std::string& text)
{
    if (!net::ServerMessage::IsOk(message))
        return;
    const auto list = foundation::JsonExtensions::FromJson<ReplyList>(text);
    if (!list) {
        engine::Debug::LogError(std::string(TextConstants::ReplyListUnreadableLog) + list.Error());
        return;
    }
    if (!list->Kind.starts_with(TextConstants::ReplyListKindPrefix))
        return;

    // Raised before the old rows go, and for an empty list too, so icons still on their way for
    // earlier rows no longer match.
    ++m_rebuildCount;
    RowPlacement::DestroyAll(*m_rows);
    // Showing the screen that is already current would make it its own previous screen, and the
    // back button would lead nowhere.
    if (m_switcher && !m_switcher->IsShown(m_ownScreen))
        m_switcher->Show(m_ownScreen);
    // An empty list still clears the rows and shows the screen; the content then keeps its former
    // height.
    if (list->Entries.empty() || !RowTemplate || !Content)
        return;

    std::shared_ptr<engine::Texture2D> amountIcon;
    float y = RowSpacing;
    for (const ReplyListEntry& entry : list->Entries) {
        engine::Ref<ReplyRow> row = engine::GameObject::Instantiate(*RowTemplate, Content.get());
        // A positive amount takes the place of the entry's name, count and own icon.
        if (entry.Amount > 0) {
            row->SetTexts(std::string(TextConstants::ReplyAmountLabel), std::to_string(entry.Amount));
            if (!amountIcon)
                amountIcon = engine::Resources::Load<engine::Texture2D>(TextConstants::ReplyAmountIconPath);
            if (row->Icon)
                row->Icon->SetTexture(amountIcon);
        } else {
            row->SetTexts(entry.Name, std::to_string(entry.Count));
            LoadIcon(row, entry.IconUrl);
        }
        // y is the distance down from the content's top, so it is negated. With rows 80 high the
        // first stands at -50 and the second at -180; y ends at 310 and the content becomes 360
        // high.
        row->SetTop({0.0f, -y});
        m_rows->push_back(row);
        y += row->GetSize().y + RowSpacing;
    }
    Content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, y + RowSpacing);
}

void ReplyListPanel::LoadIcon(const engine::Ref<ReplyRow>& row, const std::string& url)
{
    // An entry without an address has no icon to fetch.
    if (url.empty() || !m_downloader)
        return;
    const int rebuild = m_rebuildCount;
    auto isCurrent = [panel = engine::Ref<ReplyListPanel>(this), row, rebuild] {
        return panel && row && panel->m_rebuildCount == rebuild;
    };
    m_downloader->Get(url, [panel = engine::Ref<ReplyListPanel>(this), row, isCurrent](foundation::SharedBytes bytes) {
        if (!bytes || !isCurrent() || !panel->m_imageLoader)
            return;
        // Loading the image is a second wait, so the row and the rebuild number are tested again
        // when the texture arrives.
        panel->m_imageLoader->Load(std::move(bytes), [row, isCurrent](std::shared_ptr<engine::Texture2D> texture) {
            if (texture && isCurrent() && row->Icon)
                row->Icon->SetTexture(std::move(texture));
        });
    });
}

} // namespace ui
