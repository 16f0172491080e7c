#pragma once

#include "foundation/json/JsonDocumentCache.h"
#include "foundation/json/JsonValue.h"
#include "foundation/json/ParseResult.h"

#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// Typed reading of JSON texts. T is a record with a from_json(const JsonValue&, T&) beside it,
// written with the member readers of JsonFields; from_json may take the document to be an
// object, which FromJson checks first. Missing members keep the record's defaults and unknown
// members are ignored; a text that is not JSON, JSON that is not an object and a member of the
// wrong type give a failed result with the reason, never an exception.
// The text is parsed through JsonDocumentCache, so the readers of one received text share a
// parse.
class JsonExtensions {
public:
    JsonExtensions() = delete;

    template<typename T>
    [[nodiscard]] static ParseResult<T> FromJson(std::string_view json)
    {
        auto document = JsonDocumentCache::Parse(json);
        if (!document)
            return ParseError { document.Error() };
        return FromDocument<T>((*document)->Root());
    }

    // The same for a document (or a part of one) that is already parsed.
    template<typename T>
    [[nodiscard]] static ParseResult<T> FromDocument(const JsonValue& document)
    {
        T value {};
        auto error = Read(document, &value,
            [](const JsonValue& json, void* out) { from_json(json, *static_cast<T*>(out)); });
        if (error)
            return ParseError { std::move(*error) };
        return value;
    }
    template<typename T>
    [[nodiscard]] static ParseResult<T> FromDocument(const JsonDocument& document)
    {
        return FromDocument<T>(document.Root());
    }

private:
    using Reader = void (*)(const JsonValue&, void*);
    // Checks that the document is an object, runs the reader and turns what it throws into text.
    static std::optional<std::string> Read(const JsonValue& document, void* out, Reader reader);
};

} // namespace foundation
