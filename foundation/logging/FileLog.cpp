/*
 * Turns messages into time-stamped lines, echoes them to the engine log and appends them to a
 * file. The WriteEntry, WriteNumber, WriteNumbers, WriteValues and WriteRecord methods only build
 * a message; all of them end in Write, which fixes the path through EnsurePath and then calls
 * AppendLine. The path is the one state kept between calls, and an empty path means that none has
 * been chosen yet.
 */
#include "foundation/logging/FileLog.h"

#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/logging/TextConstantsLogging.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <system_error>

namespace foundation {

namespace {

std::filesystem::path& LogPath()
{
    static std::filesystem::path path;
    return path;
}

// Only a missing text gets the fallback; a text that is present but empty stays empty.
std::string_view OrDefault(OptionalText text, std::string_view fallback)
{
    return text ? *text : fallback;
}

bool HasText(OptionalText text)
{
    return text && !text->empty();
}

// Local time, to the millisecond.
std::string TimeStamp()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    char buffer[64];
    // strftime needs a terminated string, which a string_view does not promise, hence the copy.
    const std::string pattern(TextConstants::FileLogTimeStampFormat);
    const std::size_t length = std::strftime(buffer, sizeof buffer, pattern.c_str(), &local);
    // The remainder keeps the part below one second: 1700000000042 ms leaves 42, written as
    // ".042".
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%03d", static_cast<int>(millis));
    return std::string(buffer, length) + fraction;
}

// Appends the line and a line end; the byte-order mark goes first into a new or empty file.
// Returns the failure's text, or nothing.
std::optional<std::string> AppendLine(const std::filesystem::path& path, std::string_view line)
{
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    // A missing file makes file_size set the error, which counts as empty and brings the
    // byte-order mark. On success the error is cleared, so a failure of create_directories is not
    // seen here; it shows when fopen fails.
    const auto size = std::filesystem::file_size(path, error);
    const bool empty = error || size == 0;
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (!file)
        return std::generic_category().message(errno) + " (" + path.string() + ")";
    static constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
    bool written = !empty || std::fwrite(kByteOrderMark, 1, 3, file) == 3;
    written = written && std::fwrite(line.data(), 1, line.size(), file) == line.size();
    written = written && std::fputc('\n', file) != EOF;
    // Saved before fclose, which may change errno. Buffered bytes may reach the disk only at the
    // close, so a full disk can first show there; then the errno of fclose is the one reported.
    const int writeErrno = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed)
        return std::generic_category().message(written ? errno : writeErrno) + " (" + path.string() + ")";
    return std::nullopt;
}

} // namespace

void FileLog::Write(std::string_view message)
{
    const std::string line = CompositeFormat::Format(TextConstants::FileLogLineFormat, {TimeStamp(), message});
    // The echo comes before the file is touched, so the line reaches the engine log even when the
    // file cannot be written.
    engine::Debug::Log(std::string(TextConstants::FileLogEchoPrefix) + line);
    std::optional<std::string> failure;
    try {
        EnsurePath();
        failure = AppendLine(LogPath(), line);
    } catch (const std::exception& exception) {
        failure = exception.what();
    }
    if (failure)
        engine::Debug::LogWarning(std::string(TextConstants::FileLogWriteFailed) + *failure);
}

void FileLog::WriteIfNotEmpty(std::string_view message)
{
    // Without this test an empty message would leave a line with nothing but its time stamp.
    if (!message.empty())
        Write(message);
}

void FileLog::EnsurePath()
{
    if (!LogPath().empty())
        return;
    // The path is fixed once per run, so announcing it here announces it once.
    LogPath() = engine::Application::persistentDataPath() / TextConstants::FileLogFileName;
    engine::Debug::Log(std::string(TextConstants::FileLogPathNotice) + LogPath().string());
}

const std::filesystem::path& FileLog::Path()
{
    return LogPath();
}

// A missing first, a second of "x" and an empty note give "first=- second=x".
void FileLog::WriteEntry(OptionalText first, OptionalText second, std::string_view note)
{
    std::string line;
    line.reserve(128);
    line += TextConstants::FileLogEntryLabelA;
    line += OrDefault(first, TextConstants::FileLogMissingText);
    line += TextConstants::FileLogEntryLabelB;
    line += OrDefault(second, TextConstants::FileLogMissingText);
    if (!note.empty()) {
        line += ' ';
        line += note;
    }
    Write(line);
}

void FileLog::WriteNumbers(OptionalText subject, int first, int second)
{
    Write(CompositeFormat::Format(TextConstants::FileLogNumbersFormat,
        {OrDefault(subject, TextConstants::FileLogNumbersSubjectDefault), std::to_string(first), std::to_string(second)}));
}

void FileLog::WriteNumber(OptionalText subject, int value)
{
    Write(CompositeFormat::Format(TextConstants::FileLogNumberFormat,
        {OrDefault(subject, TextConstants::FileLogNumberSubjectDefault), std::to_string(value)}));
}

// The number takes the third place in the line, between b and c.
void FileLog::WriteValues(OptionalText a, OptionalText b, int value, OptionalText c, OptionalText d)
{
    Write(CompositeFormat::Format(TextConstants::FileLogValuesFormat,
        {OrDefault(a, TextConstants::FileLogValuesDefaultA), OrDefault(b, TextConstants::FileLogValuesDefaultB),
            std::to_string(value), OrDefault(c, TextConstants::FileLogValuesDefaultC),
            OrDefault(d, TextConstants::FileLogValuesDefaultD)}));
}

// The output order differs from that of the parameters: code, subject, note, text, detail. Code 7
// with the text "x", the detail "y" and nothing else gives "code=7 subject=(no subject) text=x
// detail=y".
void FileLog::WriteRecord(int code, OptionalText detail, OptionalText text, OptionalText subject, OptionalText note)
{
    std::string line;
    line.reserve(256);
    line += TextConstants::FileLogRecordLabelA;
    line += std::to_string(code);
    line += TextConstants::FileLogRecordLabelB;
    line += OrDefault(subject, TextConstants::FileLogRecordSubjectDefault);
    if (HasText(note)) {
        line += ' ';
        line += *note;
    }
    line += TextConstants::FileLogRecordLabelC;
    line += OrDefault(text, TextConstants::FileLogRecordTextDefault);
    // The comparison uses the caller's text, not its default, so with a missing text any detail
    // that is not empty is written.
    if (HasText(detail) && (!text || *detail != *text)) {
        line += TextConstants::FileLogRecordLabelD;
        line += *detail;
    }
    Write(line);
}

// Only the path is cleared, which makes the next EnsurePath choose and announce it again. The file
// and its lines stay on disk.
void FileLog::ResetForTests()
{
    LogPath().clear();
}

} // namespace foundation
