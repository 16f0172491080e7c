/*
 * Carries simdjson handles through the public JSON types as plain bytes, so that the headers of
 * those types need no simdjson. ToRaw packs a handle and FromRaw unpacks it; the other helpers
 * build on these two.
 */
#pragma once

// The parser behind JsonValue and JsonDocument. Only their two source files include this header:
// the parser's own header is large, and nothing else needs it.

#include "foundation/json/JsonDocument.h"
#include "foundation/json/JsonValue.h"

#include <simdjson.h>

#include <bit>
#include <type_traits>

namespace foundation {

struct JsonDocument::State {
    simdjson::dom::document document;
    // False from the start of a Reparse until it succeeds; Root asserts it.
    bool parsed = false;
};

struct JsonAccess {
    template<typename Handle>
    static JsonValue::Raw ToRaw(const Handle& handle)
    {
        static_assert(sizeof(Handle) == sizeof(JsonValue::Raw) && std::is_trivially_copyable_v<Handle>);
        return std::bit_cast<JsonValue::Raw>(handle);
    }
    // The bytes carry no type: Handle must be the type that was given to ToRaw, as the assertion
    // compares only the size.
    template<typename Handle>
    static Handle FromRaw(const JsonValue::Raw& raw)
    {
        static_assert(sizeof(Handle) == sizeof(JsonValue::Raw) && std::is_trivially_copyable_v<Handle>);
        return std::bit_cast<Handle>(raw);
    }

    static JsonValue Value(const JsonDocument* document, simdjson::dom::element element)
    {
        return JsonValue(document, ToRaw(element));
    }
    static simdjson::dom::element Element(const JsonValue& value)
    {
        return FromRaw<simdjson::dom::element>(value.m_raw);
    }

    template<typename Item, typename Handle>
    static JsonIterator<Item> At(const JsonDocument* document, Handle at)
    {
        return JsonIterator<Item>(document, ToRaw(at));
    }
    template<typename Handle, typename Item>
    static Handle Iterator(const JsonIterator<Item>& at)
    {
        return FromRaw<Handle>(at.m_raw);
    }
    // The iterator holds only bytes, so the handle is copied out, moved on and written back.
    template<typename Handle, typename Item>
    static void Advance(JsonIterator<Item>& at)
    {
        auto handle = Iterator<Handle>(at);
        ++handle;
        at.m_raw = ToRaw(handle);
    }

};

} // namespace foundation
