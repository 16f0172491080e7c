/*
 * Turns a server message into display texts along two paths. Text, which Describe reuses, only
 * trims what it gathers; TitleAndBody, which Summary reuses, also strips markup and cuts to
 * length. Both gather Lines before Text into one list through the Add functions, which drop blanks
 * and repeats, so the first spelling of a text wins and the order stays. The trimmed code goes
 * through the fetcher when there is one, and lands in front in Text but last in the body of
 * TitleAndBody. Nothing is kept between calls.
 */
#include "net/MessageText.h"

#include "net/TextConstantsNet.h"

#include "foundation/text/TextSubstitutionTable.h"
#include "foundation/text/Utf8Text.h"

#include <algorithm>

namespace net {

using foundation::Utf8Text;

namespace {

// One pass from left to right: replaced text is not searched again, so a match formed by the
// replacement stays. The searched text must not be empty, since start would then never advance.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t found = text.find(from); found != std::string_view::npos; found = text.find(from, start)) {
        result.append(text.substr(start, found - start));
        result.append(to);
        start = found + from.size();
    }
    result.append(text.substr(start));
    return result;
}

// Removes every tag: an opening mark, then up to the next closing mark with no opening mark
// between. An opening mark that no closing mark follows stays.
std::string RemoveMarkup(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t open = text.find(TextConstants::MarkupOpen, start);
        if (open == std::string_view::npos)
            break;
        const std::size_t afterOpen = open + TextConstants::MarkupOpen.size();
        const std::size_t close = text.find(TextConstants::MarkupClose, afterOpen);
        if (close == std::string_view::npos)
            break;
        // Taking < and > for the marks, "a<b<c>d" has its first opening mark at 1, the closing one
        // at 5 and another opening one at 3. Because 3 < 5, "a<b" is kept and the search restarts
        // at 3, where "<c>" is removed: the result is "a<bd". With no further opening mark, npos
        // is greater than close and the tag is removed at once.
        const std::size_t nextOpen = text.find(TextConstants::MarkupOpen, afterOpen);
        if (nextOpen < close) {
            // This mark opens no tag; the next one may.
            result.append(text.substr(start, nextOpen - start));
            start = nextOpen;
            continue;
        }
        result.append(text.substr(start, open - start));
        start = close + TextConstants::MarkupClose.size();
    }
    result.append(text.substr(std::min(start, text.size())));
    return result;
}

std::string Join(const std::vector<std::string>& list, std::string_view separator)
{
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0)
            text.append(separator);
        text.append(list[i]);
    }
    return text;
}

// An empty value is shown as LogSeparator, so the label never stands alone.
void AppendLabelled(std::string& text, std::string_view label, const std::string& value)
{
    text.append(label);
    text.append(value.empty() ? TextConstants::LogSeparator : std::string_view(value));
}

} // namespace

bool MessageText::ContainsIgnoreCase(const std::vector<std::string>& list, std::string_view text)
{
    for (const auto& entry : list) {
        if (Utf8Text::EqualsIgnoreCase(entry, text))
            return true;
    }
    return false;
}

void MessageText::AddTrimmed(std::vector<std::string>& list, std::string_view text)
{
    const std::string_view trimmed = Utf8Text::Trim(text);
    if (!trimmed.empty() && !ContainsIgnoreCase(list, trimmed))
        list.emplace_back(trimmed);
}

void MessageText::AddTrimmedLines(std::vector<std::string>& list, const std::vector<std::string>& lines)
{
    for (const auto& line : lines)
        AddTrimmed(list, line);
}

// The comparison runs on the cleaned text, so two lines that differ only in markup or letter case
// count as one, and a line of nothing but markup adds nothing.
void MessageText::AddClean(std::vector<std::string>& list, std::string_view text)
{
    std::string cleaned = Clean(text);
    if (!cleaned.empty() && !ContainsIgnoreCase(list, cleaned))
        list.push_back(std::move(cleaned));
}

void MessageText::AddCleanLines(std::vector<std::string>& list, const std::vector<std::string>& lines)
{
    for (const auto& line : lines)
        AddClean(list, line);
}

std::string MessageText::Clean(std::string_view text)
{
    if (Utf8Text::IsNullOrWhiteSpace(text))
        return {};
    // Trimming comes after the removal, so that white space left at the ends by a removed tag goes
    // too.
    std::string cleaned(Utf8Text::Trim(RemoveMarkup(text)));
    cleaned = ReplaceAll(cleaned, TextConstants::CleanFrom1, TextConstants::ListSeparator);
    cleaned = ReplaceAll(cleaned, TextConstants::CleanFrom2, TextConstants::CleanTo2);
    // One pass can leave or form a new repeat, so passes go on until none is found. ListSeparator
    // has to be shorter than CleanRepeat for each pass to shorten the text and the loop to be sure
    // to end.
    while (cleaned.find(TextConstants::CleanRepeat) != std::string::npos)
        cleaned = ReplaceAll(cleaned, TextConstants::CleanRepeat, TextConstants::ListSeparator);
    return cleaned;
}

