/*
 * Keeps typed preferences in memory and stores them as one JSON file in the persistent data
 * folder. The first access loads the file and registers a quitting handler that saves; setters and
 * deletions change memory and mark it dirty, and Save writes the file when there is something to
 * write. All functions share one PrefsState without a lock, so calls from different threads must
 * not overlap. A damaged entry is skipped alone, while an unusable file is moved aside as a whole.
 */
#include "engine/io/PlayerPrefs.h"

#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/io/FileUtil.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* kFileName = "prefs.json";
// ParseDocument accepts exactly this number. Raising it without teaching the parser the old format
// would send existing files aside as unusable.
constexpr int kFormatVersion = 1;
constexpr const char* kVersionMember = "version";
constexpr const char* kValuesMember = "values";
constexpr const char* kTypeMember = "type";
constexpr const char* kValueMember = "value";
constexpr const char* kIntType = "int";
constexpr const char* kFloatType = "float";
constexpr const char* kStringType = "string";
constexpr const char* kSetAsideReason = "corrupt";

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

struct PrefsState {
    bool loaded = false;
    // Worked out in Load and kept until Reload, so a later change of the persistent data path has
    // no effect on Save before then.
    fs::path file;
    Values values;
    // True when memory holds something that Save still has to write.
    bool dirty = false;
    // Set when a bad file could not be moved away: writing would destroy it.
    bool saveBlocked = false;
    // 0 means that no handler is registered. Reload leaves it alone, so loading again does not add
    // a second one.
    Application::QuittingHandlerToken quitHandler = 0;
};

// Gives the state without loading it. Save and Reload use this, as neither should cause a read of
// the file; the other operations go through Loaded.
PrefsState& State()
{
    static PrefsState state;
    return state;
}

// The JSON number that reads back as exactly this float: the float's shortest decimal form when it
// survives the trip through double (it almost always does, and reads well), else the float's exact
// value as a double.
json FloatToJson(float value)
{
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = 0.0;
    if (written.ec == std::errc {}) {
        // 0.1f is 0.10000000149011612 as a double, but its shortest text is 0.1. That parses to
        // the double 0.1, which casts back to the same float, so the file shows 0.1.
        auto parsed = std::from_chars(text, written.ptr, shortest);
        // The range test comes before the cast. The largest float has the shortest text
        // 3.4028235e+38, which as a double lies just above the float range; it falls through to
        // the exact value, which FloatFromJson accepts.
        if (parsed.ec == std::errc {} && std::abs(shortest) <= std::numeric_limits<float>::max()
            && static_cast<float>(shortest) == value)
            return shortest;
    }
    return static_cast<double>(value);
}

std::optional<int> IntFromJson(const json& value)
{
    // The parser stores non-negative integers as unsigned, and is_number_integer is true for those
    // as well. Testing unsigned first keeps a huge value from wrapping in the signed read.
    // 3000000000 gives nullopt, and so does 1.0, which is a floating-point number.
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            return static_cast<int>(number);
    } else if (value.is_number_integer()) {
        auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
            return static_cast<int>(number);
    }
    return std::nullopt;
}

