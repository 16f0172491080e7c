#pragma once

#include "foundation/json/JsonDocument.h"
#include "foundation/json/ParseResult.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace foundation {

// Parses JSON texts into documents and keeps the last few, so that every reader of one received
// text shares a single parse: a message handler reads the message (JsonHelper::ParseMessage) and
// then its typed payload (JsonExtensions::FromJson) from the same text. A text is found again by
// its content (length, then bytes), so the readers need not share the string object. The cache
// is per thread and needs no lock; a document stays alive for as long as a reader holds it, also
// after it left the cache, and the memory of one that nobody holds serves the next text.
// A text that fails to parse is remembered with its error, so its readers also parse it once.
class JsonDocumentCache {
public:
    using Document = std::shared_ptr<const JsonDocument>;

    JsonDocumentCache() = delete;

    // Texts kept per thread; the one used least recently makes room for a new one.
    static constexpr std::size_t Capacity = 4;
    static constexpr std::size_t MaxDepth = JsonDocument::MaxDepth;

    [[nodiscard]] static ParseResult<Document> Parse(std::string_view text);
    // Forgets every text of this thread.
    static void Clear();
    // How many texts this thread has parsed (cache misses) since it started.
    static std::uint64_t ParseCount();
};

} // namespace foundation
