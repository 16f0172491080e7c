/*
 * Checks two features that keep map points in files under the data path. Reporters pass their
 * point to a collector, which rewrites one JSON list with each report. A pruner loads two grids of
 * points when its component is added, empties the points near a reported position, and saves the
 * grids when it is destroyed. ProgressEvents carries positions to the pruner; like the data path
 * it is static, so the fixture resets both around each test.
 */
#include "foundation/placement/MapPointGrid.h"
#include "foundation/placement/MapPointPruner.h"
#include "foundation/placement/PointRecordCollector.h"
#include "foundation/placement/PointReporter.h"
#include "foundation/placement/ProgressEvents.h"
#include "foundation/placement/TextConstantsPlacement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/io/FileUtil.h"
#include "engine/loop/Player.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

namespace {

using engine::GameObject;
using engine::LogType;

class MapPointFilesTest : public ::testing::Test {
protected:
    MapPointFilesTest()
    {
        foundation::ProgressEvents::ResetForTests();
        engine::Application::SetDataPath(m_directory.path());
    }
    ~MapPointFilesTest() override
    {
        m_player.reset(); // a pruner still in the scene saves as it goes, under the test's data path
        foundation::ProgressEvents::ResetForTests();
        engine::Application::SetDataPath({});
    }

    std::filesystem::path DataFile(std::string_view name) const { return m_directory.path() / name; }
    std::filesystem::path PointFile(std::string_view name) const
    {
        return m_directory.path() / TextConstants::PointFolder / name;
    }
    // A missing file reads as "(none)", which shows up plainly in a failed comparison.
    std::string Read(const std::filesystem::path& path) const { return engine::ReadTextFile(path).value_or("(none)"); }
    // Returns void because a gtest ASSERT needs that. Call it before adding a pruner, which reads
    // the files at once.
    void WritePointFile(std::string_view name, std::string_view text) const
    {
        ASSERT_TRUE(engine::WriteFileAtomically(PointFile(name), text));
    }

private:
    support::TempDirectory m_directory;
    // Optional so that the destructor can end the scene early, while the directory and the data
    // path still stand. It is declared after the directory, and thus destroyed before it in any
    // case, and before the reference below, which binds to it.
    std::optional<engine::Player> m_player { std::in_place };

protected:
    engine::Player& player = *m_player;
};

TEST_F(MapPointFilesTest, CollectorRewritesItsFileWithEveryReport)
{
    GameObject::Create("collector").AddComponent<foundation::PointRecordCollector>();
    auto& well = GameObject::Create("well").AddComponent<foundation::PointReporter>();
    well.transform().SetPosition(engine::Vector3(1.5f, 7.0f, -2.0f));
    engine::LogCapture log;
    player.Step(0.02f);
    // The position keeps x and z and drops the height of 7. A point without a text gets no "text"
    // member.
    EXPECT_EQ(Read(DataFile(TextConstants::CollectorFileName)),
        R"([{"name":"well","position":[1.5,-2.0],"kindName":"Scatter","yaw":0}])");

    auto& sign = GameObject::Create("sign").AddComponent<foundation::PointReporter>();
    sign.Kind = foundation::PointReporterKind::Signpost;
    sign.Text = "To the mill";
    sign.transform().SetEulerAngles(engine::Vector3(0.0f, -90.0f, 0.0f));
    player.Step(0.02f);

    // One write for each step: the well reports once and not again in the second step, yet its
    // record stays in the rewritten list.
    EXPECT_EQ(log.Count(LogType::Info), 2u) << "the JSON is logged at each write";
    const auto records = nlohmann::json::parse(Read(DataFile(TextConstants::CollectorFileName)));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["name"], "well");
    EXPECT_EQ(records[1]["name"], "sign");
    EXPECT_EQ(records[1]["kindName"], "Signpost");
    EXPECT_EQ(records[1]["text"], "To the mill");
    // Yaw cuts off the fraction, so a small rounding error on the way through the transform can
    // turn 270 into 269; hence the tolerance of 1.
    EXPECT_NEAR(records[1]["yaw"].get<int>(), 270, 1) << "a quarter turn left, never negative";
}

TEST_F(MapPointFilesTest, DestroyedCollectorStopsListening)
{
    auto& collector = GameObject::Create("collector").AddComponent<foundation::PointRecordCollector>();
    // Lets the collector start before it goes. It writes nothing without a report, so a file found
    // at the end could only come from the late reporter.
    player.Step(0.02f);
    engine::Object::DestroyImmediate(collector.gameObject());
    GameObject::Create("late").AddComponent<foundation::PointReporter>();
    player.Step(0.02f);
    EXPECT_FALSE(std::filesystem::exists(DataFile(TextConstants::CollectorFileName)));
}