std::string MessageText::Truncate(std::string_view text, std::size_t max)
{
    if (Utf8Text::Length(text) <= max)
        return std::string(text);
    // There is no room for a character and the suffix: a max of 1 gives the first character alone,
    // 0 an empty text.
    if (max < 2)
        return std::string(Utf8Text::Left(text, max));
    // For a max of 90, a text of 91 characters keeps its first 89, less trailing white space,
    // before the suffix. The limit holds for a suffix of one character.
    std::string cut(Utf8Text::TrimEnd(Utf8Text::Left(text, max - 1)));
    cut.append(TextConstants::TextSuffix);
    return cut;
}

// The first three codes match in any letter case, ChatText only exactly. White space is not
// trimmed here; the callers in this class pass a trimmed code.
bool MessageText::IsGenericCode(std::string_view code)
{
    return Utf8Text::EqualsIgnoreCase(code, TextConstants::GenericCode1)
        || Utf8Text::EqualsIgnoreCase(code, TextConstants::GenericCode2)
        || Utf8Text::EqualsIgnoreCase(code, TextConstants::GenericCode3) || code == TextConstants::ChatText;
}

bool MessageText::HasText(const ServerMessage* message)
{
    if (!message)
        return false;
    if (!Utf8Text::IsNullOrWhiteSpace(message->Code) || !Utf8Text::IsNullOrWhiteSpace(message->Text))
        return true;
    for (const auto& line : message->Lines) {
        if (!Utf8Text::IsNullOrWhiteSpace(line))
            return true;
    }
    return false;
}

std::string MessageText::Text(const ServerMessage* message, const foundation::TextSubstitutionTable* fetcher)
{
    if (!message)
        return {};
    std::vector<std::string> list;
    AddTrimmedLines(list, message->Lines);
    AddTrimmed(list, message->Text);
    const std::string_view code = Utf8Text::Trim(message->Code);
    if (code.empty())
        return Join(list, TextConstants::TextSeparator);
    const std::string shown(fetcher ? fetcher->GetText(code) : code);
    // With no other text even a generic code is shown, since it is all there is to tell.
    if (list.empty())
        return shown;
    // The comparison uses the shown text, not the raw code, so a line that already says the same
    // keeps the code from appearing twice.
    if (!IsGenericCode(code) && !ContainsIgnoreCase(list, shown))
        list.insert(list.begin(), shown);
    return Join(list, TextConstants::TextSeparator);
}

// Example: the lines "Server full" and "Try later", the text "server full" and a code shown as
// "Join failed" give the title "Server full" and a body of "Try later" and "Join failed". The
// repeated text is dropped while gathering.
MessageText::TitleBody MessageText::TitleAndBody(const ServerMessage* message,
    const foundation::TextSubstitutionTable* fetcher)
{
    TitleBody result;
    if (!message)
        return result;
    std::vector<std::string> list;
    AddCleanLines(list, message->Lines);
    AddClean(list, message->Text);
    const std::string_view code = Utf8Text::Trim(message->Code);
    std::string heading;
    if (!code.empty() && !IsGenericCode(code))
        heading = Clean(fetcher ? fetcher->GetText(code) : code);
    // The heading moves up to the title only when there are no lines or text; a generic code
    // leaves both parts empty.
    if (list.empty()) {
        result.Title = Truncate(heading, TitleLength);
        return result;
    }
    const std::string& first = list.front();
    result.Title = Truncate(first, TitleLength);
    std::vector<std::string> rest;
    for (std::size_t i = 1; i < list.size(); ++i) {
        if (!Utf8Text::EqualsIgnoreCase(list[i], first))
            rest.push_back(list[i]);
    }
    if (!heading.empty() && !Utf8Text::EqualsIgnoreCase(heading, first) && !ContainsIgnoreCase(rest, heading))
        rest.push_back(heading);
    if (!rest.empty())
        result.Body = Truncate(Join(rest, TextConstants::BodySeparator), BodyLength);
    return result;
}

std::string MessageText::Summary(const ServerMessage* message, const foundation::TextSubstitutionTable* fetcher)
{
    auto [title, body] = TitleAndBody(message, fetcher);
    // An empty title comes with an empty body, so a null message, or one with nothing but a
    // generic code, gives FallbackTitle alone.
    if (title.empty())
        title = TextConstants::FallbackTitle;
    if (body.empty())
        return title;
    std::string text = std::move(title);
    text.append(TextConstants::MessagePrefixA);
    text.append(body);
    text.append(TextConstants::MessagePrefixB);
    return text;
}

// A null message skips the labels and has no joined text, which leaves the header and any extra
// text.
std::string MessageText::Describe(const ServerMessage* message, std::string_view extra,
    const foundation::TextSubstitutionTable* fetcher)
{
    std::string text(TextConstants::DescribeHeader);
    if (message) {
        AppendLabelled(text, TextConstants::DescribeTypeLabel, message->Type);
        AppendLabelled(text, TextConstants::DescribeKindLabel, message->Kind);
        AppendLabelled(text, TextConstants::DescribeStatusLabel, message->Status);
        AppendLabelled(text, TextConstants::DescribeCodeLabel, message->Code);
    }
    const std::string joined = Text(message, fetcher);
    if (!joined.empty()) {
        text.append("\n");
        text.append(TextConstants::DescribeTextLabel);
        text.append(joined);
    }
    if (!extra.empty()) {
        text.append("\n");
        text.append(extra);
    }
    return text;
}

} // namespace net