std::optional<float> FloatFromJson(const json& value)
{
    // Integers pass too, so an entry edited by hand to 2 instead of 2.0 still loads as a float.
    if (!value.is_number())
        return std::nullopt;
    double number = value.get<double>();
    // Checked before the cast, as a double such as 1e39 has no float to become. The negated form
    // also turns away NaN, for which comparisons are false.
    if (!(std::abs(number) <= std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(number);
}

// One entry of "values", or nullopt with the reason it was skipped.
std::optional<Value> ReadEntry(const json& entry, std::string& problem)
{
    if (!entry.is_object()) {
        problem = "the entry is not an object";
        return std::nullopt;
    }
    auto type = entry.find(kTypeMember);
    auto value = entry.find(kValueMember);
    // A usable entry looks like {"type": "int", "value": 5}; extra members are ignored.
    if (type == entry.end() || !type->is_string() || value == entry.end()) {
        problem = "the entry needs a type and a value";
        return std::nullopt;
    }
    const auto& typeName = type->get_ref<const std::string&>();
    if (typeName == kIntType) {
        if (auto number = IntFromJson(*value))
            return Value(*number);
        problem = "the value is not an int";
    } else if (typeName == kFloatType) {
        if (auto number = FloatFromJson(*value))
            return Value(*number);
        problem = "the value is not a finite float";
    } else if (typeName == kStringType) {
        if (value->is_string())
            return Value(value->get<std::string>());
        problem = "the value is not a string";
    } else {
        problem = "unknown type \"" + typeName + "\"";
    }
    return std::nullopt;
}

// The values of a whole file, or nullopt with the reason the file cannot be used.
std::optional<Values> ParseDocument(const std::string& text, const fs::path& file, std::string& problem)
{
    // With exceptions off, a syntax error yields a discarded value, which the next test catches.
    json document = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) {
        problem = "it is not valid JSON";
        return std::nullopt;
    }
    if (!document.is_object()) {
        problem = "it is not a JSON object";
        return std::nullopt;
    }
    auto version = document.find(kVersionMember);
    // A version that is not an int gives nullopt, which differs from the expected number and is
    // refused as well.
    if (version == document.end() || IntFromJson(*version) != kFormatVersion) {
        problem = "it has no version " + std::to_string(kFormatVersion);
        return std::nullopt;
    }
    auto values = document.find(kValuesMember);
    if (values == document.end() || !values->is_object()) {
        problem = "it has no values object";
        return std::nullopt;
    }
    Values result;
    for (const auto& [key, entry] : values->items()) {
        std::string entryProblem;
        // A bad entry costs just itself. Skipping does not mark the state dirty, so the entry
        // stays in the file until a later save writes the kept ones.
        if (auto value = ReadEntry(entry, entryProblem))
            result.emplace(key, std::move(*value));
        else
            Debug::LogWarning("Skipped the preference \"" + key + "\" in " + file.string() + ": " + entryProblem);
    }
    return result;
}

std::string SerializeValues(const Values& values)
{
    // Made an object explicitly: a default json is null, and with no preferences the file would
    // then hold a null that ParseDocument refuses.
    json entries = json::object();
    for (const auto& [key, value] : values) {
        json entry;
        if (const int* number = std::get_if<int>(&value)) {
            entry[kTypeMember] = kIntType;
            entry[kValueMember] = *number;
        } else if (const float* real = std::get_if<float>(&value)) {
            entry[kTypeMember] = kFloatType;
            entry[kValueMember] = FloatToJson(*real);
        } else {
            entry[kTypeMember] = kStringType;
            entry[kValueMember] = std::get<std::string>(value);
        }
        entries[key] = std::move(entry);
    }
    json document = {{kVersionMember, kFormatVersion}, {kValuesMember, std::move(entries)}};
    // Strings may hold bytes that are not valid UTF-8. The replace handler writes U+FFFD for them,
    // where the default handler would throw and stop the save.
    return document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

// A file that exists but cannot be used is kept for a person to look at, and the defaults are used.
void SetAsideUnusable(PrefsState& state, const std::string& problem)
{
    fs::path aside = SetAside(state.file, kSetAsideReason);
    if (aside.empty()) {
        // Blocks Save until Reload, so the file still lying there is not overwritten with
        // defaults.
        state.saveBlocked = true;
        Debug::LogError("The preferences file " + state.file.string() + " is unusable (" + problem
            + ") and could not be moved away; using the defaults and not saving");
        return;
    }
    // The old name is now vacant, so the next Save writes a fresh file even if no preference
    // changes.
    state.dirty = true;
    Debug::LogError("The preferences file " + state.file.string() + " is unusable (" + problem + "); kept as "
        + aside.string() + ", using the defaults");
}

void Load(PrefsState& state)
{
    state.file = Application::persistentDataPath() / kFileName;
    std::error_code ec;
    // Looks at the entry itself without following a link. A dangling link therefore counts as
    // present and is set aside as unreadable, while a path with nothing there simply means the
    // defaults.
    auto status = fs::symlink_status(state.file, ec);
    if (status.type() == fs::file_type::not_found)
        return;
    auto text = ReadTextFile(state.file);
    if (!text) {
        SetAsideUnusable(state, "it cannot be read");
        return;
    }
    std::string problem;
    std::optional<Values> values;
    try {
        values = ParseDocument(*text, state.file, problem);
    } catch (const json::exception& exception) {
        // An exception from the JSON library becomes the reason text; values stays empty, so the
        // file takes the same path as other unusable ones.
        problem = exception.what();
    }
    if (!values) {
        SetAsideUnusable(state, problem);
        return;
    }
    state.values = std::move(*values);
}

PrefsState& Loaded()
{
    auto& state = State();
    if (!state.loaded) {
        // Stays set whatever Load finds, so a missing or bad file is dealt with once and not again
        // at each access.
        state.loaded = true;
        Load(state);
        // Registered at the first load, so a program that uses no preferences gets no handler.
        // Changes not yet saved are written when the quitting handlers run.
        if (state.quitHandler == 0)
            state.quitHandler = Application::AddQuittingHandler([] { PlayerPrefs::Save(); });
    }
    return state;
}

void Set(std::string_view key, Value value)
{
    auto& state = Loaded();
    auto found = state.values.find(key);
    if (found == state.values.end()) {
        state.values.emplace(std::string(key), std::move(value));
    } else if (found->second != value) {
        // Variants compare their type first, so storing the int 1 over the float 1.0 is a change.
        // Storing an equal value of the same type leaves dirty alone and avoids a needless write.
        found->second = std::move(value);
    } else {
        return;
    }
    state.dirty = true;
}

// Gives nullptr both for a missing key and for one stored with another type. The pointer leads
// into the map and holds until the entry is changed or erased, so the getters copy from it at
// once.
template <typename T>
const T* Find(std::string_view key)
{
    auto& state = Loaded();
    auto found = state.values.find(key);
    return found == state.values.end() ? nullptr : std::get_if<T>(&found->second);
}

} // namespace

void PlayerPrefs::SetInt(std::string_view key, int value) { Set(key, value); }

int PlayerPrefs::GetInt(std::string_view key, int defaultValue)
{
    // No conversion takes place: after SetFloat("volume", 0.5f), GetInt("volume", 3) returns 3.
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

void PlayerPrefs::SetFloat(std::string_view key, float value)
{
    // JSON has no number for infinity or NaN, so such a value could not be read back. An earlier
    // value under the key is kept.
    if (!std::isfinite(value)) {
        Debug::LogWarning("Refused to store a non-finite float under the preference \"" + std::string(key) + "\"");
        return;
    }
    Set(key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue)
{
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue)
{
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

// True for a value of any type, so a getter of another type can still return its default.
bool PlayerPrefs::HasKey(std::string_view key)
{
    auto& state = Loaded();
    return state.values.find(key) != state.values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key)
{
    auto& state = Loaded();
    auto found = state.values.find(key);
    if (found == state.values.end())
        return;
    state.values.erase(found);
    // The file keeps the key until the next successful Save.
    state.dirty = true;
}

void PlayerPrefs::DeleteAll()
{
    auto& state = Loaded();
    if (state.values.empty())
        return;
    state.values.clear();
    state.dirty = true;
}

bool PlayerPrefs::Save()
{
    auto& state = State();
    // Nothing loaded or nothing changed counts as success, and no file is created.
    if (!state.loaded || !state.dirty)
        return true;
    if (state.saveBlocked) {
        Debug::LogError(
            "Not saving the preferences: the unusable file " + state.file.string() + " is still in the way");
        return false;
    }
    // On failure dirty stays set, so a later Save tries again with the same values.
    if (!WriteFileAtomically(state.file, SerializeValues(state.values)))
        return false;
    state.dirty = false;
    return true;
}

// Drops unsaved changes. The next access works out the path again and reads the file, and a
// blocked save gets another chance because the move is tried anew.
void PlayerPrefs::Reload()
{
    auto& state = State();
    state.loaded = false;
    state.file.clear();
    state.values.clear();
    state.dirty = false;
    state.saveBlocked = false;
}

void PlayerPrefs::ResetForTests()
{
    Reload();
    auto& state = State();
    // The token must be given back before it is cleared, or the old handler would stay registered
    // beside the one the next load adds.
    if (state.quitHandler != 0)
        Application::RemoveQuittingHandler(state.quitHandler);
    state.quitHandler = 0;
}

} // namespace engine
