/*
 * Checks how a bundle descriptor names its bundle, reads its list of asset names, asks for the
 * download size, and downloads, caches and loads the bundle. The first tests need no server; the
 * others use a fixture with temporary data and cache folders, a local HTTP server and a player
 * that steps the descriptor's coroutines to their end. A list has to be written before its
 * descriptor is constructed, because the constructor reads it. The manifest passed to a coroutine
 * decides which version is wanted, and request counts, status texts and logs show whether the
 * network or the cache was used.
 */
#include "foundation/content/BundleDescriptor.h"

#include "engine/content/AssetBundle.h"
#include "engine/content/AssetBundleFormat.h"
#include "engine/content/AssetBundleManifest.h"
#include "engine/content/BundleDownload.h"
#include "engine/content/BundleWriter.h"
#include "engine/content/Caching.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/loop/MainThreadQueue.h"
#include "engine/loop/Player.h"
#include "foundation/content/BundleCatalogue.h"
#include "foundation/content/TextConstantsContent.h"
#include "tests/foundation/ContentTestHarness.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using contenttest::StepUntil;
using foundation::BundleDescriptor;
using foundation::BundleKind;
using foundation::PlatformFolder;
namespace TC = TextConstants;

// Makes a string of a view, so that the text constants can be joined to other strings with +.
std::string Str(std::string_view text)
{
    return std::string(text);
}

