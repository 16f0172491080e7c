/*
 * Converts dates between text and numbers and reads the current time. TryParse trims the text and
 * lets a FieldReader consume it from front to back, so the calls must follow the order of the
 * fields; it returns a value only if the whole text fits. Format writes the padded form, while
 * CurrentYear takes its year from UTC and Now uses local time.
 */
#include "ui/model/DateTime.h"

#include "foundation/text/CompositeFormat.h"
#include "ui/TextConstantsSettings.h"

#include <chrono>
#include <ctime>
#include <cstddef>

namespace ui {

namespace {

// Reads the text from the front, one field at a time; any fault leaves it failed.
class FieldReader {
public:
    explicit FieldReader(std::string_view text)
        : m_text(text)
    {
    }

    // One to `maxDigits` decimal digits.
    std::optional<int> Number(std::size_t maxDigits)
    {
        std::size_t length = 0;
        int value = 0;
        // Stops at the digit limit even if more digits follow: "12345" with a limit of 4 yields
        // 1234 and leaves "5", on which the caller's separator test then fails. The small limits
        // passed here also keep value from overflowing.
        while (length < m_text.size() && length < maxDigits && m_text[length] >= '0' && m_text[length] <= '9') {
            value = value * 10 + (m_text[length] - '0');
            ++length;
        }
        if (length == 0)
            return std::nullopt;
        m_text.remove_prefix(length);
        return value;
    }
    bool Separator(std::string_view accepted)
    {
        if (m_text.empty() || accepted.find(m_text.front()) == std::string_view::npos)
            return false;
        m_text.remove_prefix(1);
        return true;
    }
    bool AtEnd() const { return m_text.empty(); }

private:
    std::string_view m_text;
};

std::string_view Trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Pads with leading zeros, so 7 in two digits becomes "07"; a longer number is kept whole.
std::string Padded(int value, std::size_t digits)
{
    std::string text = std::to_string(value);
    if (text.size() < digits)
        text.insert(0, digits - text.size(), '0');
    return text;
}

bool InCalendar(int year, int month, int day)
{
    if (year < 1 || year > 9999)
        return false;
    // The chrono type knows month lengths and leap years: 2024-02-29 is accepted, 2023-02-29 is
    // not.
    const std::chrono::year_month_day date {std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
        std::chrono::day(static_cast<unsigned>(day))};
    return date.ok();
}

} // namespace

std::optional<DateTime> DateTime::TryParse(std::string_view text)
{
    FieldReader reader(Trimmed(text));
    DateTime result;
    const auto year = reader.Number(4);
    if (!year || !reader.Separator("-/"))
        return std::nullopt;
    const auto month = reader.Number(2);
    if (!month || !reader.Separator("-/"))
        return std::nullopt;
    const auto day = reader.Number(2);
    if (!day || !InCalendar(*year, *month, *day))
        return std::nullopt;
    result.year = *year;
    result.month = *month;
    result.day = *day;
    // A date alone is complete; the time fields then keep the values of a fresh DateTime.
    if (reader.AtEnd())
        return result;

    if (!reader.Separator(" T"))
        return std::nullopt;
    const auto hour = reader.Number(2);
    if (!hour || !reader.Separator(":"))
        return std::nullopt;
    const auto minute = reader.Number(2);
    if (!minute)
        return std::nullopt;
    // Seconds are optional, but a colon makes them required: "7:05" gives 0, while "7:05:" leaves
    // this empty and fails below.
    std::optional<int> second = 0;
    if (reader.Separator(":"))
        second = reader.Number(2);
    // The test of second comes first because a later one dereferences it. Leftover text fails too.
    if (!second || !reader.AtEnd() || *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    result.hour = *hour;
    result.minute = *minute;
    result.second = *second;
    return result;
}

std::string DateTime::Format() const
{
    // Seconds are not written, so parsing the result back gives second 0.
    return foundation::CompositeFormat::Format(TextConstants::DateFormat,
        {Padded(year, 4), Padded(month, 2), Padded(day, 2), Padded(hour, 2), Padded(minute, 2)});
}

int DateTime::CurrentYear()
{
    const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    return static_cast<int>(std::chrono::year_month_day(today).year());
}

DateTime DateTime::Now()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    // The C library counts years from 1900 and months from 0: 124 and 2 become 2024 and 3.
    return { local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec };
}

} // namespace ui
