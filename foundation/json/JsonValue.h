#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

class JsonDocument;
struct JsonMember;
template<typename Item>
class JsonIterator;

// The kind of a JSON value. A whole number that fits 64 signed bits is an Integer, one above that
// range but within 64 unsigned bits Unsigned; every other number (a fraction, an exponent, a
// whole number beyond 64 bits) is a Float.
enum class JsonType {
    Null,
    Boolean,
    Integer,
    Unsigned,
    Float,
    String,
    Array,
    Object,
};

// A read-only view of one value of a parsed document (JsonDocument). It is small and cheap to
// copy, and valid for as long as its document lives; a member that must outlive the read keeps
// a JsonNode instead. The getters expect a value of their type (an assertion); readers test the
// type first.
class JsonValue {
public:
    // The parser's own handle of the value, kept opaque so that its headers stay in two files.
    using Raw = std::array<std::uintptr_t, 2>;

    using ElementIterator = JsonIterator<JsonValue>;
    using MemberIterator = JsonIterator<JsonMember>;
    template<typename Iterator>
    struct Range {
        Iterator first;
        Iterator last;
        Iterator begin() const { return first; }
        Iterator end() const { return last; }
    };

    // A null value of no document.
    JsonValue();

    JsonType Type() const;
    bool IsNull() const { return Type() == JsonType::Null; }
    bool IsBoolean() const { return Type() == JsonType::Boolean; }
    bool IsString() const { return Type() == JsonType::String; }
    bool IsArray() const { return Type() == JsonType::Array; }
    bool IsObject() const { return Type() == JsonType::Object; }
    bool IsNumber() const;

    bool GetBool() const;
    std::string_view GetString() const;
    std::int64_t GetInt64() const;
    std::uint64_t GetUint64() const;
    // Any number as a double.
    double GetDouble() const;

    // The member of an object by name; nullopt when there is none or the value is not an object.
    // The search starts after the member found last and wraps around, so a reader that asks for
    // the members in the order of the text finds each at once. Names should not repeat in an
    // object; when one does, the member found is the first one from where the search starts.
    std::optional<JsonValue> Find(std::string_view name) const;
    // The elements of an array or the members of an object; 0 for any other value.
    std::size_t Size() const;
    // Empty unless the value is an array.
    Range<ElementIterator> Elements() const;
    // Empty unless the value is an object; members in the order of the text.
    Range<MemberIterator> Members() const;

    // The value copied into a writable document, for values a reader keeps as they stand.
    nlohmann::json ToJson() const;
    // The compact JSON text of the value.
    std::string Dump() const;

    // Only for a value of a document (not a default value).
    const JsonDocument& Document() const { return *m_document; }

private:
    friend struct JsonAccess;
    JsonValue(const JsonDocument* document, Raw raw)
        : m_document(document)
        , m_raw(raw)
    {
    }

    const JsonDocument* m_document = nullptr;
    Raw m_raw {};
    // Where the next Find starts: the member after the one found last (zero: the first member).
    mutable Raw m_nextMember {};
};

struct JsonMember {
    std::string_view name;
    JsonValue value;
};

// Walks the elements of an array (Item JsonValue) or the members of an object (Item JsonMember).
template<typename Item>
class JsonIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Item;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = Item;

    // An iterator that is at no element; only for assigning to.
    JsonIterator() = default;

    Item operator*() const;
    JsonIterator& operator++();
    // Element by element: comparing the arrays would call memcmp.
    bool operator==(const JsonIterator& other) const
    {
        return m_raw[0] == other.m_raw[0] && m_raw[1] == other.m_raw[1];
    }

private:
    friend struct JsonAccess;
    friend class JsonValue;
    JsonIterator(const JsonDocument* document, JsonValue::Raw raw)
        : m_document(document)
        , m_raw(raw)
    {
    }

    const JsonDocument* m_document = nullptr;
    JsonValue::Raw m_raw {};
};

// Defined with the parser, for the two kinds of iterator.
template<>
JsonValue JsonIterator<JsonValue>::operator*() const;
template<>
JsonMember JsonIterator<JsonMember>::operator*() const;
template<>
JsonIterator<JsonValue>& JsonIterator<JsonValue>::operator++();
template<>
JsonIterator<JsonMember>& JsonIterator<JsonMember>::operator++();

} // namespace foundation
