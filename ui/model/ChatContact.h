#pragma once

#include <string>

namespace ui {

// One person the player can write to, as the chat service lists them.
struct ChatContact {
    // The key that IChatService::Send takes (the user name).
    std::string Key;
    // The display name. It comes from another player: views show it without rich text, or
    // escaped.
    std::string Label;
    // Chooses the contact's icon (see ChatPanel::KindIcon).
    std::string Kind;

    bool operator==(const ChatContact&) const = default;
};

// One private conversation, newest first in the service's list.
struct ChatConversation {
    // The partner's user name.
    std::string Key;
    std::string Label;
    // The time of the newest line with the partner, or empty.
    std::string LastTime;

    bool operator==(const ChatConversation&) const = default;
};

} // namespace ui
