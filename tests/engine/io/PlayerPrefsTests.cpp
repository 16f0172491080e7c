/*
 * Checks the preference store from the outside: values go in through the static PlayerPrefs calls,
 * Save writes them to prefs.json in the persistent data path, and a Reload stands in for a new
 * process. The store and Application hold process-wide state, so the fixture resets both around
 * each test and points them at a temporary directory. Several tests go round the store and read or
 * write the file directly, to pin down its layout, the handling of damaged content and the moments
 * when the file is touched at all.
 */
#include "engine/io/PlayerPrefs.h"

#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "tests/engine/io/IoTestSupport.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <bit>
#include <climits>
#include <cmath>
#include <limits>

namespace engine {
namespace {

using test::ReadRaw;
using test::WriteRaw;

// Gives each test an empty directory as the persistent data path. GoogleTest builds a new fixture
// object per test, so m_dir is new each time, and it is destroyed after TearDown, when the static
// state no longer needs the directory.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Application::ResetForTests();
        UseDirectory(m_dir.path());
    }
    void TearDown() override
    {
        // Static state outlives the fixture. Without these resets a later test in the same process
        // could start with this test's values or with the path of a deleted directory.
        PlayerPrefs::ResetForTests();
        Application::ResetForTests();
    }

    // Resets the store before changing the path, so that state from one directory is not left over
    // for the next. SetUp uses it once; the test of unusable files calls it again for each of its
    // cases.
    void UseDirectory(const std::filesystem::path& directory)
    {
        PlayerPrefs::ResetForTests();
        Application::SetPersistentDataPath(directory);
    }
    std::filesystem::path File() const { return m_dir.path() / "prefs.json"; }
    // What a second run of the program would see.
    static void Restart() { PlayerPrefs::Reload(); }

    support::TempDirectory m_dir;
};

TEST_F(PlayerPrefsTest, ValuesOfEveryTypeSurviveARestart)
{
    const int ints[] = {0, 1, -1, INT_MAX, INT_MIN};
    // Values that a careless text form would damage: 0.1 and 1/3 have no exact binary form,
    // nextafter differs from 1 in the last bit alone, negative zero has a sign to lose, and
    // denorm_min and 1e-40 are subnormal.
    const float floats[] = {0.1f, -0.0f, 1.0f / 3.0f, std::nextafter(1.0f, 2.0f), 16777216.0f,
        std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(), std::numeric_limits<float>::min(),
        std::numeric_limits<float>::denorm_min(), 3.4028235e38f, 1e-40f};
    // The length 10 counts the embedded nul: 3 + 1 + 6. Without it the string would end after
    // "nul".
    const std::string strings[] = {"", "plain", "ünïcødé 日本語 🎮", "quote \" backslash \\ newline \n tab \t",
        std::string("nul\0inside", 10)};

    for (size_t i = 0; i < std::size(ints); ++i)
        PlayerPrefs::SetInt("int" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < std::size(floats); ++i)
        PlayerPrefs::SetFloat("float" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < std::size(strings); ++i)
        PlayerPrefs::SetString("string" + std::to_string(i), strings[i]);
    PlayerPrefs::SetString("ключ 🔑", "unicode key");
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();

    // The default 42 is none of the stored values, so a lost entry cannot pass for a kept one. The
    // floats use 42 in the same way.
    for (size_t i = 0; i < std::size(ints); ++i)
        EXPECT_EQ(PlayerPrefs::GetInt("int" + std::to_string(i), 42), ints[i]);
    for (size_t i = 0; i < std::size(floats); ++i) {
        SCOPED_TRACE(floats[i]);
        // Bit for bit, so that -0 and the last digit count.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(PlayerPrefs::GetFloat("float" + std::to_string(i), 42.0f)),
            std::bit_cast<std::uint32_t>(floats[i]));
    }
    for (size_t i = 0; i < std::size(strings); ++i)
        EXPECT_EQ(PlayerPrefs::GetString("string" + std::to_string(i), "default"), strings[i]);
    EXPECT_EQ(PlayerPrefs::GetString("ключ 🔑"), "unicode key");
}

// Pins the layout on disk, which files of earlier runs depend on. The last check needs "value" to
// end its line, so that 0.1 is followed directly by the newline; the expansion 0.10000000149011612
// would not match.
TEST_F(PlayerPrefsTest, FileHoldsTypedEntriesWithFloatsAsNumbers)
{
    PlayerPrefs::SetInt("volume", 7);
    PlayerPrefs::SetFloat("sensitivity", 0.1f);
    PlayerPrefs::SetString("name", "Ann");
    ASSERT_TRUE(PlayerPrefs::Save());

    auto document = nlohmann::json::parse(ReadRaw(File()));
    EXPECT_EQ(document["version"], 1);
    // Comparing the whole object also catches an extra or missing member.
    EXPECT_EQ(document["values"]["volume"], (nlohmann::json {{"type", "int"}, {"value", 7}}));
    EXPECT_EQ(document["values"]["sensitivity"]["type"], "float");
    EXPECT_TRUE(document["values"]["sensitivity"]["value"].is_number_float());
    EXPECT_EQ(document["values"]["name"], (nlohmann::json {{"type", "string"}, {"value", "Ann"}}));
    // The shortest form that reads back as the same float, not the float's long binary expansion.
    EXPECT_NE(ReadRaw(File()).find("0.1\n"), std::string::npos);
}

