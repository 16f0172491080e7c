#pragma once

#include "foundation/ParseResult.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace foundation {

// Parses JSON texts into documents and keeps the last few, so that every reader of one received
// text shares a single parse: the server connection raises each text to about fifteen
// listeners, and each of them reads it on its own (JsonHelper::ParseMessage, then
// JsonExtensions::FromJson for its payload). A text is found again by its content (length, then
// bytes), so the readers need not share the string object. The cache is per thread and needs no
// lock; a document stays alive for as long as a reader holds it, also after it left the cache.
// A text that fails to parse is remembered with its error, so its readers also parse it once.
class JsonDocumentCache {
public:
    using Document = std::shared_ptr<const nlohmann::json>;

    JsonDocumentCache() = delete;

    // Texts kept per thread; the one used least recently makes room for a new one.
    static constexpr std::size_t Capacity = 4;
    // Deeper nesting is refused before parsing, so that no later walk of a document can exhaust
    // the stack.
    static constexpr int MaxDepth = 128;

    [[nodiscard]] static ParseResult<Document> Parse(std::string_view text);
    // Forgets every text of this thread.
    static void Clear();
    // How many texts this thread has parsed (cache misses) since it started.
    static std::uint64_t ParseCount();
};

} // namespace foundation
