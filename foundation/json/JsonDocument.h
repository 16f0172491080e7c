#pragma once

#include "foundation/json/JsonValue.h"
#include "foundation/json/ParseResult.h"

#include <cstddef>
#include <memory>
#include <string_view>

namespace foundation {

// One parsed JSON text. Parse checks the whole text: malformed JSON, bytes that are not UTF-8,
// nesting deeper than MaxDepth, a number beyond the range of a double and a text cut short are
// failures with the reason, never a crash. The parser's padding is the document's business, so a
// caller passes any text. Documents are shared: a value that must outlive the read keeps its
// document alive through a JsonNode.
class JsonDocument : public std::enable_shared_from_this<JsonDocument> {
public:
    // Arrays and objects nested deeper than this are refused, so that no walk of a document can
    // exhaust the stack.
    static constexpr std::size_t MaxDepth = 128;

    ~JsonDocument();
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

    [[nodiscard]] static ParseResult<std::shared_ptr<JsonDocument>> Parse(std::string_view text);
    // Parses text into this document, reusing its memory. After a failure the document holds
    // nothing until the next parse that succeeds.
    [[nodiscard]] ParseResult<bool> Reparse(std::string_view text);

    // Only for a document whose last parse succeeded.
    JsonValue Root() const;
    // The size of the text the document can hold without growing.
    std::size_t Capacity() const;

private:
    struct State;
    struct Private {};

public:
    explicit JsonDocument(Private);

private:
    std::unique_ptr<State> m_state;
    friend struct JsonAccess;
};

// A value that keeps its document alive: a member kept as it stands and read later (a table that
// is walked row by row). A default node is null.
class JsonNode {
public:
    JsonNode() = default;
    explicit JsonNode(const JsonValue& value);

    // The value; null for a default node.
    const JsonValue* Get() const { return m_value ? &*m_value : nullptr; }
    bool IsNull() const { return !m_value || m_value->IsNull(); }

private:
    std::shared_ptr<const JsonDocument> m_document;
    std::optional<JsonValue> m_value;
};

} // namespace foundation