// Two names come from one input: the bundle name, which also ends the URL, is lower-cased, while
// the path of the list keeps its case. "Maps" as a texture with a platform folder gives
// "texture_desktop_maps" and "Texture_desktop_Maps".
TEST(BundleDescriptorNames, UrlAndBundleNameAreLowerCasedWithAsciiRulesOnly)
{
    struct Case {
        std::string_view name;
        BundleKind kind;
        PlatformFolder folder;
        std::string bundleName;
        std::string listPath;
    };
    const Case cases[] = {
        {"MixedCASE", BundleKind::Prefab, PlatformFolder::Without, "prefab_mixedcase", "AssetNames/Prefab_MixedCASE"},
        {"Maps", BundleKind::Texture, PlatformFolder::With, "texture_desktop_maps", "AssetNames/Texture_desktop_Maps"},
        {"Tables", BundleKind::Text, PlatformFolder::With, "text_desktop_tables", "AssetNames/Text_desktop_Tables"},
        // Only A to Z change: the bytes of "Ä" and "İ" stay as they are and "I" is always "i",
        // whatever the locale would do with them.
        {"\xC3\x84rgerI\xC4\xB0", BundleKind::Prefab, PlatformFolder::Without, "prefab_\xC3\x84rgeri\xC4\xB0",
            "AssetNames/Prefab_\xC3\x84rgerI\xC4\xB0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bundleName);
        engine::LogCapture quiet; // the lists do not exist
        const BundleDescriptor bundle("http://Content.Example/Base/", c.name, c.kind, c.folder);
        EXPECT_EQ(bundle.bundleName(), c.bundleName);
        EXPECT_EQ(bundle.url(), "http://Content.Example/Base/" + c.bundleName) << "the base keeps its case";
        EXPECT_EQ(bundle.listPath(), c.listPath);
        // Constructing a descriptor reads the list and nothing more; size, loaded state and assets
        // keep their empty values until a coroutine has run.
        EXPECT_EQ(bundle.downloadSize(), 0);
        EXPECT_FALSE(bundle.isLoaded());
        EXPECT_EQ(bundle.assetCount(), 0u);
    }
}

TEST(BundleDescriptorNames, TheCatalogueGivesFifteenDistinctValidCacheNames)
{
    engine::LogCapture quiet;
    // Sets drop repeats, so 15 entries in both mean that no two keys of the catalogue lead to the
    // same bundle name.
    std::set<std::string> names;
    std::set<foundation::BundleKey> keys;
    for (foundation::BundleKey key : foundation::BundleCatalogue::RegistrationOrder()) {
        keys.insert(key);
        const auto bundle = foundation::BundleCatalogue::Make(key, "http://host/");
        ASSERT_TRUE(bundle);
        const std::string cacheName = Str(TC::BundleCachePrefix) + bundle->bundleName();
        // A name that comes back unchanged from the cache's normalising is one it accepts as it
        // stands, prefix included.
        EXPECT_EQ(engine::Caching::NormalizeName(cacheName), cacheName);
        names.insert(bundle->bundleName());
    }
    EXPECT_EQ(names.size(), 15u);
    EXPECT_EQ(keys.size(), 15u);
    // Zero is not a registered key, and Make answers it with null instead of some default bundle.
    EXPECT_FALSE(foundation::BundleCatalogue::Make(static_cast<foundation::BundleKey>(0), "http://host/"));
    EXPECT_EQ(foundation::BundleCatalogue::Find(foundation::BundleKey::Images)->kind, BundleKind::Texture);
    EXPECT_EQ(foundation::BundleCatalogue::Find(foundation::BundleKey::MapData)->folder, PlatformFolder::With);
}

// A text with n colons gives n + 1 names: "a:b::c" has three colons and four names, one of them
// empty, and an empty text gives one empty name. Spaces, line breaks and repeats are kept, because
// the position of a name is also the index of its asset.
TEST(BundleDescriptorNames, ListsSplitAtEveryColonAndKeepEverythingElse)
{
    struct Case {
        std::string_view text;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"a:b::c", {"a", "b", "", "c"}},
        {":a:", {"", "a", ""}},
        {"", {""}},
        {"single", {"single"}},
        {" a : b", {" a ", " b"}},
        {"a:b\n", {"a", "b\n"}},
        {"line\nbreak:x", {"line\nbreak", "x"}},
        {"a:a", {"a", "a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        EXPECT_EQ(BundleDescriptor::SplitAssetNames(c.text), c.names);
    }
}

// Adds nothing to Behaviour; the tests need an object on which to start coroutines.
class Host : public engine::Behaviour { };

// A data path with the lists the test writes, a cache, a content server and a frame loop.
class BundleDescriptorTest : public ::testing::Test {
protected:
    // The temporary folders are members and so already exist when this body hands their paths to
    // the static settings.
    BundleDescriptorTest()
    {
        engine::Application::SetDataPath(dataPath.path());
        engine::Caching::SetCacheRoot(cacheRoot.path());
    }
    // Bundles and queued main-thread work are dropped first, then the static paths are reset. All
    // of this happens before the members, and with them the temporary folders and the server, are
    // destroyed.
    ~BundleDescriptorTest() override
    {
        engine::AssetBundle::UnloadAllAssetBundles(true);
        engine::MainThreadQueue::Clear();
        engine::Caching::SetCacheRoot({});
        engine::Application::SetDataPath({});
    }

    // The file lies where the descriptor looks for it: its listPath() below Resources, with ".txt"
    // added. The list name is case-sensitive and carries the kind prefix, as in "Prefab_Doors".
    void WriteList(std::string_view listName, std::string_view text)
    {
        contenttest::WriteText(dataPath.path() / "Resources" / "AssetNames" / (Str(listName) + ".txt"), text);
    }

    // Publishes the bytes under the lower-cased bundle name, the path that url() ends in. Serving
    // the same bundle again replaces the earlier bytes, which the version test uses to offer two
    // versions at one address.
    void Serve(const BundleDescriptor& bundle, const contenttest::Bytes& bytes)
    {
        support::HttpTestRoute route;
        route.body.assign(bytes.begin(), bytes.end());
        server.SetRoute("/" + bundle.bundleName(), route);
    }

    // Builds a manifest that lists this one bundle. The hash is what the descriptor takes as the
    // current version, so it has to match the served bytes wherever a download should succeed.
    static std::shared_ptr<const engine::AssetBundleManifest> ManifestOf(const BundleDescriptor& bundle, engine::Hash128 hash)
    {
        return std::make_shared<engine::AssetBundleManifest>(
            "manifest", std::vector<std::pair<std::string, engine::Hash128>> {{bundle.bundleName(), hash}});
    }

    // Runs a coroutine of the descriptor to its end by stepping the player. A time-out fails the
    // test but returns from this helper alone, so the caller's remaining checks still run.
    void Run(engine::Routine routine)
    {
        const engine::Coroutine handle = host.StartCoroutine(std::move(routine));
        ASSERT_TRUE(StepUntil(player, [&] { return !handle.IsRunning(); }));
    }

    // Looks under the prefixed name, the one the descriptor uses for the cache, and returns the
    // hashes of the versions stored there.
    std::vector<engine::Hash128> CachedVersions(const BundleDescriptor& bundle)
    {
        std::vector<engine::Hash128> versions;
        engine::Caching::GetCachedVersions(Str(TC::BundleCachePrefix) + bundle.bundleName(), versions);
        return versions;
    }

    // Takes in log output for the whole test; tests that check messages open a second capture of
    // their own.
    engine::LogCapture quiet;
    support::TempDirectory dataPath;
    support::TempDirectory cacheRoot;
    support::HttpTestServer server;
    contenttest::StatusProbe probe;
    engine::Player player;
    // Created after the player and before any test body; the fixture holds just a reference to the
    // component.
    Host& host = engine::GameObject::Create("host").AddComponent<Host>();
    // Initialised from the server, so it has to be declared after it. It ends in a slash because
    // the descriptor appends the bundle name directly.
    const std::string base = server.Url("/");
};

TEST_F(BundleDescriptorTest, TheListIsReadFromTheResourcesWithItsCase)
{
    // The list starts with a UTF-8 byte order mark, which must not end up in the first name. The
    // literal is in two parts because the F of "Front" would otherwise be read as a further digit
    // of the hex escape.
    WriteList("Prefab_Doors", "\xEF\xBB\xBF" "Front:Back::Side");
    engine::LogCapture log;
    const BundleDescriptor bundle(base, "Doors", BundleKind::Prefab, PlatformFolder::Without);
    EXPECT_EQ(bundle.assetNames(), (std::vector<std::string> {"Front", "Back", "", "Side"}));
    // The empty name between the two colons takes index 2, so "Side" is at 3. The lookup is
    // case-sensitive and answers -1 for a name that is not listed.
    EXPECT_EQ(bundle.IndexOf("Side"), 3);
    EXPECT_EQ(bundle.IndexOf("side"), -1);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, Str(TC::AssetNamesLog) + "AssetNames/Prefab_Doors"));

    const BundleDescriptor missing(base, "Windows", BundleKind::Prefab, PlatformFolder::Without);
    // A missing list gives no names at all, unlike an empty one, which splits into a single empty
    // name. It is logged as information, not as a warning.
    EXPECT_TRUE(missing.assetNames().empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Info, Str(TC::AssetNamesLog) + "AssetNames/Prefab_Windows" + Str(TC::AssetNamesMissing)));
}

