#pragma once

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace foundation {

// What was wrong with a piece of outside input, in words fit for the log.
struct ParseError {
    std::string message;
};

// The outcome of reading outside input (a server text, a file, a row of a table): the value, or
// the error text. The caller tests it before use; on a failure it logs Error() and skips the input.
template<typename T>
class [[nodiscard]] ParseResult {
public:
    ParseResult(T value)
        : m_state(std::in_place_index<0>, std::move(value))
    {
    }
    ParseResult(ParseError error)
        : m_state(std::in_place_index<1>, std::move(error))
    {
    }

    bool HasValue() const { return m_state.index() == 0; }
    explicit operator bool() const { return HasValue(); }

    T& Value() &
    {
        assert(HasValue());
        return std::get<0>(m_state);
    }
    const T& Value() const&
    {
        assert(HasValue());
        return std::get<0>(m_state);
    }
    T&& Value() &&
    {
        assert(HasValue());
        return std::get<0>(std::move(m_state));
    }
    T& operator*() & { return Value(); }
    const T& operator*() const& { return Value(); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }

    // Empty when the result holds a value.
    const std::string& Error() const
    {
        static const std::string none;
        return HasValue() ? none : std::get<1>(m_state).message;
    }

private:
    std::variant<T, ParseError> m_state;
};

} // namespace foundation
