#pragma once

namespace engine {
class GameObject;
}

namespace ui {

// The prefabs of the reply list panel and the message panel, built in code: the behaviour on the
// root, its fields wired into the prefab's own tree. The row templates sit under an inactive
// holder; the rows are cloned into the content of a vertical scroll view. The composition root
// instantiates them and calls Construct.
class ReplyPanelPrefabs {
public:
    ReplyPanelPrefabs() = delete;

    // ReplyListPanel: the scroll view with its content and the back button below it. A row is
    // RowHeight high: icon on the left, title, value on the right.
    static engine::GameObject& BuildReplyListPanel();
    // MessagePanel: the picture (hidden) at the top left, the page text beside it, the options'
    // scroll view below. An option row is a full-width button OptionRowHeight high.
    static engine::GameObject& BuildMessagePanel();

    static constexpr float RowHeight = 40.0f;
    static constexpr float OptionRowHeight = 30.0f;
};

} // namespace ui