TEST_F(BundleDescriptorTest, EachListedNameFillsItsSlotWithAnAssetOfTheBundlesKind)
{
    // Listed: a text, an empty name, a name with the list's line break, a prefab (not a text), a repeat.
    WriteList("Text_desktop_Notes", "Greeting::Greeting\n:Door:Greeting");
    engine::BundleWriter writer;
    writer.AddText("Greeting", "hello");
    writer.Add(engine::BundleEntryKind::Prefab, "Door", R"({"name": "Door"})");
    const auto bytes = writer.Finish();

    BundleDescriptor bundle(base, "Notes", BundleKind::Text, PlatformFolder::With);
    Serve(bundle, bytes);
    engine::LogCapture log;
    Run(bundle.DownloadAndLoad(ManifestOf(bundle, engine::StoredBundleHash(bytes))));

    ASSERT_TRUE(bundle.isLoaded());
    // The count is that of the listed names, not of the assets found: five slots, of which 0 and 4
    // hold the text and the other three stay empty.
    ASSERT_EQ(bundle.assetCount(), 5u);
    auto greeting = bundle.AssetAt<engine::TextAsset>(0);
    ASSERT_TRUE(greeting);
    EXPECT_EQ(greeting->text(), "hello");
    EXPECT_FALSE(bundle.AssetAt<engine::Object>(1)) << "empty name";
    EXPECT_FALSE(bundle.AssetAt<engine::Object>(2)) << "the line break is part of the name";
    EXPECT_FALSE(bundle.AssetAt<engine::Object>(3)) << "a prefab in a text bundle";
    EXPECT_TRUE(bundle.AssetAt<engine::TextAsset>(4));
    // The slot is filled, but asking for it as another type gives null rather than a wrong cast.
    EXPECT_FALSE(bundle.AssetAt<engine::GameObject>(0)) << "a text is no game object";
    EXPECT_EQ(bundle.AssetNamed<engine::TextAsset>("Greeting"), greeting);
    // The logged number is the slot count again, so it reads 5 although two slots hold an asset.
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "text_desktop_notes" + Str(TC::BundleLoadedLog) + "5"));
    // One status text for the whole run, the one for fetching, since this version was not cached
    // before.
    EXPECT_EQ(probe.texts, std::vector<std::string> {Str(TC::BundleFetchingStatus) + "text_desktop_notes"});
    EXPECT_EQ(CachedVersions(bundle), std::vector<engine::Hash128> {engine::StoredBundleHash(bytes)});
}

