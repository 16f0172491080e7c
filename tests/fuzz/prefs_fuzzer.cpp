// Arbitrary bytes as the preferences file, read by the preferences and by the settings record
// kept in them. The file gives values or the defaults, never an exception; values that are read
// are saved and read again unchanged.

#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "foundation/settings/PersistentSettings.h"
#include "tests/fuzz/QuietLog.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

// The scratch folder that run_fuzzer.sh makes and removes (a folder in the working directory
// when run by hand).
const fs::path& Folder()
{
    static const fs::path folder = [] {
        const char* scratch = std::getenv("FUZZ_SCRATCH_DIR");
        fs::path path = scratch && *scratch ? fs::path(scratch) : fs::current_path() / "prefs_scratch";
        fs::create_directories(path);
        return path;
    }();
    return folder;
}

struct Seen {
    std::string key;
    bool has = false;
    int number = 0;
    float real = 0.0f;
    std::string text;

    bool operator==(const Seen& other) const
    {
        // NaN never comes back from the file, so == on the float is exact.
        return key == other.key && has == other.has && number == other.number && real == other.real
            && text == other.text;
    }
};

// The keys the file may hold, found without the reader under test.
std::vector<std::string> KeysIn(std::string_view text)
{
    std::vector<std::string> keys;
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object() || !document.contains("values") || !document["values"].is_object())
        return keys;
    for (const auto& [key, entry] : document["values"].items()) {
        if (keys.size() == 16)
            break;
        keys.push_back(key);
    }
    return keys;
}

std::vector<Seen> Look(const std::vector<std::string>& keys)
{
    std::vector<Seen> seen;
    for (const std::string& key : keys) {
        seen.push_back({ key, PlayerPrefs::HasKey(key), PlayerPrefs::GetInt(key, -7), PlayerPrefs::GetFloat(key, -7.5f),
            PlayerPrefs::GetString(key, "none") });
        if (std::isnan(seen.back().real))
            __builtin_trap();
    }
    return seen;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Application::SetPersistentDataPath(Folder());
    std::error_code error;
    for (const auto& file : fs::directory_iterator(Folder(), error))
        fs::remove_all(file.path(), error);
    std::ofstream(Folder() / "prefs.json", std::ios::binary).write(text.data(), static_cast<std::streamsize>(size));

    PlayerPrefs::ResetForTests();
    foundation::PersistentSettings::Load();
    const int flag = foundation::PersistentSettings::Instance().flag;
    const auto keys = KeysIn(text);
    const auto before = Look(keys);
    if (!PlayerPrefs::Save())
        __builtin_trap();

    PlayerPrefs::Reload();
    if (Look(keys) != before)
        __builtin_trap();
    foundation::PersistentSettings::Load();
    if (foundation::PersistentSettings::Instance().flag != flag)
        __builtin_trap();
    return 0;
}
