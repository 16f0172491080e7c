#pragma once

namespace engine {
class GameObject;
}

namespace ui {

// The shell's prefabs, built in code: each function makes a new prefab (outside every scene) with
// its behaviour on the root and the behaviour's fields wired into the prefab's own tree, so that an
// instance points at its own parts. The composition root instantiates them and gives the
// behaviours their services.
class ShellPrefabs {
public:
    ShellPrefabs() = delete;

    // A window on a canvas of its own, drawn over the other interface (sorting order
    // DialogSortingOrder), with a backdrop that takes the pointer from everything behind it. Root:
    // DialogWindow; the button template sits under an inactive holder.
    static engine::GameObject& BuildDialogWindow();
    // A hidden notice at the top of its parent: NoticePopup on the root, its own coroutine host.
    static engine::GameObject& BuildNoticePopup();
    // A horizontal fill bar with its caption: TimedFillBar on the root.
    static engine::GameObject& BuildTimedFillBar();
    // A radial fill with the seconds in its middle: CountdownText on the root.
    static engine::GameObject& BuildCountdownText();
    // A status line, hidden until the first status text: LoadingStatusView on the root.
    static engine::GameObject& BuildLoadingStatusView();
    // A row of the parent's width, anchored at the parent's top: TextBlockRow on the root.
    static engine::GameObject& BuildTextBlockRow();

    static constexpr int DialogSortingOrder = 100;
};

} // namespace ui
