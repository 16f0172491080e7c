/*
 * Runs the static settings record through its JSON form in PlayerPrefs: default on first start,
 * round trip, and fallback when the stored text cannot be read. Load replaces the in-memory
 * instance, so tests first put a different value there to prove that it did.
 */
#include "foundation/settings/PersistentSettings.h"

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"

#include "tests/support/ScopedPersistentData.h"

#include <gtest/gtest.h>

namespace {

using engine::PlayerPrefs;
using foundation::PersistentSettings;

constexpr const char* kKey = "client.settings";

class PersistentSettingsTest : public ::testing::Test {
protected:
    // The instance is static and would otherwise carry its flag into the next test.
    ~PersistentSettingsTest() override { PersistentSettings::SetInstance({}); }

    support::ScopedPersistentData m_data;
    engine::LogCapture m_log;
};

TEST_F(PersistentSettingsTest, FirstStartStoresTheDefaultRecord)
{
    PersistentSettings::SetInstance({1});
    ASSERT_FALSE(PlayerPrefs::HasKey(kKey));

    PersistentSettings::Load();

    EXPECT_EQ(PersistentSettings::Instance().flag, 0);
    ASSERT_TRUE(PlayerPrefs::HasKey(kKey));
    EXPECT_EQ(PlayerPrefs::GetString(kKey), R"({"flag":0})");
}

TEST_F(PersistentSettingsTest, SavedFlagIsReadBackAfterARestart)
{
    PersistentSettings::SetInstance({1});
    PersistentSettings::Save();
    ASSERT_TRUE(PlayerPrefs::Save());
    // Prefs are written out and read again and the instance is cleared, so the 1 can only come
    // from storage.
    PlayerPrefs::Reload();
    PersistentSettings::SetInstance({});

    PersistentSettings::Load();

    EXPECT_EQ(PersistentSettings::Instance().flag, 1);
}

TEST_F(PersistentSettingsTest, UnreadableStoredRecordGivesTheDefaultsAndAnError)
{
    // 4294967296 is 2 to the power 32, too large for a 32-bit integer; cut down to 32 bits it
    // would read as 0, so only the logged error shows that it was refused.
    for (const char* stored : {"not json", R"({"flag":"one"})", R"({"flag":4294967296})", "[]"}) {
        SCOPED_TRACE(stored);
        PlayerPrefs::SetString(kKey, stored);
        PersistentSettings::SetInstance({1});
        m_log.Clear();

        PersistentSettings::Load();

        EXPECT_EQ(PersistentSettings::Instance().flag, 0);
        EXPECT_EQ(m_log.Count(engine::LogType::Error), 1u);
    }
}

} // namespace