TEST(PointReporter, YawIsWholeDegreesFrom0To359)
{
    struct Case {
        float euler;
        int yaw;
    };
    // Angles wrap into one turn and then lose their fraction without rounding: 725.5 less two
    // turns is 5.5, which gives 5, and just below zero gives 359, not 360. Values that are not
    // finite give 0.
    const Case cases[] = {
        { -90.0f, 270 },
        { 0.0f, 0 },
        { 359.9f, 359 },
        { 360.0f, 0 },
        { 725.5f, 5 },
        { -0.0001f, 359 },
        { std::numeric_limits<float>::quiet_NaN(), 0 },
        { std::numeric_limits<float>::infinity(), 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.euler);
        EXPECT_EQ(foundation::PointReporter::Yaw(c.euler), c.yaw);
    }
}

// Grid coordinates: x = -2490 and z = -2480 fall in column 0, row 0.
constexpr std::string_view kGridA = R"([[[)"
                                    R"(["-2487.5","-2477.5"],)"  // 2.5 away on both axes: removed
                                    R"(["-2487.49","-2480"],)"   // 2.51 away in x: kept
                                    R"(["-2490","-2480"],)"      // the point itself: removed
                                    R"(null,)"                   // emptied before: skipped
                                    R"(["-2490"],)"              // only one field: logged, kept
                                    R"(["near","-2480"])"        // not a number: logged, kept
                                    R"(]]])";
// The two outer levels are the grid, the third is the list of points in a cell, the fourth the
// texts of one point. This grid adds a third field that is ignored, a cell without points, and a
// null in place of a whole outer entry.
constexpr std::string_view kGridB = R"([[[["-2490.5","-2479","extra"]],[]],null])";

TEST_F(MapPointFilesTest, PrunerEmptiesNearbyPointsAndWritesBothGridsBack)
{
    WritePointFile(TextConstants::PointFileA, kGridA);
    WritePointFile(TextConstants::PointFileB, kGridB);
    auto& pruner = GameObject::Create("pruner").AddComponent<foundation::MapPointPruner>();
    ASSERT_NE(pruner.GridA(), nullptr);
    ASSERT_NE(pruner.GridB(), nullptr);

    engine::LogCapture log;
    foundation::ProgressEvents::ReportProgress(-2490.0f, -2480.0f);
    // Grid A comes first, then B. The first point lies exactly 2.5 away on both axes and the bound
    // counts as near; the point of grid B is 0.5 and 1 away.
    EXPECT_EQ(log.Messages(LogType::Info),
        (std::vector<std::string> { "Map point pruned at -2487.5, -2477.5", "Map point pruned at -2490, -2480",
            "Map point pruned at -2490.5, -2479" }));
    // One for the entry with a single field and one for "near"; neither stops the scan of the
    // cell.
    EXPECT_EQ(log.Count(LogType::Warning), 2u);

    foundation::ProgressEvents::ReportProgress(-2490.0f, -2480.0f); // emptied entries stay skipped
    EXPECT_EQ(log.Count(LogType::Info), 3u);

    // Destroying the pruner is what saves. A removed point becomes null instead of leaving the
    // list, so the entries behind it keep their index.
    engine::Object::DestroyImmediate(pruner.gameObject());
    EXPECT_EQ(Read(PointFile(TextConstants::PointFileA)),
        R"([[[null,["-2487.49","-2480"],null,null,["-2490"],["near","-2480"]]]])");
    EXPECT_EQ(Read(PointFile(TextConstants::PointFileB)), R"([[[null],[]],null])");

    log.Clear();
    foundation::ProgressEvents::ReportProgress(-2490.0f, -2480.0f);
    EXPECT_TRUE(log.Entries().empty()) << "a destroyed pruner hears nothing";
}

