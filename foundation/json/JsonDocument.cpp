#include "foundation/json/JsonDocument.h"

#include "foundation/json/JsonAccess.h"
#include "foundation/TextConstantsFoundation.h"

#include <cassert>
#include <string>

namespace foundation {

namespace {

// A parser keeps the buffers of the largest text it has read; one that grew beyond this is let go
// after its text, so that one huge message does not pin its memory.
constexpr std::size_t KeptParserCapacity = std::size_t { 1 } << 20;

std::unique_ptr<simdjson::dom::parser> NewParser()
{
    auto parser = std::make_unique<simdjson::dom::parser>();
    // The depth is fixed here; growing for a longer text keeps it.
    if (parser->allocate(simdjson::dom::MINIMAL_DOCUMENT_CAPACITY, JsonDocument::MaxDepth) != simdjson::SUCCESS)
        return nullptr;
    return parser;
}

std::unique_ptr<simdjson::dom::parser>& ThreadParser()
{
    thread_local std::unique_ptr<simdjson::dom::parser> parser;
    return parser;
}

std::string ErrorText(simdjson::error_code error)
{
    if (error == simdjson::DEPTH_ERROR)
        return std::string(TextConstants::JsonTooDeep);
    return std::string(TextConstants::JsonUnreadable) + simdjson::error_message(error);
}

} // namespace

JsonDocument::JsonDocument(Private)
    : m_state(std::make_unique<State>())
{
}

JsonDocument::~JsonDocument() = default;

ParseResult<std::shared_ptr<JsonDocument>> JsonDocument::Parse(std::string_view text)
{
    auto document = std::make_shared<JsonDocument>(Private {});
    auto parsed = document->Reparse(text);
    if (!parsed)
        return ParseError { parsed.Error() };
    return document;
}

ParseResult<bool> JsonDocument::Reparse(std::string_view text)
{
    m_state->parsed = false;
    auto& parser = ThreadParser();
    if (!parser)
        parser = NewParser();
    if (!parser)
        return ParseError { ErrorText(simdjson::MEMALLOC) };
    // The parser copies the text into its own padded buffer.
    const auto result = parser->parse_into_document(m_state->document, text.data(), text.size(), true);
    if (parser->capacity() > KeptParserCapacity)
        parser.reset();
    if (result.error() != simdjson::SUCCESS)
        return ParseError { ErrorText(result.error()) };
    m_state->parsed = true;
    return true;
}

JsonValue JsonDocument::Root() const
{
    assert(m_state->parsed);
    return JsonAccess::Value(this, m_state->document.root());
}

std::size_t JsonDocument::Capacity() const { return m_state->document.capacity(); }

JsonNode::JsonNode(const JsonValue& value)
    : m_document(value.Document().shared_from_this())
    , m_value(value)
{
}

} // namespace foundation