TEST_F(BundleDescriptorTest, ABundleWithoutAListStillDownloadsAndLoadsNothing)
{
    engine::BundleWriter writer;
    writer.AddText("Unlisted", "x");
    const auto bytes = writer.Finish();
    engine::LogCapture log;
    BundleDescriptor bundle(base, "Unlisted", BundleKind::Prefab, PlatformFolder::Without);
    Serve(bundle, bytes);
    Run(bundle.DownloadAndLoad(ManifestOf(bundle, engine::StoredBundleHash(bytes))));
    // Loaded means that the download and load finished. Without a list there are no slots to fill,
    // so the asset in the bundle stays out of reach and the count is 0.
    EXPECT_TRUE(bundle.isLoaded());
    EXPECT_EQ(bundle.assetCount(), 0u);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "prefab_unlisted" + Str(TC::BundleLoadedLog) + "0"));
    EXPECT_EQ(server.RequestCount("/prefab_unlisted"), 1u);
}

TEST_F(BundleDescriptorTest, LoadingKeepsOnlyTheVersionTheManifestNames)
{
    WriteList("Prefab_Doors", "Door");
    engine::BundleWriter first;
    // The two versions differ in the layer of the door, which later tells from which of them the
    // asset came.
    first.Add(engine::BundleEntryKind::Prefab, "Door", R"({"name": "Door", "layer": 1})");
    engine::BundleWriter second;
    second.Add(engine::BundleEntryKind::Prefab, "Door", R"({"name": "Door", "layer": 2})");
    const auto v1 = first.Finish();
    const auto v2 = second.Finish();
    BundleDescriptor bundle(base, "Doors", BundleKind::Prefab, PlatformFolder::Without);
    // The same name the descriptor builds for itself; under another one it would not find the
    // versions stored here.
    const std::string cacheName = Str(TC::BundleCachePrefix) + bundle.bundleName();

    // Both versions are already in the cache, from earlier runs.
    for (const auto* bytes : {&v1, &v2}) {
        Serve(bundle, *bytes);
        // Downloads directly, without the descriptor, so that neither version is removed yet. The
        // same address serves first one and then the other, and the hash keeps them apart in the
        // cache.
        auto download = engine::BundleDownload::Get(bundle.url(), {cacheName, engine::StoredBundleHash(*bytes)});
        ASSERT_TRUE(StepUntil(player, [&] { return download->isDone(); }));
    }
    ASSERT_EQ(CachedVersions(bundle).size(), 2u);
    // The filling of the cache has made requests itself, so the later check compares with this
    // number and not with zero.
    const std::size_t requests = server.RequestCount("/prefab_doors");
    // Lets go of the bundles opened by the two downloads, so that the descriptor has to load its
    // own from the cache.
    engine::AssetBundle::UnloadAllAssetBundles(true);

    const auto manifest = ManifestOf(bundle, engine::StoredBundleHash(v2));
    Run(bundle.ProbeSize(manifest));
    // Zero stands for nothing left to download here; the stored bundle itself is not empty.
    EXPECT_EQ(bundle.downloadSize(), 0) << "the current version is cached";
    Run(bundle.DownloadAndLoad(manifest));
    EXPECT_EQ(server.RequestCount("/prefab_doors"), requests) << "neither sized nor fetched";
    EXPECT_EQ(probe.texts, std::vector<std::string> {Str(TC::BundleCachedStatus) + "prefab_doors"});
    ASSERT_TRUE(bundle.AssetNamed<engine::GameObject>("Door"));
    EXPECT_EQ(bundle.AssetNamed<engine::GameObject>("Door")->layer(), 2);
    // Loading v2 also removed v1 from the cache: there were two versions before and the one named
    // by the manifest is left.
    EXPECT_EQ(CachedVersions(bundle), std::vector<engine::Hash128> {engine::StoredBundleHash(v2)});
}