TEST_F(PlayerPrefsTest, ReadingAsAnotherTypeGivesTheDefault)
{
    PlayerPrefs::SetInt("key", 5);
    // No conversion takes place: a stored 5 read as a float gives the default 2.5, not 5.0.
    EXPECT_EQ(PlayerPrefs::GetFloat("key", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("key", "fallback"), "fallback");

    // Setting another type replaces the value, also across a restart.
    PlayerPrefs::SetString("key", "text");
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("key", -3), -3);
    EXPECT_EQ(PlayerPrefs::GetString("key"), "text");
}

TEST_F(PlayerPrefsTest, DeletedKeysStayDeletedAfterARestart)
{
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetInt("c", 3);
    EXPECT_TRUE(PlayerPrefs::HasKey("a"));
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::DeleteKey("a");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("a", 9), 9);
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));

    // The set is empty now and must still be written. If Save took an empty set for nothing to
    // save, "b" would come back after the restart.
    PlayerPrefs::DeleteAll();
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
}

TEST_F(PlayerPrefsTest, UnsavedChangesAreLostOnRestart)
{
    PlayerPrefs::SetInt("kept", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("lost", 2);
    // Reload drops what is in memory without saving it first, so "lost" has nowhere to come from.
    Restart();
    EXPECT_TRUE(PlayerPrefs::HasKey("kept"));
    EXPECT_FALSE(PlayerPrefs::HasKey("lost"));
}

TEST_F(PlayerPrefsTest, SaveWritesOnlyWhenSomethingChanged)
{
    // Saves once before any lookup and once after one; neither may create a file.
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_FALSE(PlayerPrefs::HasKey("x"));
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_FALSE(std::filesystem::exists(File())) << "nothing to save, nothing written";

    // A hand-written file keeps its own layout until a value really changes.
    const std::string handWritten = R"({"version":1,"values":{"x":{"type":"int","value":3}}})";
    // The compact one-line layout differs from what Save produces, so equal bytes below prove that
    // no write took place.
    WriteRaw(File(), handWritten);
    Restart();
    // The file already holds 3, and setting an equal value does not count as a change.
    PlayerPrefs::SetInt("x", 3);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(ReadRaw(File()), handWritten);

    PlayerPrefs::SetInt("x", 4);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_NE(ReadRaw(File()), handWritten);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("x"), 4);
}

TEST_F(PlayerPrefsTest, FailedSaveKeepsTheOldFileAndRetriesLater)
{
    PlayerPrefs::SetString("name", "old");
    ASSERT_TRUE(PlayerPrefs::Save());
    const std::string before = ReadRaw(File());
    PlayerPrefs::SetString("name", std::string(4096, 'n'));
    LogCapture log;

    bool saved = true;
    {
        // One byte more than the old file needs, while the new text alone takes 4096 bytes, so the
        // write is bound to fail part-way.
        test::FileSizeLimit limit(before.size() + 1);
        saved = PlayerPrefs::Save();
    }

    EXPECT_FALSE(saved);
    EXPECT_TRUE(log.Contains(LogType::Error, "prefs.json"));
    EXPECT_EQ(ReadRaw(File()), before);
    EXPECT_EQ(test::NamesIn(m_dir.path()), std::vector<std::string> {"prefs.json"}) << "no temporary left behind";

    // Nothing was set since the failure. This save can succeed in storing the new name only
    // because the failed one left the change pending.
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetString("name"), std::string(4096, 'n'));
}

