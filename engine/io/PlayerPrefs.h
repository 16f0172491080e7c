#pragma once

#include <string>
#include <string_view>

namespace engine {

// Small typed values that survive a restart, kept in "prefs.json" under
// Application::persistentDataPath(). Main thread only.
//
// A key holds one type at a time; setting another type replaces it, and reading it as another type
// gives the default. The file is found and read on the first access, so set the persistent data
// path before that. Changes are written by Save() and by Application::Quit(), atomically, and only
// when something changed. A file that cannot be used is logged, set aside beside it under a new name
// (never overwritten or deleted) and the defaults are used; a single bad entry in a sound file is
// skipped with a warning. Strings are stored as UTF-8: invalid bytes are saved as U+FFFD.
class PlayerPrefs {
public:
    PlayerPrefs() = delete;

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    // Floats round-trip exactly. NaN and infinities have no JSON form: they are refused with a
    // warning and the key keeps its value.
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the values when they changed since the last load or save. Returns true when the file
    // is up to date; on failure the error is logged, the old file is intact, and a later Save tries
    // again.
    static bool Save();

    // Forgets the values in memory, unsaved changes included; the next access finds the file under
    // the persistent data path and reads it again.
    static void Reload();
    // Forgets everything (values, file location, the quit hook) without touching the file.
    static void ResetForTests();
};

} // namespace engine