TEST_F(MapPointFilesTest, PositionsOutsideTheGridAreLoggedAndIgnored)
{
    WritePointFile(TextConstants::PointFileA, kGridA);
    WritePointFile(TextConstants::PointFileB, kGridB);
    auto& pruner = GameObject::Create("pruner").AddComponent<foundation::MapPointPruner>();
    // Covers x far above and far below the grid, a z that is not a number, and x = -2465, which is
    // only 25 from the filled cell but has no usable cell in either grid.
    for (const auto& [x, z] : { std::pair { 1000.0f, -2480.0f }, std::pair { -3000.0f, -2480.0f },
             std::pair { -2490.0f, std::nanf("") }, std::pair { -2465.0f, -2480.0f } }) {
        SCOPED_TRACE(x);
        engine::LogCapture log;
        pruner.RemoveNear(x, z);
        // Exactly two also shows that no cell was scanned, because the two bad entries of grid A
        // would add warnings of their own.
        EXPECT_EQ(log.Count(LogType::Warning), 2u) << "once for each grid";
        EXPECT_EQ(log.Count(LogType::Info), 0u);
    }
}

TEST_F(MapPointFilesTest, MalformedOrMissingGridIsLoggedAndLeftAsItIs)
{
    struct Case {
        const char* text;
        const char* why;
    };
    const Case cases[] = {
        { "[[[[", "not JSON" },
        { R"({"grid":[]})", "not an array" },
        { R"([[[[1,2]]]])", "fields that are not texts" },
        { R"([[["-2490","-2480"]]])", "one level short: the cell holds texts" },
        { R"([[[[["-2490","-2480"]]]]])", "one level too deep" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Both files are written anew for each case, since the pruner of the case before saved
        // grid B with its point emptied.
        WritePointFile(TextConstants::PointFileA, c.text);
        WritePointFile(TextConstants::PointFileB, kGridB);
        // Has to exist before the pruner, whose loading logs the error as the component is added.
        engine::LogCapture log;
        auto& pruner = GameObject::Create("pruner").AddComponent<foundation::MapPointPruner>();
        EXPECT_TRUE(log.Contains(LogType::Error, TextConstants::MapPointFileMalformedLog));
        EXPECT_EQ(pruner.GridA(), nullptr);
        // Works with one grid absent: A is skipped, B is still pruned.
        pruner.RemoveNear(-2490.0f, -2480.0f);
        engine::Object::DestroyImmediate(pruner.gameObject());
        EXPECT_EQ(Read(PointFile(TextConstants::PointFileA)), c.text);
        EXPECT_EQ(Read(PointFile(TextConstants::PointFileB)), R"([[[null],[]],null])") << "the good grid is saved";
    }

    std::filesystem::remove(PointFile(TextConstants::PointFileA));
    engine::LogCapture log;
    auto& pruner = GameObject::Create("pruner").AddComponent<foundation::MapPointPruner>();
    EXPECT_TRUE(log.Contains(LogType::Error, TextConstants::MapPointFileMissingLog));
    engine::Object::DestroyImmediate(pruner.gameObject());
    // A grid that was not loaded is not saved either, so no file appears where there was none.
    EXPECT_FALSE(std::filesystem::exists(PointFile(TextConstants::PointFileA)));
}

TEST_F(MapPointFilesTest, FileNamesThatAreNotPlainNamesAreRefused)
{
    WritePointFile(TextConstants::PointFileB, kGridB);
    auto& pruner = GameObject::Create("pruner").AddComponent<foundation::MapPointPruner>();
    pruner.FileB = "../escape.json";
    engine::LogCapture log;
    // Loads a second time, now with the refused name. Grid B had been read from its file when the
    // component was added, so the null below shows that a refusal also drops the grid held before.
    pruner.Load();
    EXPECT_TRUE(log.Contains(LogType::Error, TextConstants::MapPointFileNameRefusedLog));
    EXPECT_EQ(pruner.GridB(), nullptr);
    engine::Object::DestroyImmediate(pruner.gameObject());
    EXPECT_FALSE(std::filesystem::exists(DataFile("escape.json")));
}

TEST(MapPointGrid, NearMeansWithinTwoAndAHalfOnBothAxesBoundsIncluded)
{
    // The point comes first, the centre second. 2.5 has an exact float form, so the tests on the
    // bound do not hang on rounding; in the failing pairs one axis matches fully, so a single axis
    // out of range is enough.
    EXPECT_TRUE(foundation::MapPointGrid::IsNear(12.5f, 7.5f, 10.0f, 10.0f));
    EXPECT_TRUE(foundation::MapPointGrid::IsNear(7.5f, 12.5f, 10.0f, 10.0f));
    EXPECT_FALSE(foundation::MapPointGrid::IsNear(12.51f, 10.0f, 10.0f, 10.0f));
    EXPECT_FALSE(foundation::MapPointGrid::IsNear(10.0f, 7.49f, 10.0f, 10.0f));
}

} // namespace
