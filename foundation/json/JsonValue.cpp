/*
 * Answers questions about a parsed value by having JsonAccess turn its two raw words back into a
 * simdjson element or iterator. Type tells the kind and the getters then take the scalar, while
 * Find, Size, Elements and Members serve arrays and objects and give an empty answer for any other
 * kind. ToJson combines these to copy a value recursively, and Dump prints that copy. Text views
 * and iterators point into the document, so they are valid only while it lives.
 */
#include "foundation/json/JsonValue.h"

#include "foundation/json/JsonAccess.h"

#include <nlohmann/json.hpp>

#include <cassert>

namespace foundation {

namespace {

using simdjson::dom::element_type;

// Arrays and objects keep their count in 24 bits; a larger one is counted.
constexpr std::size_t SaturatedCount = 0xFFFFFF;

// A stored count below 16777215 is exact and returned at once. At 16777215 it may mean that many
// or more, so the container is walked, which takes time in proportion to its length.
template<typename Container>
std::size_t CountOf(const Container& container)
{
    std::size_t count = container.size();
    if (count < SaturatedCount)
        return count;
    count = 0;
    for (auto it = container.begin(); it != container.end(); ++it)
        ++count;
    return count;
}

simdjson::dom::element NullElement()
{
    // The element points into this document, so the document is static too and is made first. The
    // parser may go, because the result is written into the document.
    static simdjson::dom::document document;
    static const simdjson::dom::element element = [] {
        simdjson::dom::parser parser;
        return parser.parse_into_document(document, "null", 4).value_unsafe();
    }();
    return element;
}

} // namespace

JsonValue::JsonValue()
    : m_document(nullptr)
    , m_raw(JsonAccess::ToRaw(NullElement()))
{
}

JsonType JsonValue::Type() const
{
    switch (JsonAccess::Element(*this).type()) {
    case element_type::ARRAY:
        return JsonType::Array;
    case element_type::OBJECT:
        return JsonType::Object;
    case element_type::INT64:
        return JsonType::Integer;
    case element_type::UINT64:
        return JsonType::Unsigned;
    case element_type::DOUBLE:
        return JsonType::Float;
    case element_type::STRING:
        return JsonType::String;
    case element_type::BOOL:
        return JsonType::Boolean;
    case element_type::NULL_VALUE:
        break;
    }
    return JsonType::Null;
}

bool JsonValue::IsNumber() const
{
    const JsonType type = Type();
    return type == JsonType::Integer || type == JsonType::Unsigned || type == JsonType::Float;
}

// The assertion is the only check of the type, and builds with NDEBUG drop it, so a caller must
// test IsBoolean first. The other getters follow the same pattern.
bool JsonValue::GetBool() const
{
    const auto result = JsonAccess::Element(*this).get_bool();
    assert(!result.error());
    return result.value_unsafe();
}

std::string_view JsonValue::GetString() const
{
    const auto result = JsonAccess::Element(*this).get_string();
    assert(!result.error());
    return result.value_unsafe();
}

std::int64_t JsonValue::GetInt64() const
{
    const auto result = JsonAccess::Element(*this).get_int64();
    assert(!result.error());
    return result.value_unsafe();
}

std::uint64_t JsonValue::GetUint64() const
{
    const auto result = JsonAccess::Element(*this).get_uint64();
    assert(!result.error());
    return result.value_unsafe();
}

// Whole numbers are converted, so beyond 2^53 the result may be rounded: 9007199254740993 gives
// 9007199254740992.
double JsonValue::GetDouble() const
{
    const auto result = JsonAccess::Element(*this).get_double();
    assert(!result.error());
    return result.value_unsafe();
}

// With the members a, b and c, asking for a moves the start to b; asking for c then passes b,
// finds c and resets the start to the first member. Although const, this writes m_nextMember, so
// one JsonValue must not be searched from two threads at once.
std::optional<JsonValue> JsonValue::Find(std::string_view name) const
{
    using Iterator = simdjson::dom::object::iterator;
    simdjson::dom::object object;
    if (JsonAccess::Element(*this).get_object().get(object) != simdjson::SUCCESS)
        return std::nullopt;
    const Iterator first = object.begin();
    const Iterator last = object.end();
    const bool fromFirst = m_nextMember[0] == 0 && m_nextMember[1] == 0;
    const Iterator start = fromFirst ? first : JsonAccess::FromRaw<Iterator>(m_nextMember);
    const auto search = [&](Iterator from, Iterator to) -> std::optional<JsonValue> {
        for (Iterator it = from; it != to; ++it) {
            if (it.key_equals(name)) {
                Iterator next = it;
                ++next;
                // The end position is not stored: zero words stand for the first member, so the
                // next search begins there without an empty first pass.
                m_nextMember = next == last ? Raw {} : JsonAccess::ToRaw(next);
                return JsonAccess::Value(m_document, it.value());
            }
        }
        return std::nullopt;
    };
    if (auto found = search(start, last))
        return found;
    // Covers the members before the start; the range is empty when the start was the first member.
    // A name that is not found leaves m_nextMember as it was.
    return search(first, start);
}

std::size_t JsonValue::Size() const
{
    const auto element = JsonAccess::Element(*this);
    simdjson::dom::array array;
    if (element.get_array().get(array) == simdjson::SUCCESS)
        return CountOf(array);
    simdjson::dom::object object;
    if (element.get_object().get(object) == simdjson::SUCCESS)
        return CountOf(object);
    return 0;
}

JsonValue::Range<JsonValue::ElementIterator> JsonValue::Elements() const
{
    simdjson::dom::array array;
    // Two equal iterators make an empty range, so a loop ends before the zero words are
    // dereferenced.
    if (JsonAccess::Element(*this).get_array().get(array) != simdjson::SUCCESS)
        return { ElementIterator(m_document, {}), ElementIterator(m_document, {}) };
    return { JsonAccess::At<JsonValue>(m_document, array.begin()), JsonAccess::At<JsonValue>(m_document, array.end()) };
}

JsonValue::Range<JsonValue::MemberIterator> JsonValue::Members() const
{
    simdjson::dom::object object;
    if (JsonAccess::Element(*this).get_object().get(object) != simdjson::SUCCESS)
        return { MemberIterator(m_document, {}), MemberIterator(m_document, {}) };
    return { JsonAccess::At<JsonMember>(m_document, object.begin()), JsonAccess::At<JsonMember>(m_document, object.end()) };
}

nlohmann::json JsonValue::ToJson() const
{
    switch (Type()) {
    case JsonType::Null:
        return nullptr;
    case JsonType::Boolean:
        return GetBool();
    case JsonType::Integer:
        return GetInt64();
    case JsonType::Unsigned:
        return GetUint64();
    case JsonType::Float:
        return GetDouble();
    case JsonType::String:
        return std::string(GetString());
    case JsonType::Array: {
        auto array = nlohmann::json::array();
        for (const JsonValue element : Elements())
            array.push_back(element.ToJson());
        return array;
    }
    case JsonType::Object: {
        // Assigning by name keeps the last of repeated names: {"a":1,"a":2} becomes {"a":2}. The
        // copy orders its members by name, not as in the text.
        auto object = nlohmann::json::object();
        for (const auto& [name, value] : Members())
            object[std::string(name)] = value.ToJson();
        return object;
    }
    }
    return nullptr;
}

std::string JsonValue::Dump() const
{
    // Invalid UTF-8 becomes U+FFFD here, where the default handler would throw.
    return ToJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

template<>
JsonValue JsonValue::ElementIterator::operator*() const
{
    return JsonAccess::Value(m_document, *JsonAccess::Iterator<simdjson::dom::array::iterator>(*this));
}

template<>
JsonMember JsonValue::MemberIterator::operator*() const
{
    const auto at = JsonAccess::Iterator<simdjson::dom::object::iterator>(*this);
    return { at.key(), JsonAccess::Value(m_document, at.value()) };
}

template<>
JsonValue::ElementIterator& JsonValue::ElementIterator::operator++()
{
    JsonAccess::Advance<simdjson::dom::array::iterator>(*this);
    return *this;
}

template<>
JsonValue::MemberIterator& JsonValue::MemberIterator::operator++()
{
    JsonAccess::Advance<simdjson::dom::object::iterator>(*this);
    return *this;
}

} // namespace foundation
