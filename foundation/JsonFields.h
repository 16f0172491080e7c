#pragma once

#include <nlohmann/json.hpp>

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

// A record that reads itself with from_json(const nlohmann::json&, T&), found beside the record.
template<typename T>
concept JsonRecord = std::is_class_v<T> && requires(const nlohmann::json& json, T& value) { from_json(json, value); };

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
    static void Read(const nlohmann::json& object, std::string_view name, T& field)
    {
        const auto member = object.find(name);
        if (member == object.end())
            return;
        try {
            ReadValue(*member, field);
        } catch (const JsonReadError& error) {
            ThrowInMember(name, error);
        }
    }

    // Reads a present member through `reader` (a function of the member's value).
    template<typename T, typename Reader>
    static void ReadWith(const nlohmann::json& object, std::string_view name, T& field, Reader reader)
    {
        const auto member = object.find(name);
        if (member != object.end())
            field = reader(*member);
    }

    static void ReadValue(const nlohmann::json& json, std::string& out);
    static void ReadValue(const nlohmann::json& json, int& out);
    static void ReadValue(const nlohmann::json& json, float& out);
    static void ReadValue(const nlohmann::json& json, double& out);
    static void ReadValue(const nlohmann::json& json, bool& out);
    // Any value, kept as it stands.
    static void ReadValue(const nlohmann::json& json, nlohmann::json& out) { out = json; }

    template<typename T>
    static void ReadValue(const nlohmann::json& json, std::optional<T>& out)
    {
        if (json.is_null()) {
            out.reset();
            return;
        }
        T value {};
        ReadValue(json, value);
        out = std::move(value);
    }

    template<typename T>
    static void ReadValue(const nlohmann::json& json, std::vector<T>& out)
    {
        out.clear();
        if (json.is_null())
            return;
        RequireArray(json);
        out.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            T value {};
            ReadElement(json[i], i, value);
            out.push_back(std::move(value));
        }
    }

    template<typename T, std::size_t N>
    static void ReadValue(const nlohmann::json& json, std::array<T, N>& out)
    {
        out = {};
        if (json.is_null())
            return;
        RequireArray(json);
        RequireCount(json, N);
        for (std::size_t i = 0; i < N; ++i)
            ReadElement(json[i], i, out[i]);
    }

    template<typename T>
    static void ReadValue(const nlohmann::json& json, std::map<std::string, T, std::less<>>& out)
    {
        out.clear();
        if (json.is_null())
            return;
        RequireObject(json);
        for (const auto& [name, value] : json.items()) {
            try {
                ReadValue(value, out[name]);
            } catch (const JsonReadError& error) {
                ThrowInMember(name, error);
            }
        }
    }

    template<JsonRecord T>
    static void ReadValue(const nlohmann::json& json, T& out)
    {
        RequireObject(json);
        from_json(json, out);
    }

    static void RequireObject(const nlohmann::json& json);
    static void RequireArray(const nlohmann::json& json);

private:
    template<typename T>
    static void ReadElement(const nlohmann::json& json, std::size_t index, T& out)
    {
        try {
            ReadValue(json, out);
        } catch (const JsonReadError& error) {
            ThrowInElement(index, error);
        }
    }

    static void RequireCount(const nlohmann::json& json, std::size_t count);
    [[noreturn]] static void ThrowInMember(std::string_view name, const JsonReadError& error);
    [[noreturn]] static void ThrowInElement(std::size_t index, const JsonReadError& error);
};

} // namespace foundation
