#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace foundation {

// The tag of a DebugLogBuffer line; its name is written into the line.
enum class DebugLogTag {
    General = 0,
    World = 1,
    Message = 2,
    MessageLine = 3,
    Sent = 4,
    Traffic = 5,
    Content = 6,
    Diagnostic = 7,
};

// The name of the tag, or its number when it has none.
std::string DebugLogTagName(DebugLogTag tag);

// Every tagged line the client logs while it runs, kept in memory for the log screen. Lines are
// only ever added: there is no cap and no clear. Main thread only.
class DebugLogBuffer {
public:
    DebugLogBuffer() = delete;

    // Adds "<tag name><separator><text>".
    static void Append(DebugLogTag tag, std::string_view text);
    // Adds the line as it stands.
    static void AppendRaw(std::string_view line);
    // The list itself; a reader that shows it copies the lines out.
    static const std::vector<std::string>& Lines();
};

} // namespace foundation
