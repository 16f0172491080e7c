#pragma once

#include "net/JsonValueText.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace net {

// Writes one JSON object member by member, in call order: the one form of every request text.
// A member whose value is empty (an unset optional) is left out, numbers and flags are always
// written, and the text is compact. Floats are written by their shortest text (0.1f as 0.1).
// Texts that are not valid UTF-8 have their bad bytes replaced by U+FFFD.
// Records write themselves with a free `to_json(JsonWriter&, const Record&)` beside them.
class JsonWriter {
public:
    JsonWriter();
    ~JsonWriter();
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;
    JsonWriter(JsonWriter&&) noexcept;
    JsonWriter& operator=(JsonWriter&&) noexcept;

    JsonWriter& Put(std::string_view name, const std::string& value);
    JsonWriter& Put(std::string_view name, const std::optional<std::string>& value);
    JsonWriter& Put(std::string_view name, int value);
    JsonWriter& Put(std::string_view name, std::int64_t value);
    JsonWriter& Put(std::string_view name, const std::optional<int>& value);
    JsonWriter& Put(std::string_view name, float value);
    JsonWriter& Put(std::string_view name, bool value);
    JsonWriter& Put(std::string_view name, const std::optional<std::array<float, 3>>& value);
    JsonWriter& Put(std::string_view name, const std::optional<std::array<std::string, 3>>& value);
    // The value its JSON text holds; left out when empty or when the text is not JSON.
    JsonWriter& Put(std::string_view name, const std::optional<JsonValueText>& value);
    // A pointer would otherwise be written as a flag.
    template<typename T>
    JsonWriter& Put(std::string_view name, const T* value) = delete;

    // A nested record, written by its own to_json; left out when empty.
    template<typename Record>
    JsonWriter& Put(std::string_view name, const std::optional<Record>& record)
    {
        if (record) {
            JsonWriter child = Child(name);
            to_json(child, *record);
        }
        return *this;
    }

    // The object written so far.
    std::string Text() const;

private:
    explicit JsonWriter(nlohmann::ordered_json& object);
    JsonWriter Child(std::string_view name);

    std::unique_ptr<nlohmann::ordered_json> m_root;
    nlohmann::ordered_json* m_object;
};

} // namespace net
