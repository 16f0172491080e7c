/*
 * Writes real files into a temporary data directory and loads them back through Resources, by
 * paths relative to its "Resources" folder and without extension. The requested type decides which
 * files can match, so one picture can serve as a texture or a sprite but not as text. Prefabs are
 * kept and handed out again while their Player lives. Paths that are malformed, leave the folder
 * or lead to unreadable content give null and a log message instead of an asset.
 */
#include "engine/content/Resources.h"

#include "engine/content/Sprite.h"
#include "engine/content/TextAsset.h"
#include "engine/content/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/loop/Player.h"
#include "tests/engine/content/ContentTestSupport.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

namespace {

using engine::LogType;
using engine::Resources;
using namespace engine::test;

class ResourcesTest : public ::testing::Test {
protected:
    // The data path is global state. The directory member is constructed before this body runs, so
    // its path already exists here.
    ResourcesTest() { engine::Application::SetDataPath(data.path()); }
    // A destructor body runs before the members are destroyed, so the global path is cleared
    // before the directory object goes.
    ~ResourcesTest() override { engine::Application::SetDataPath({}); }

    // Tests pass the extension here because they create the file, while the loads leave it out.
    std::filesystem::path Resource(std::string_view relative) const { return data.path() / "Resources" / relative; }

    support::TempDirectory data;
};

TEST_F(ResourcesTest, LoadsTextByPathWithoutExtension)
{
    // The file starts with a three-byte UTF-8 byte order mark. text() leaves it out, but
    // dataSize() counts it: 3 + 8 = 11 bytes.
    WriteFile(Resource("Config/client.json"), std::string("\xEF\xBB\xBF{\"a\": 1}"));
    WriteFile(Resource("Names/list.txt"), std::string("a:b"));
    auto config = Resources::Load<engine::TextAsset>("Config/client");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->name(), "client");
    EXPECT_EQ(config->text(), "{\"a\": 1}");
    EXPECT_EQ(config->dataSize(), 11u);
    ASSERT_TRUE(Resources::Load<engine::TextAsset>("Names/list"));
}

TEST_F(ResourcesTest, APrefabIsMadeOnceFromItsDescriptionAndMadeAgainForANewPlayer)
{
    WriteFile(Resource("Prefabs/Door.json"), std::string(R"({"children": [{"name": "Hinge"}]})"));
    // This file is found but holds unfinished JSON, so it fails later than a missing one.
    WriteFile(Resource("Prefabs/Broken.json"), std::string("{"));
    {
        // The inner scope ends this player, and its prefabs with it, before the next player is
        // made.
        engine::Player player;
        engine::GameObject* door = Resources::LoadPrefab("Prefabs/Door");
        ASSERT_NE(door, nullptr);
        EXPECT_TRUE(door->isPrefab());
        // The description names only the child, so the root takes its name from the last part of
        // the path.
        EXPECT_EQ(door->name(), "Door");
        EXPECT_EQ(door->transform().childCount(), 1u);
        EXPECT_EQ(Resources::LoadPrefab("Prefabs/Door"), door) << "the same prefab while it lives";
        // Starting the capture after the successful loads leaves three failures to count, one
        // message each. Adding warnings and errors together leaves open which level each failure
        // uses.
        engine::LogCapture log;
        EXPECT_EQ(Resources::LoadPrefab("Prefabs/Missing"), nullptr);
        EXPECT_EQ(Resources::LoadPrefab("Prefabs/Broken"), nullptr);
        EXPECT_EQ(Resources::LoadPrefab("../Prefabs/Door"), nullptr);
        EXPECT_EQ(log.Messages(LogType::Warning).size() + log.Messages(LogType::Error).size(), 3u);
    }
    engine::Player next;
    engine::GameObject* again = Resources::LoadPrefab("Prefabs/Door");
    ASSERT_NE(again, nullptr);
    // Reading the child count also shows that the second player got a usable tree and not a
    // pointer to the destroyed one.
    EXPECT_EQ(again->transform().childCount(), 1u) << "the first player's prefab went with it";
}

TEST_F(ResourcesTest, LoadsTexturesAndSprites)
{
    WriteFile(Resource("Icons/coin.png"), EncodeTestPng(SolidImage(4, 2, engine::Color32(5, 6, 7, 255))));
    auto texture = Resources::Load<engine::Texture2D>("Icons/coin");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 4);
    // (3, 1) is the last column and row of the 4 x 2 picture.
    EXPECT_EQ(texture->GetPixel32(3, 1), engine::Color32(5, 6, 7, 255));
    auto sprite = Resources::Load<engine::Sprite>("Icons/coin");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect(), engine::Rect(0, 0, 4, 2));
    // The pivot is in pixels and defaults to the middle: 4 / 2 = 2 and 2 / 2 = 1.
    EXPECT_EQ(sprite->pivot(), engine::Vector2(2, 1));
    EXPECT_FALSE(Resources::Load<engine::TextAsset>("Icons/coin")) << "a picture is not a text asset";
}

TEST_F(ResourcesTest, RefusedMissingAndBrokenPathsGiveNullWithAWarning)
{
    // The file really exists, so a loader that tidied "a/../secret" or "./secret" into "secret"
    // would find it and fail the test. In the same way outside.txt lies where "../outside" leads.
    WriteFile(Resource("secret.txt"), std::string("no"));
    WriteFile(data.path() / "outside.txt", std::string("no"));
    WriteFile(Resource("broken.png"), std::string("not a picture"));
    // The explicit length 7 keeps the zero byte inside the string. Without it the constructor
    // would stop there and the case would be plain "sec".
    const std::string cases[] = {
        "",
        "/etc/passwd",
        "../outside",
        "a/../secret",
        "./secret",
        "a//secret",
        "secret/",
        "a\\secret",
        std::string("sec\0ret", 7),
        "missing",
    };
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        engine::LogCapture log;
        EXPECT_FALSE(Resources::Load<engine::TextAsset>(path));
        // At least one warning is required, so a path may log more than one.
        EXPECT_GE(log.Count(LogType::Warning), 1u);
    }
    engine::LogCapture log;
    // The picture is asked for as a texture, so the file matches and the failure comes from its
    // contents.
    EXPECT_FALSE(Resources::Load<engine::Texture2D>("broken"));
    EXPECT_GE(log.Count(LogType::Warning), 1u);
}

TEST_F(ResourcesTest, LoadAllReadsAFolderTreeInPathOrder)
{
    // b is written before a, so the expected order a, b, deeper/c cannot come from the order of
    // creation.
    WriteFile(Resource("Tables/b.txt"), std::string("b"));
    WriteFile(Resource("Tables/a.json"), std::string("a"));
    WriteFile(Resource("Tables/deeper/c.bytes"), std::string("c"));
    WriteFile(Resource("Tables/picture.png"), EncodeTestPng(SolidImage(1, 1, engine::Color32())));
    WriteFile(Resource("Other/d.txt"), std::string("d"));
    const auto tables = Resources::LoadAll<engine::TextAsset>("Tables");
    std::vector<std::string> texts;
    for (const auto& table : tables)
        texts.emplace_back(table->text());
    EXPECT_EQ(texts, (std::vector<std::string>{"a", "b", "c"}));
    // The four are the three texts under Tables and the one under Other. The picture is not
    // counted.
    EXPECT_EQ(Resources::LoadAll<engine::TextAsset>("").size(), 4u);
    EXPECT_EQ(Resources::LoadAll<engine::Texture2D>("Tables").size(), 1u);
}

} // namespace
