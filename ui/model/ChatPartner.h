#pragma once

#include <string>

namespace ui {

// One person the player can write to, as the chat service lists them.
struct ChatPartner {
    // The key that IChatService::Send takes.
    std::string Id;
    // The display name. It comes from another player: views show it without rich text.
    std::string Text;
    // Chooses the partner's icon (see ChatPanel::KindIcon).
    std::string Kind;

    bool operator==(const ChatPartner&) const = default;
};

} // namespace ui
