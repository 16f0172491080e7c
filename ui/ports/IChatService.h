#pragma once

#include "engine/core/Event.h"
#include "ui/model/ChatEntry.h"
#include "ui/model/ChatPartner.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// The chat service as the interface shell uses it: the lines and partners to show, and sending.
// The chat subsystem implements it. Main thread only; both events are raised on the main thread.
class IChatService {
public:
    virtual ~IChatService() = default;

    // Every line to show as a message row, oldest first.
    virtual const std::vector<ChatEntry>& Lines() const = 0;
    // The people the player can write to, in the service's order.
    virtual const std::vector<ChatPartner>& Partners() const = 0;
    // Raised when the lines or the partners changed.
    virtual engine::Event<>& Changed() = 0;
    // Raised once per chat message that arrives (new chat activity).
    virtual engine::Event<>& MessageReceived() = 0;
    // Sends the text to the partner, or to everyone when there is no partner id. The caller does
    // not wait for a result.
    virtual void Send(const std::string& text, const std::optional<std::string>& partnerId) = 0;
    // The id of the partner whose display text this is, or nothing.
    virtual std::optional<std::string> FindPartnerId(std::string_view displayText) const = 0;
    // The rich text of a message row. What another player typed (the message, the names) must be
    // escaped with RichTextEscape (EscapeKeepingSprites for the message, so that the sprite tags
    // of the sprite buttons still show), so that it cannot bring tags of its own into the row.
    virtual std::string FormatLine(const ChatEntry& line) const = 0;
};

} // namespace ui
