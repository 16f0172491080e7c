#include "ui/panels/LogViewPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/logging/DebugLogBuffer.h"
#include "ui/prefabs/PrefabParts.h"
#include "ui/screens/ScreenSwitcher.h"
#include "ui/TextConstantsChatPanels.h"
#include "ui/TextConstantsMenus.h"
#include "ui/TextConstantsPanels.h"
#include "ui/widgets/RowPlacement.h"

namespace ui {

engine::GameObject& LogViewPanel::CreatePrefab()
{
    engine::GameObject& root = PrefabParts::Root(TextConstants::LogViewPanelName, {760.0f, 560.0f});
    auto& panel = root.AddComponent<LogViewPanel>();
    panel.Host = &panel;
    engine::GameObject& view
        = PrefabParts::Element(root, TextConstants::ScrollListMessagesName, {0.0f, 1.0f}, {700.0f, 480.0f}, {10.0f, -60.0f});
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(false);
    engine::GameObject& content = PrefabParts::Child(view, TextConstants::ChatListContentName);
    panel.Content = &PrefabParts::TopStrip(content, 0.0f);
    scroll.SetContent(panel.Content.get());
    panel.Scroll = &scroll;
    panel.RowPrefab = LineRow::CreatePrefab().GetComponent<LineRow>();
    panel.CloseButton = PrefabParts::Button(
        root, TextConstants::LogViewCloseName, TextConstants::CloseLabel, {1.0f, 1.0f}, {44.0f, 44.0f}, {-10.0f, -10.0f});
    return root;
}

void LogViewPanel::Construct(ScreenSwitcher& switcher) { m_switcher = &switcher; }

void LogViewPanel::Start()
{
    if (CloseButton)
        CloseButton->onClick.AddListener([panel = engine::Ref<LogViewPanel>(this)] {
            if (panel && panel->m_switcher && panel->ReturnScreen)
                panel->m_switcher->Show(panel->ReturnScreen);
        });
}

void LogViewPanel::OnEnable() { Refresh(); }

void LogViewPanel::Refresh()
{
    m_lines.value = foundation::DebugLogBuffer::Lines();
    StartBuild();
}

void LogViewPanel::Rebuild() { StartBuild(); }

void LogViewPanel::StartBuild()
{
    if (!gameObject().activeInHierarchy())
        return;
    if (!Host || !Host->isActiveAndEnabled()) {
        engine::Debug::LogError(TextConstants::LogViewHostMissingLog);
        return;
    }
    Host->StartCoroutine(BuildRoutine(engine::Ref<LogViewPanel>(this), m_lines.value));
}

void LogViewPanel::ClearRows() { RowPlacement::DestroyAll(m_rows.value); }

engine::Routine LogViewPanel::BuildRoutine(engine::Ref<LogViewPanel> panel, std::vector<std::string> lines)
{
    panel->ClearRows();
    if (!panel->RowPrefab || !panel->Content)
        co_return;
    for (std::string& line : lines) {
        LineRow& row = engine::GameObject::Instantiate(*panel->RowPrefab, panel->Content.get());
        row.gameObject().SetActive(true);
        row.SetText(std::move(line));
        panel->m_rows->emplace_back(&row);
    }
    // The texts are laid out by the end of the frame: only then are the rows' heights known.
    co_await engine::WaitForEndOfFrame();
    if (!panel)
        co_return;
    RowPlacement::Stack(panel->m_rows.value, panel->Content.get(), RowGap);
    co_await engine::WaitForEndOfFrame();
    if (panel && panel->Scroll)
        panel->Scroll->SetNormalizedPosition({0.0f, 0.0f});
}

} // namespace ui
