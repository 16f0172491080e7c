#pragma once

#include "foundation/json/JsonValue.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace net {

// Tolerant readers for loosely typed payload members: a number may arrive as a JSON number or as
// a text, a text as an object that holds it. They never fail on an odd token type; they yield
// null (nullopt), false or an empty result. A missing token is a null pointer. Payload records
// apply the converters to their members in from_json with foundation::JsonFields::ReadWith.
class JsonTokenReader {
public:
    using Token = foundation::JsonValue;

    JsonTokenReader() = delete;

    // The text of a token: nullopt for a missing or null token; an object stands for its member
    // TextConstants::ValueMemberName (nullopt when that is missing or null); then a string gives
    // itself, a number or flag its text, a container its compact JSON text.
    static std::optional<std::string> TokenText(const Token* token);
    // The text of a token as it stands: nullopt for null, a string itself, a number or flag its
    // text (a float by its shortest text), a container its compact JSON text.
    static std::optional<std::string> ValueText(const Token& token);
    // An integer token, a float token cut toward zero, or a string token holding a 32-bit integer
    // (blanks around it and a leading sign allowed). Anything else, and a number out of the 32-bit
    // range, gives nullopt.
    static std::optional<int> TryGetInt(const Token* token);
    // An array read element by element with TryGetInt; nullopt for a token that is not an array
    // or as soon as one element fails.
    static std::optional<std::vector<int>> TryGetIntArray(const Token* token);

    // A text member: null stays null; a string or a number gives its text; an object the text of
    // its value member; an array, a flag or any other token is skipped (null).
    struct TextValueConverter {
        static std::optional<std::string> Read(const Token& token);
        static nlohmann::json Write(const std::optional<std::string>& value);
    };

    using StringPair = std::array<std::string, 2>;
    // A list of text pairs: every element that is an array of at least two tokens whose texts
    // (TokenText) are both non-empty gives one pair; other elements are skipped. Null or a token
    // that is not an array gives null.
    struct PairArrayConverter {
        static std::optional<std::vector<StringPair>> Read(const Token& token);
        static nlohmann::json Write(const std::optional<std::vector<StringPair>>& value);
    };

    // Named integer arrays in the order the server sent them; names are compared exactly.
    using IntArrayMap = std::vector<std::pair<std::string, std::vector<int>>>;
    // A map of integer arrays: every member of an object with a non-empty name whose value reads
    // with TryGetIntArray as at least four integers, in the members' order. A later member of the
    // same name replaces the earlier one's value in its place. Anything but an object gives an
    // empty map.
    struct IntArrayMapConverter {
        static IntArrayMap Read(const Token& token);
        // One member per entry, in the map's order.
        static nlohmann::ordered_json Write(const IntArrayMap& value);
    };
};

} // namespace net
