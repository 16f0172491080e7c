#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace foundation {

// A text that may be missing: nullopt stands for a null text of the caller.
using OptionalText = std::optional<std::string_view>;

// Appends time-stamped lines to one UTF-8 file under the persistent data path and echoes each
// line to the engine log. The file is opened and closed on every write, never truncated, and
// keeps the lines of earlier runs. A write that fails costs one engine warning and the line, never
// the caller. Main thread only.
class FileLog {
public:
    FileLog() = delete;

    static void Write(std::string_view message);
    static void WriteIfNotEmpty(std::string_view message);
    // Fixes the file path on first use and announces it in the engine log once per run.
    static void EnsurePath();
    // The file path; empty until the first write or EnsurePath.
    static const std::filesystem::path& Path();

    // "<label A><first><label B><second>[ <note>]"; a missing first or second is written as the
    // separator text, an empty note is left out with its space.
    static void WriteEntry(OptionalText first, OptionalText second, std::string_view note);
    static void WriteNumbers(OptionalText subject, int first, int second);
    static void WriteNumber(OptionalText subject, int value);
    static void WriteValues(OptionalText a, OptionalText b, int value, OptionalText c, OptionalText d);
    // "<A><code><B><subject>[ <note>]<C><text>[<D><detail>]"; the detail part only when the
    // detail is not empty and differs from the text.
    static void WriteRecord(int code, OptionalText detail, OptionalText text, OptionalText subject, OptionalText note);

    // Forgets the path and the announcement, so that a test starts a fresh run.
    static void ResetForTests();
};

} // namespace foundation
