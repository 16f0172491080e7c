#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ui {

// One line of chat as the chat service keeps it.
struct ChatEntry {
    // The server's message id, or an id the client made up for a line it shows before the echo.
    std::string Id;
    std::string Time;
    // What the sender typed, unescaped.
    std::string Text;
    std::string Sender;
    std::string SenderDisplay;
    // The addressee's user name; absent, empty or TextConstants::ChatText means everyone.
    std::optional<std::string> Recipient;
    std::string RecipientDisplay;
    std::int32_t Channel = 0;
    // The line as a message row shows it (see IChatService::FormatLine).
    std::string Rich;

    // True when the line is addressed to everyone: Recipient is absent or empty, or equals
    // TextConstants::ChatText exactly (case kept). Reads no other field.
    bool IsEmptyOrDefault() const;
};

} // namespace ui
