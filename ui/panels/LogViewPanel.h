#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/loop/Coroutine.h"
#include "engine/core/Transient.h"
#include "ui/widgets/LineRow.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
} // namespace engine

namespace ui {

class IScreen;
class ScreenSwitcher;

// The log view: the lines of the in-memory log (DebugLogBuffer) as rows, copied when the panel is
// shown and stacked from the top, scrolled to the newest. The lines are those the subsystems
// wrote, so what the connection logged is already masked. Later lines appear on the next refresh.
// Main thread only.
class LogViewPanel : public engine::Behaviour {
public:
    static constexpr float RowGap = 10.0f;

    // Shown when the close button is pressed; nothing when unset.
    IScreen* ReturnScreen = nullptr;
    engine::Ref<engine::ScrollRect> Scroll;
    // The rows' parent.
    engine::Ref<engine::RectTransform> Content;
    engine::Ref<LineRow> RowPrefab;
    engine::Ref<engine::Button> CloseButton;
    // Runs the build routine.
    engine::Ref<engine::Behaviour> Host;

    // The panel with its scroll view, row prefab and close button; it hosts its own routine.
    static engine::GameObject& CreatePrefab();

    void Construct(ScreenSwitcher& switcher);

    void Start() override;
    // Refreshes.
    void OnEnable() override;

    // Copies the log's lines and, while the panel is active, rebuilds the rows from them.
    void Refresh();
    // Rebuilds the rows from the lines copied last, while the panel is active.
    void Rebuild();
    void ClearLines() { m_lines->clear(); }
    void ClearRows();

    const std::vector<std::string>& Lines() const { return m_lines.value; }
    const std::vector<engine::Ref<LineRow>>& Rows() const { return m_rows.value; }

private:
    static engine::Routine BuildRoutine(engine::Ref<LogViewPanel> panel, std::vector<std::string> lines);
    void StartBuild();

    ScreenSwitcher* m_switcher = nullptr;
    engine::Transient<std::vector<engine::Ref<LineRow>>> m_rows;
    engine::Transient<std::vector<std::string>> m_lines;
};

} // namespace ui
