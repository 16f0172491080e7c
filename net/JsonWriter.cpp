/*
 * Builds a JSON object member by member and gives it as compact text. A writer made without
 * arguments owns its object; one returned by Child points into its parent's tree, so what it puts
 * appears in the parent's text. Put returns the writer for chaining, and an unset optional value
 * adds no member.
 */
#include "net/JsonWriter.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace net {

namespace {

// The double whose shortest text is the float's shortest text, so that 0.1f is written as 0.1
// and not as 0.10000000149011612.
double WidenForText(float value)
{
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    // Plain widening is the fallback should the conversion to text fail.
    double wide = value;
    if (written.ec == std::errc())
        std::from_chars(buffer, written.ptr, wide);
    return wide;
}

} // namespace

JsonWriter::JsonWriter()
    : m_root(std::make_unique<nlohmann::ordered_json>(nlohmann::ordered_json::object()))
    , m_object(m_root.get())
{
}

JsonWriter::JsonWriter(nlohmann::ordered_json& object)
    : m_object(&object)
{
}

// Defaulted here, where the JSON type is complete, because unique_ptr needs that to destroy it. A
// move keeps m_object valid, as the owned object stays at its place on the heap.
JsonWriter::~JsonWriter() = default;
JsonWriter::JsonWriter(JsonWriter&&) noexcept = default;
JsonWriter& JsonWriter::operator=(JsonWriter&&) noexcept = default;

JsonWriter& JsonWriter::Put(std::string_view name, const std::string& value)
{
    (*m_object)[std::string(name)] = value;
    return *this;
}

JsonWriter& JsonWriter::Put(std::string_view name, const std::optional<std::string>& value)
{
    return value ? Put(name, *value) : *this;
}

JsonWriter& JsonWriter::Put(std::string_view name, int value)
{
    (*m_object)[std::string(name)] = value;
    return *this;
}

JsonWriter& JsonWriter::Put(std::string_view name, std::int64_t value)
{
    (*m_object)[std::string(name)] = value;
    return *this;
}

JsonWriter& JsonWriter::Put(std::string_view name, const std::optional<int>& value)
{
    return value ? Put(name, *value) : *this;
}

JsonWriter& JsonWriter::Put(std::string_view name, float value)
{
    (*m_object)[std::string(name)] = WidenForText(value);
    return *this;
}

JsonWriter& JsonWriter::Put(std::string_view name, bool value)
{
    (*m_object)[std::string(name)] = value;
    return *this;
}

JsonWriter& JsonWriter::Put(std::string_view name, const std::optional<std::array<float, 3>>& value)
{
    if (value)
        (*m_object)[std::string(name)] = { WidenForText((*value)[0]), WidenForText((*value)[1]), WidenForText((*value)[2]) };
    return *this;
}

JsonWriter& JsonWriter::Put(std::string_view name, const std::optional<std::array<std::string, 3>>& value)
{
    if (value)
        (*m_object)[std::string(name)] = *value;
    return *this;
}

JsonWriter& JsonWriter::Put(std::string_view name, const std::optional<JsonValueText>& value)
{
    if (!value)
        return *this;
    // Parsed with exceptions off: a malformed text yields a discarded value, and the member is
    // left out.
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(value->json, nullptr, false);
    if (!parsed.is_discarded())
        (*m_object)[std::string(name)] = std::move(parsed);
    return *this;
}

JsonWriter JsonWriter::Child(std::string_view name)
{
    // A value already under this name is replaced by an empty object. ordered_json keeps its
    // members in a vector, so adding another member to the parent can move this one: finish with
    // the child first.
    auto& child = (*m_object)[std::string(name)];
    child = nlohmann::ordered_json::object();
    return JsonWriter(child);
}

std::string JsonWriter::Text() const
{
    // Bytes that are not valid UTF-8 become the replacement character; the default handler would
    // throw.
    return m_object->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace net
