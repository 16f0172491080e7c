/*
 * Finds a received text among a few recently used ones by its bytes, and parses it only when none
 * matches. A hit returns the stored document or error; a miss overwrites the least recently used
 * slot, checks the nesting, then parses. The slots, the use clock and the parse count are
 * thread-local.
 */
#include "foundation/JsonDocumentCache.h"

#include "foundation/TextConstantsFoundation.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstring>
#include <string>

namespace foundation {

namespace {

struct Entry {
    std::string text;
    JsonDocumentCache::Document document;
    std::string error;
    std::uint64_t lastUse = 0; // 0: empty
};

struct Cache {
    std::array<Entry, JsonDocumentCache::Capacity> entries;
    std::uint64_t clock = 0;
    std::uint64_t parses = 0;
};

Cache& ThreadCache()
{
    thread_local Cache cache;
    return cache;
}

// True when brackets outside strings nest deeper than the limit. Malformed texts are left to
// the parser.
bool NestsTooDeep(std::string_view text)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so the quote in \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // 128 open brackets pass; the 129th is refused.
            if (++depth > JsonDocumentCache::MaxDepth)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

void ParseInto(Entry& entry)
{
    if (NestsTooDeep(entry.text)) {
        entry.error = TextConstants::JsonTooDeep;
        return;
    }
    try {
        entry.document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(entry.text));
    } catch (const nlohmann::json::exception& exception) {
        entry.error = std::string(TextConstants::JsonUnreadable) + exception.what();
    }
}

ParseResult<JsonDocumentCache::Document> ResultOf(const Entry& entry)
{
    if (entry.document)
        return entry.document;
    return ParseError { entry.error };
}

} // namespace

ParseResult<JsonDocumentCache::Document> JsonDocumentCache::Parse(std::string_view text)
{
    Cache& cache = ThreadCache();
    Entry* oldest = &cache.entries[0];
    for (Entry& entry : cache.entries) {
        // An unused slot holds an empty text too, so without the lastUse test an empty input would
        // match it and return a blank error.
        if (entry.lastUse != 0 && entry.text.size() == text.size()
            && (text.empty() || std::memcmp(entry.text.data(), text.data(), text.size()) == 0)) {
            entry.lastUse = ++cache.clock;
            return ResultOf(entry);
        }
        // Unused slots have 0 and so go first: with uses 5, 3, 0, 0 the third slot is taken.
        if (entry.lastUse < oldest->lastUse)
            oldest = &entry;
    }
    Entry& entry = *oldest;
    entry.text.assign(text);
    // ResultOf looks at the document first, so one left from the previous text would hide a new
    // error.
    entry.document.reset();
    entry.error.clear();
    entry.lastUse = ++cache.clock;
    ++cache.parses;
    ParseInto(entry);
    return ResultOf(entry);
}

void JsonDocumentCache::Clear()
{
    // The clock and the parse count run on; only the slots are emptied.
    Cache& cache = ThreadCache();
    for (Entry& entry : cache.entries)
        entry = Entry {};
}

std::uint64_t JsonDocumentCache::ParseCount()
{
    return ThreadCache().parses;
}

} // namespace foundation
