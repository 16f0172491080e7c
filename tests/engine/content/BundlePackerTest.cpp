/*
 * Packs small source trees written to a temporary folder, then loads the resulting files back from
 * memory and compares names, contents and hashes with what the packer returned. One test follows a
 * good tree through to its manifest; the other hands over sources that have to be refused.
 */
#include "engine/content/BundlePacker.h"

#include "engine/content/AssetBundle.h"
#include "engine/content/AssetBundleManifest.h"
#include "engine/content/TextAsset.h"
#include "engine/content/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Player.h"
#include "tests/engine/content/ContentTestSupport.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

namespace {

using engine::AssetBundle;
using engine::BundlePacker;
using namespace engine::test;

class BundlePackerTest : public ::testing::Test {
protected:
    // Unloads the bundles while the folder and the player still exist, as members are destroyed
    // after this body.
    ~BundlePackerTest() override { AssetBundle::UnloadAllAssetBundles(true); }

    std::filesystem::path source() const { return folder.path() / "source"; }
    std::filesystem::path output() const { return folder.path() / "out"; }

    std::shared_ptr<AssetBundle> LoadOutput(std::string_view name) const
    {
        return AssetBundle::LoadFromMemory(ReadFile(output() / name));
    }

    support::TempDirectory folder;
    engine::Player player;
};

TEST_F(BundlePackerTest, PacksEachFolderAndTheManifest)
{
    // The asset type follows place and extension: JSON under prefabs becomes a GameObject, while
    // table.json outside it stays a text asset. Entry names drop folder and extension, so this
    // file is asked for as "gate".
    WriteFile(source() / "Doors" / "prefabs" / "gate.json", std::string(R"({"name": "Gate"})"));
    WriteFile(source() / "Doors" / "notes.txt", std::string("a:b"));
    WriteFile(source() / "Doors" / "table.json", std::string("{}"));
    WriteFile(source() / "Doors" / "sound.ogg", Bytes{1, 2, 3});
    WriteFile(source() / "Doors" / ".hidden", std::string("skip me"));
    WriteFile(source() / "icons" / "sub" / "coin.png", EncodeTestPng(SolidImage(3, 3, engine::Color32(9, 9, 9, 255))));
    WriteFile(source() / "stray.txt", std::string("not in a bundle"));

    engine::LogCapture log;
    const auto result = BundlePacker::Pack(source(), output());
    ASSERT_TRUE(result);
    ASSERT_EQ(result->bundles.size(), 2u);
    EXPECT_EQ(result->bundles[0].first, "doors");
    EXPECT_EQ(result->bundles[1].first, "icons");
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "stray.txt"));

    auto doors = LoadOutput("doors");
    ASSERT_TRUE(doors);
    EXPECT_EQ(doors->hash(), result->bundles[0].second);
    // The order follows the paths, not the bare names: prefabs/gate.json sorts after notes.txt and
    // before sound.ogg, which puts gate second.
    EXPECT_EQ(doors->GetAllAssetNames(), (std::vector<std::string>{"notes", "gate", "sound", "table"}));
    ASSERT_NE(doors->LoadAsset<engine::GameObject>("gate"), nullptr);
    EXPECT_EQ(doors->LoadAsset<engine::GameObject>("gate")->name(), "Gate");
    EXPECT_EQ(doors->LoadAsset<engine::TextAsset>("notes")->text(), "a:b");
    EXPECT_TRUE(doors->LoadAsset<engine::TextAsset>("table"));
    EXPECT_EQ(doors->LoadAsset<engine::TextAsset>("sound")->dataSize(), 3u);
    auto icons = LoadOutput("icons");
    ASSERT_TRUE(icons);
    ASSERT_TRUE(icons->LoadAsset<engine::Texture2D>("coin"));

    auto manifestBundle = LoadOutput("manifest");
    ASSERT_TRUE(manifestBundle);
    EXPECT_EQ(manifestBundle->hash(), result->manifestHash);
    auto manifest = manifestBundle->LoadAsset<engine::AssetBundleManifest>("AssetBundleManifest");
    ASSERT_TRUE(manifest);
    // The manifest lists the two content bundles and not itself.
    EXPECT_EQ(manifest->GetAllAssetBundles(), (std::vector<std::string>{"doors", "icons"}));
    EXPECT_EQ(manifest->GetAssetBundleHash("doors"), doors->hash());
    EXPECT_EQ(manifest->GetAssetBundleHash("icons"), icons->hash());
}

TEST_F(BundlePackerTest, RefusesSourcesItCannotPackFaithfully)
{
    struct Case {
        const char* why;
        std::filesystem::path file;
        Bytes content;
    };
    // The prefab content [] parses as JSON, yet it is an array and not the object a prefab needs.
    const Case cases[] = {
        {"a folder name that is no cache name", "bad name/a.txt", Bytes{'x'}},
        {"two files with one entry name", "b/a.txt", Bytes{'x'}},
        {"a prefab that is not a JSON object", "c/prefabs/door.json", Bytes{'[', ']'}},
        {"a .png that is no PNG", "d/coin.png", Bytes{'x'}},
        {"a folder named like the manifest", "manifest/a.txt", Bytes{'x'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new folder per case keeps the files of one case from causing the refusal of the next.
        support::TempDirectory scratch;
        WriteFile(scratch.path() / "src" / c.file, c.content);
        // This case needs a second file: a.txt and a.bytes both become the entry "a". It is
        // recognised by the start of its text, so rewording that text would drop the file and with
        // it the clash.
        if (std::string(c.why).starts_with("two files"))
            WriteFile(scratch.path() / "src" / "b" / "a.bytes", Bytes{'y'});
        engine::LogCapture log;
        EXPECT_FALSE(BundlePacker::Pack(scratch.path() / "src", scratch.path() / "out"));
        EXPECT_GE(log.Count(engine::LogType::Error), 1u);
    }
    engine::LogCapture log;
    EXPECT_FALSE(BundlePacker::Pack(folder.path() / "missing", output()));
    // The source has to exist here, or the call would fail for the same reason as the one above
    // and say nothing about the output path.
    std::filesystem::create_directories(source());
    EXPECT_FALSE(BundlePacker::Pack(source(), source() / "out")) << "output inside the source";
}

} // namespace
