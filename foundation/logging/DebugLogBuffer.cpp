/*
 * Collects log lines in one process-wide list that is created on first use. Append puts the tag's
 * name before the text, AppendRaw stores the line unchanged, and Lines exposes the same list for
 * reading.
 */
#include "foundation/logging/DebugLogBuffer.h"

#include "foundation/logging/TextConstantsLogging.h"

namespace foundation {

namespace {

std::vector<std::string>& MutableLines()
{
    static std::vector<std::string> lines;
    return lines;
}

} // namespace

std::string DebugLogTagName(DebugLogTag tag)
{
    switch (tag) {
    case DebugLogTag::General:
        return "General";
    case DebugLogTag::World:
        return "World";
    case DebugLogTag::Message:
        return "Message";
    case DebugLogTag::MessageLine:
        return "MessageLine";
    case DebugLogTag::Sent:
        return "Sent";
    case DebugLogTag::Traffic:
        return "Traffic";
    case DebugLogTag::Content:
        return "Content";
    case DebugLogTag::Diagnostic:
        return "Diagnostic";
    }
    // Reached only by a value outside the enumeration: 9 gives "9".
    return std::to_string(static_cast<int>(tag));
}

void DebugLogBuffer::Append(DebugLogTag tag, std::string_view text)
{
    std::string line = DebugLogTagName(tag);
    line += TextConstants::LogTagSeparator;
    line += text;
    MutableLines().push_back(std::move(line));
}

void DebugLogBuffer::AppendRaw(std::string_view line)
{
    MutableLines().emplace_back(line);
}

// Adding a line may reallocate the list, so iterators and references to its lines must not be kept
// across an Append or AppendRaw.
const std::vector<std::string>& DebugLogBuffer::Lines()
{
    return MutableLines();
}

} // namespace foundation