TEST_F(PlayerPrefsTest, UnusableFileIsSetAsideAndNeverOverwritten)
{
    struct Case {
        const char* why;
        std::string bytes;
    };
    // Each row breaks a different condition for a usable file: syntax, the outer type, the
    // presence and type of "values", the value and type of "version", and the encoding. The rows
    // that are valid JSON show that parsing alone is not enough.
    const Case cases[] = {
        {"not JSON", "{\"version\": 1, \"values\": {"},
        {"not an object", "[1, 2, 3]"},
        {"values is not an object", R"({"version": 1, "values": [1]})"},
        {"no values", R"({"version": 1})"},
        {"an unknown version", R"({"version": 2, "values": {}})"},
        {"a version that is text", R"({"version": "1", "values": {}})"},
        {"invalid UTF-8", "{\"version\": 1, \"values\": {\"k\": {\"type\": \"string\", \"value\": \"\xff\"}}}"},
        {"empty", ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.why);
        support::TempDirectory dir;
        UseDirectory(dir.path());
        auto file = dir.path() / "prefs.json";
        std::vector<std::string> keptNames;
        // Twice: the second bad file must not replace the first one's copy.
        for (const char* copy : {"first", "second"}) {
            SCOPED_TRACE(copy);
            // The trailing space makes the second file differ from the first while it stays just
            // as unusable, so the content check below can tell the two copies apart. The
            // comparison goes through std::string because comparing two char pointers would
            // compare addresses.
            const std::string bytes = row.bytes + (copy == std::string("first") ? "" : " ");
            WriteRaw(file, bytes);
            // Makes the store forget what it holds. The file is read at the next lookup, so a
            // capture created after this line still sees the error.
            PlayerPrefs::Reload();
            LogCapture log;

            EXPECT_EQ(PlayerPrefs::GetInt("k", 7), 7);
            EXPECT_EQ(log.Count(LogType::Error), 1u);
            EXPECT_FALSE(std::filesystem::exists(file));
            auto names = test::NamesIn(dir.path());
            // Round one goes from no kept names to one, round two from one to two. The single new
            // name is then found by leaving out those already known.
            ASSERT_EQ(names.size(), keptNames.size() + 1);
            std::string added;
            for (const auto& name : names)
                if (std::find(keptNames.begin(), keptNames.end(), name) == keptNames.end())
                    added = name;
            EXPECT_TRUE(added.starts_with("prefs.json.corrupt-")) << added;
            EXPECT_EQ(ReadRaw(dir.path() / added), bytes);
            keptNames.push_back(added);
        }
        // The next save starts a fresh file beside the kept copies.
        ASSERT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Reload();
        LogCapture log;
        EXPECT_FALSE(PlayerPrefs::HasKey("k"));
        EXPECT_TRUE(log.Entries().empty());
        // The two kept copies and the new prefs.json, which Save wrote although no value had been
        // set.
        EXPECT_EQ(test::NamesIn(dir.path()).size(), 3u);
    }
}

TEST_F(PlayerPrefsTest, UnreadableFileIsSetAside)
{
    // A directory in the file's place exists but cannot be read as a file.
    std::filesystem::create_directory(File());
    LogCapture log;
    // Even a set loads the stored values first, so the directory is moved away and the error
    // logged here, before Save needs the name.
    PlayerPrefs::SetInt("k", 1);
    EXPECT_EQ(log.Count(LogType::Error), 1u);
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 1);
    // The directory under its new name and the prefs.json written by Save.
    EXPECT_EQ(test::NamesIn(m_dir.path()).size(), 2u);
}

TEST_F(PlayerPrefsTest, BadEntriesAreSkippedAndTheRestKept)
{
    // The outer structure is sound and the faults lie in single entries. 2147483648 is INT_MAX +
    // 1, and 1e300 fits a double but not a float. A whole number such as 2 is accepted for a
    // float, while 1.5 is not accepted for an int.
    const std::string bytes = R"({"version": 1, "values": {
        "good": {"type": "int", "value": 5},
        "whole float": {"type": "float", "value": 2},
        "int too large": {"type": "int", "value": 2147483648},
        "int as float": {"type": "int", "value": 1.5},
        "float too large": {"type": "float", "value": 1e300},
        "string as number": {"type": "string", "value": 3},
        "unknown type": {"type": "bool", "value": true},
        "no value": {"type": "int"},
        "not an object": 4
    }})";
    WriteRaw(File(), bytes);
    LogCapture log;

    // This first lookup loads the file and logs the warnings, so the capture has to exist before
    // it.
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 5);
    EXPECT_EQ(PlayerPrefs::GetFloat("whole float"), 2.0f);
    for (const char* skipped : {"int too large", "int as float", "float too large", "string as number",
             "unknown type", "no value", "not an object"}) {
        SCOPED_TRACE(skipped);
        EXPECT_FALSE(PlayerPrefs::HasKey(skipped));
        EXPECT_TRUE(log.Contains(LogType::Warning, skipped));
    }
    EXPECT_EQ(log.Count(LogType::Error), 0u);
    EXPECT_EQ(ReadRaw(File()), bytes) << "a sound file is not set aside";
    EXPECT_EQ(test::NamesIn(m_dir.path()).size(), 1u);
}

TEST_F(PlayerPrefsTest, NonFiniteFloatsAreRefused)
{
    PlayerPrefs::SetFloat("f", 1.5f);
    LogCapture log;
    // JSON has no number for NaN or infinity. A refused set logs one warning and keeps the earlier
    // 1.5.
    PlayerPrefs::SetFloat("f", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetFloat("f", -std::numeric_limits<float>::infinity());
    EXPECT_EQ(log.Count(LogType::Warning), 2u);
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 1.5f);
}

TEST_F(PlayerPrefsTest, QuitSavesTheChanges)
{
    PlayerPrefs::SetInt("level", 12);
    // No Save is called here, and Restart discards unsaved changes, so the value can survive only
    // if Quit saved it.
    Application::Quit();
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 12);
}

} // namespace
} // namespace engine
