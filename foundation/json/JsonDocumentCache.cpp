/*
 * Looks a text up among this thread's few entries and parses it into the least recently used one
 * when it is not there. An entry in use answers with its document or, when it has none, with its
 * error text.
 */
#include "foundation/json/JsonDocumentCache.h"

#include <array>
#include <cstring>
#include <string>

namespace foundation {

namespace {

// A document that grew beyond this for one text is not kept for the next.
constexpr std::size_t KeptDocumentCapacity = std::size_t { 1 } << 20;

struct Entry {
    std::string text;
    std::shared_ptr<JsonDocument> document;
    std::string error;
    // Taken from Cache::clock, which only counts up, so a smaller value means an older use.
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

void ParseInto(Entry& entry)
{
    // The memory of a document that no reader holds any more is used again.
    const bool reusable = entry.document && entry.document.use_count() == 1
        && entry.document->Capacity() <= KeptDocumentCapacity;
    // Reparse overwrites the document in place, which would change it under a reader; a count of 1
    // means that only this entry holds it.
    if (reusable) {
        auto parsed = entry.document->Reparse(entry.text);
        if (!parsed) {
            entry.error = parsed.Error();
            entry.document.reset();
        }
        return;
    }
    // Readers of the replaced document keep it through their own shares.
    auto parsed = JsonDocument::Parse(entry.text);
    if (parsed) {
        entry.document = std::move(*parsed);
    } else {
        entry.error = parsed.Error();
        entry.document.reset();
    }
}

ParseResult<JsonDocumentCache::Document> ResultOf(const Entry& entry)
{
    if (entry.document)
        return JsonDocumentCache::Document(entry.document);
    return ParseError { entry.error };
}

} // namespace

ParseResult<JsonDocumentCache::Document> JsonDocumentCache::Parse(std::string_view text)
{
    Cache& cache = ThreadCache();
    Entry* oldest = &cache.entries[0];
    for (Entry& entry : cache.entries) {
        // A cleared entry has an empty text too, so lastUse must be checked or an empty text would
        // match it. Empty texts skip memcmp because their data pointer may be null.
        if (entry.lastUse != 0 && entry.text.size() == text.size()
            && (text.empty() || std::memcmp(entry.text.data(), text.data(), text.size()) == 0)) {
            entry.lastUse = ++cache.clock;
            return ResultOf(entry);
        }
        // Empty entries have 0 and so go first: with uses 5, 3, 0, 0 the third entry is taken.
        if (entry.lastUse < oldest->lastUse)
            oldest = &entry;
    }
    Entry& entry = *oldest;
    entry.text.assign(text);
    entry.error.clear();
    entry.lastUse = ++cache.clock;
    ++cache.parses;
    ParseInto(entry);
    return ResultOf(entry);
}

void JsonDocumentCache::Clear()
{
    Cache& cache = ThreadCache();
    for (Entry& entry : cache.entries) {
        // The documents' memory stays for the next texts.
        entry.text.clear();
        entry.error.clear();
        entry.lastUse = 0;
    }
}

std::uint64_t JsonDocumentCache::ParseCount()
{
    return ThreadCache().parses;
}

} // namespace foundation
