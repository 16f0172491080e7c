#pragma once

#include <string_view>

// Texts of the client foundation. Every subsystem adds its own header to this one namespace;
// the fake servers of the tests use the same constants, so both sides agree by construction.
namespace TextConstants {

// Server codes that have a text of their own in the substitution table, and those texts.
inline constexpr std::string_view HttpFieldNameA = "update_required";
inline constexpr std::string_view SubstitutionKey2 = "maintenance";
inline constexpr std::string_view HttpFieldNameB = "account_locked";
inline constexpr std::string_view SubstitutionKey4 = "server_full";
inline constexpr std::string_view SubstitutionKey5 = "session_expired";
inline constexpr std::string_view SubstitutionText1 = "A newer version of the client is required. Please update.";
inline constexpr std::string_view SubstitutionText2 = "The server is down for maintenance. Please try again later.";
inline constexpr std::string_view SubstitutionText3 = "This account cannot sign in. Please contact support.";
inline constexpr std::string_view SubstitutionText4 = "The server is full. Please try again in a few minutes.";
inline constexpr std::string_view SubstitutionText5 = "Your session has expired. Please sign in again.";

// The one number culture of the client (foundation::NumberText): a point as the decimal mark.
inline constexpr std::string_view CultureName = "invariant";

// What is wrong with a JSON text or one of its members (the error texts of a failed read).
inline constexpr std::string_view JsonUnreadable = "not a JSON text: ";
inline constexpr std::string_view JsonTooDeep = "JSON text nested too deeply";
inline constexpr std::string_view JsonExpectedObject = "expected a JSON object";
inline constexpr std::string_view JsonExpectedArray = "expected an array";
inline constexpr std::string_view JsonExpectedString = "expected a string";
inline constexpr std::string_view JsonExpectedNumber = "expected a number";
inline constexpr std::string_view JsonExpectedInteger = "expected a whole number";
inline constexpr std::string_view JsonExpectedBoolean = "expected true or false";
inline constexpr std::string_view JsonNumberOutOfRange = "number out of range";
inline constexpr std::string_view JsonWrongCount = "wrong number of elements";
inline constexpr std::string_view JsonInMember = "in member ";
inline constexpr std::string_view NotANumber = "not a number: ";

// Log texts of the foundation.
inline constexpr std::string_view HandlerMissingLog = "No handler of the expected class is registered for ";
inline constexpr std::string_view BinaryFileUnknownFormat = "Binary file has an unknown format: ";

} // namespace TextConstants
