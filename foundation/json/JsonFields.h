#pragma once

#include "foundation/json/JsonDocument.h"
#include "foundation/json/JsonValue.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace foundation {

// Thrown while a record reads itself from a document. JsonExtensions::FromJson turns it into the
// error of its result, so it never leaves a read.
class JsonReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A record that reads itself with from_json(const JsonValue&, T&), found beside the record.
template<typename T>
concept JsonRecord = std::is_class_v<T> && requires(const JsonValue& json, T& value) { from_json(json, value); };

// The member readers that records use in their from_json. The rules are those of a typed read:
// a missing member keeps the field's value and unknown members are ignored, but a member of the
// wrong JSON type is an error. A text field takes a string (null reads as the empty text); a
// number field a number that fits it (a whole number for an integer, null is an error); a flag
// true or false; an optional field null or its type; a list an array (null reads as empty); a
// fixed-size array exactly its count; a record an object. Loosely typed members use ReadWith and
// one of the tolerant readers (net::JsonTokenReader).
class JsonFields {
public:
    JsonFields() = delete;

    template<typename T>
    static void Read(const JsonValue& object, std::string_view name, T& field)
    {
        const auto member = object.Find(name);
        if (!member)
            return;
        try {
            ReadValue(*member, field);
        } catch (const JsonReadError& error) {
            ThrowInMember(name, error);
        }
    }

    // Reads a present member through `reader` (a function of the member's value). What the
    // reader throws is reported in the member, like a failed Read.
    template<typename T, typename Reader>
    static void ReadWith(const JsonValue& object, std::string_view name, T& field, Reader reader)
    {
        const auto member = object.Find(name);
        if (!member)
            return;
        try {
            field = reader(*member);
        } catch (const JsonReadError& error) {
            ThrowInMember(name, error);
        }
    }

    static void ReadValue(const JsonValue& json, std::string& out);
    static void ReadValue(const JsonValue& json, int& out);
    static void ReadValue(const JsonValue& json, float& out);
    static void ReadValue(const JsonValue& json, double& out);
    static void ReadValue(const JsonValue& json, bool& out);
    // Any value, kept as it stands: copied into a writable document, or held with its document.
    static void ReadValue(const JsonValue& json, nlohmann::json& out);
    static void ReadValue(const JsonValue& json, JsonNode& out) { out = JsonNode(json); }

    template<typename T>
    static void ReadValue(const JsonValue& json, std::optional<T>& out)
    {
        if (json.IsNull()) {
            out.reset();
            return;
        }
        T value {};
        ReadValue(json, value);
        out = std::move(value);
    }

    template<typename T>
    static void ReadValue(const JsonValue& json, std::vector<T>& out)
    {
        out.clear();
        if (json.IsNull())
            return;
        RequireArray(json);
        out.reserve(json.Size());
        std::size_t index = 0;
        for (const JsonValue element : json.Elements()) {
            T value {};
            ReadElement(element, index++, value);
            out.push_back(std::move(value));
        }
    }

    template<typename T, std::size_t N>
    static void ReadValue(const JsonValue& json, std::array<T, N>& out)
    {
        out = {};
        if (json.IsNull())
            return;
        RequireArray(json);
        RequireCount(json, N);
        std::size_t index = 0;
        for (const JsonValue element : json.Elements()) {
            ReadElement(element, index, out[index]);
            ++index;
        }
    }

    template<typename T>
    static void ReadValue(const JsonValue& json, std::map<std::string, T, std::less<>>& out)
    {
        out.clear();
        if (json.IsNull())
            return;
        RequireObject(json);
        for (const auto& [name, value] : json.Members()) {
            try {
                ReadValue(value, out[std::string(name)]);
            } catch (const JsonReadError& error) {
                ThrowInMember(name, error);
            }
        }
    }

    template<JsonRecord T>
    static void ReadValue(const JsonValue& json, T& out)
    {
        RequireObject(json);
        from_json(json, out);
    }

    static void RequireObject(const JsonValue& json);
    static void RequireArray(const JsonValue& json);

    // Reads element `index` of an array; what fails is reported at that index.
    template<typename T>
    static void ReadElement(const JsonValue& json, std::size_t index, T& out)
    {
        try {
            ReadValue(json, out);
        } catch (const JsonReadError& error) {
            ThrowInElement(index, error);
        }
    }

private:

    static void RequireCount(const JsonValue& json, std::size_t count);
    [[noreturn]] static void ThrowInMember(std::string_view name, const JsonReadError& error);
    [[noreturn]] static void ThrowInElement(std::size_t index, const JsonReadError& error);
};

} // namespace foundation