// The size is zero both for a failed request and for a reply without a length; the warnings tell
// the two apart, two in the first case and none in the second.
TEST_F(BundleDescriptorTest, TheSizeComesFromTheHeadReplyAndIsZeroWhenItCannotBeRead)
{
    struct Case {
        const char* what;
        support::HttpTestRoute route;
        std::int64_t size;
        std::size_t warnings;
    };
    support::HttpTestRoute sized;
    sized.body = std::string(70000, 'b');
    support::HttpTestRoute missing;
    missing.status = 404;
    support::HttpTestRoute noLength;
    // A raw reply, so that no length header is added on its behalf.
    noLength.raw = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
    const Case cases[] = {
        {"a sized reply", sized, 70000, 0},
        {"a failed request warns twice", missing, 0, 2},
        {"no size header", noLength, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new descriptor per case, so a size left from the case before cannot pass for a result.
        BundleDescriptor bundle(base, "Sized", BundleKind::Prefab, PlatformFolder::Without);
        server.SetRoute("/prefab_sized", c.route);
        engine::LogCapture log;
        // This hash is not in the cache, so the descriptor has to ask the server: three cases make
        // the three requests counted at the end.
        Run(bundle.ProbeSize(ManifestOf(bundle, engine::Hash128(1, 2))));
        EXPECT_EQ(bundle.downloadSize(), c.size);
        EXPECT_EQ(log.Count(engine::LogType::Warning), c.warnings);
    }
    EXPECT_EQ(server.RequestCount("/prefab_sized"), 3u);
}

TEST_F(BundleDescriptorTest, AFailedDownloadReportsTheBundleAndLeavesItUnloaded)
{
    // The list exists and names one asset. The count of 0 below therefore comes from the failed
    // download and not from a missing list.
    WriteList("Prefab_Gone", "A");
    support::HttpTestRoute missing;
    missing.status = 404;
    BundleDescriptor gone(base, "Gone", BundleKind::Prefab, PlatformFolder::Without);
    server.SetRoute("/prefab_gone", missing);
    // A name the cache refuses (not ASCII) fails the same way, before any request.
    BundleDescriptor foreign(base, "Caf\xC3\xA9", BundleKind::Prefab, PlatformFolder::Without);

    engine::LogCapture log;
    for (BundleDescriptor* bundle : {&gone, &foreign}) {
        SCOPED_TRACE(bundle->bundleName());
        // Cleared per bundle, so the last status text belongs to the one just run.
        probe.texts.clear();
        Run(bundle->DownloadAndLoad(ManifestOf(*bundle, engine::Hash128(1, 2))));
        EXPECT_FALSE(bundle->isLoaded());
        EXPECT_EQ(bundle->assetCount(), 0u);
        // With no slots filled, even index 0 is out of range and gives null.
        EXPECT_FALSE(bundle->AssetAt<engine::Object>(0));
        EXPECT_EQ(probe.texts.back(), Str(TC::BundleRequestFailed) + bundle->bundleName());
    }
    // No request for the second name shows that it was refused before the network was reached; its
    // failure looks the same to the caller as the 404 of the first.
    EXPECT_EQ(server.RequestCount("/prefab_caf\xC3\xA9"), 0u);
}

} // namespace
