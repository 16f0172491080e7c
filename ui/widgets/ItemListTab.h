#pragma once

#include "ui/widgets/ChatTabButton.h"

namespace ui {

// One channel tab of the tabbed chat view: the chat tab's label rule (cut after 13 characters,
// width within 72..160) and its normal and selected colours.
class ItemListTab : public ChatTabButton {
public:
    static engine::GameObject& CreatePrefab();
};

} // namespace ui
