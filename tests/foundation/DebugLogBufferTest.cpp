/*
 * Two properties of the debug log buffer are tested: how tagged and raw lines are stored, and how
 * a tag value turns into a name.
 */
#include "foundation/logging/DebugLogBuffer.h"

#include <gtest/gtest.h>

namespace {

using foundation::DebugLogBuffer;
using foundation::DebugLogTag;

TEST(DebugLogBuffer, AppendWritesTagNameSeparatorAndText)
{
    // The buffer is static and may already hold lines, so the checks count from its present size
    // instead of assuming it is empty.
    const std::size_t before = DebugLogBuffer::Lines().size();
    DebugLogBuffer::Append(DebugLogTag::Sent, "abc");
    DebugLogBuffer::Append(DebugLogTag::MessageLine, "");
    DebugLogBuffer::AppendRaw("");
    DebugLogBuffer::AppendRaw("raw line");

    const auto& lines = DebugLogBuffer::Lines();
    ASSERT_EQ(lines.size(), before + 4);
    EXPECT_EQ(lines[before], "Sent: abc");
    EXPECT_EQ(lines[before + 1], "MessageLine: ");
    EXPECT_EQ(lines[before + 2], "");
    EXPECT_EQ(lines[before + 3], "raw line");
}

TEST(DebugLogBuffer, TagWithoutANameIsWrittenAsItsNumber)
{
    EXPECT_EQ(foundation::DebugLogTagName(DebugLogTag::World), "World");
    // 42 is cast from a plain number to reach the fallback for values that have no name.
    EXPECT_EQ(foundation::DebugLogTagName(static_cast<DebugLogTag>(42)), "42");
}

} // namespace
