#include "foundation/content/ContentDownloader.h"

#include "engine/content/AssetBundle.h"
#include "engine/content/BundlePacker.h"
#include "engine/content/BundleWriter.h"
#include "engine/content/Caching.h"
#include "engine/content/TextAsset.h"
#include "engine/content/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/io/Application.h"
#include "engine/loop/MainThreadQueue.h"
#include "engine/loop/Player.h"
#include "foundation/text/ByteSize.h"
#include "foundation/content/ContentAddresses.h"
#include "foundation/logging/DebugLogBuffer.h"
#include "foundation/content/DiskSpaceInfo.h"
#include "foundation/content/TextConstantsContent.h"
#include "tests/foundation/ContentTestHarness.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/ScopedPersistentData.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using contenttest::ReadText;
using contenttest::StepUntil;
using foundation::BundleKey;
using foundation::ContentDownloader;
namespace fs = std::filesystem;
namespace TC = TextConstants;

std::string Str(std::string_view text)
{
    return std::string(text);
}

// Reports whatever free space a test sets.
class FixedDiskSpace : public foundation::DiskSpaceInfo {
public:
    std::int32_t CheckAvailableSpace(const fs::path& drive) const override
    {
        lastDrive = drive;
        return freeMiB;
    }
    std::int32_t freeMiB = 500;
    mutable fs::path lastDrive;
};

engine::BundlePackResult Pack(const fs::path& source, const fs::path& output)
{
    auto packed = engine::BundlePacker::Pack(source, output);
    EXPECT_TRUE(packed);
    return packed.value_or(engine::BundlePackResult {});
}

engine::Hash128 HashOf(const engine::BundlePackResult& packed, std::string_view name)
{
    for (const auto& [bundle, hash] : packed.bundles) {
        if (bundle == name)
            return hash;
    }
    return {};
}

support::HttpTestRoute Serving(std::string body, unsigned status = 200)
{
    support::HttpTestRoute route;
    route.status = status;
    route.body = std::move(body);
    return route;
}

class ContentDownloaderTest : public ::testing::Test {
protected:
    ContentDownloaderTest()
    {
        engine::Caching::SetCacheRoot(persistent.path() / "cache");
        engine::Application::SetDataPath(contenttest::DemoContent());
        addresses.contentBaseUrl = server.Url("/");
        addresses.manifestUrl = server.Url("/manifest");
    }
    ~ContentDownloaderTest() override
    {
        for (auto& downloader : downloaders) {
            if (downloader)
                engine::Object::DestroyImmediate(downloader->gameObject());
        }
        engine::AssetBundle::UnloadAllAssetBundles(true);
        engine::MainThreadQueue::Clear();
        engine::Caching::SetCacheRoot({});
        engine::Application::SetDataPath({});
        engine::Application::ResetQuitRequest();
    }

    // Makes the downloader the way the composition root does: from its prefab, injected.
    ContentDownloader& Launch()
    {
        engine::Container container;
        container.BindInstance<foundation::IDialogPresenter>(dialogs);
        container.BindInstance<foundation::DiskSpaceInfo>(diskSpace);
        container.BindInstance(addresses);
        container.RegisterInjectable<ContentDownloader>();
        auto& downloader = container.InstantiatePrefabForComponent<ContentDownloader>(ContentDownloader::CreatePrefab());
        downloaders.emplace_back(&downloader);
        return downloader;
    }

    // The second run of the client: the first one's objects and loaded bundles are gone, the cache stays.
    ContentDownloader& Relaunch()
    {
        engine::Object::DestroyImmediate(downloaders.back()->gameObject());
        engine::AssetBundle::UnloadAllAssetBundles(true);
        probe.texts.clear();
        return Launch();
    }

    bool WaitForDialog(std::size_t count)
    {
        return StepUntil(player, [&] { return dialogs.shown.size() >= count; });
    }

    bool WaitForAllLoaded(ContentDownloader& downloader)
    {
        return StepUntil(player, [&] { return downloader.allLoaded(); });
    }

    // A first run to its end: the confirmation, then every bundle.
    ContentDownloader& LoadEverything()
    {
        ContentDownloader& downloader = Launch();
        EXPECT_TRUE(WaitForDialog(1));
        dialogs.Click(TC::ContentDownloadLabel);
        EXPECT_TRUE(WaitForAllLoaded(downloader));
        return downloader;
    }

    static std::string PathOf(const foundation::BundleDescriptor& bundle) { return "/" + bundle.bundleName(); }

    std::map<std::string, std::size_t> RequestCounts(const ContentDownloader& downloader) const
    {
        std::map<std::string, std::size_t> counts;
        for (const auto* bundle : downloader.Bundles())
            counts[bundle->bundleName()] = server.RequestCount(PathOf(*bundle));
        return counts;
    }

    static std::map<std::string, std::size_t> Every(const ContentDownloader& downloader, std::size_t count)
    {
        std::map<std::string, std::size_t> counts;
        for (const auto* bundle : downloader.Bundles())
            counts[bundle->bundleName()] = count;
        return counts;
    }

    std::string BundleBytes(std::string_view name) const { return ReadText(packed.path() / name); }

    engine::LogCapture quiet; // the pipeline logs every step
    support::ScopedPersistentData persistent;
    support::TempDirectory packed;
    const engine::BundlePackResult demo = Pack(contenttest::DemoContent() / "bundles", packed.path());
    support::HttpTestServer server {{.root = packed.path()}};
    contenttest::RecordingDialogs dialogs;
    FixedDiskSpace diskSpace;
    foundation::ContentAddresses addresses;
    contenttest::StatusProbe probe;
    engine::Player player;
    std::vector<engine::Ref<ContentDownloader>> downloaders;
};

TEST_F(ContentDownloaderTest, FirstRunProbesAsksThenDownloadsAndLoadsEveryBundleOnce)
{
    ContentDownloader& downloader = Launch();
    ASSERT_TRUE(WaitForDialog(1));

    // Before the player confirms, each bundle was only sized (one HEAD each).
    EXPECT_EQ(server.RequestCount("/manifest"), 1u);
    EXPECT_EQ(RequestCounts(downloader), Every(downloader, 1));
    EXPECT_EQ(diskSpace.lastDrive, engine::Caching::cacheRoot());
    std::uint64_t total = 0;
    for (const auto* bundle : downloader.Bundles()) {
        EXPECT_EQ(bundle->downloadSize(), static_cast<std::int64_t>(fs::file_size(packed.path() / bundle->bundleName())));
        total += static_cast<std::uint64_t>(bundle->downloadSize());
    }
    ASSERT_LT(total, 1u << 20);
    const std::string size = foundation::ByteSize::ToMiBText(total);
    EXPECT_TRUE(size.starts_with("0.")) << size;
    EXPECT_EQ(dialogs.last().message, Str(TC::ConfirmTextA) + "500" + Str(TC::ConfirmTextB) + size + " MB" + Str(TC::ConfirmTextC))
        << "under a MiB to download: no shortfall, and the size reads as a fraction of a MiB";
    EXPECT_EQ(dialogs.last().labels(), (std::vector<std::string> {Str(TC::ContentDownloadLabel), Str(TC::ContentQuitLabel)}));

    dialogs.Click(TC::ContentDownloadLabel);
    ASSERT_TRUE(WaitForAllLoaded(downloader));
    player.StepFrames(3, 0.02f);
    EXPECT_FALSE(dialogs.shown.front().open());
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(probe.allLoaded, 1);
    EXPECT_EQ(RequestCounts(downloader), Every(downloader, 2));

    std::vector<std::string> expectedStatus;
    for (const auto* bundle : downloader.Bundles()) {
        expectedStatus.push_back(Str(TC::BundleFetchingStatus) + bundle->bundleName());
        EXPECT_TRUE(bundle->isLoaded());
        EXPECT_TRUE(engine::Caching::IsVersionCached(
            Str(TC::BundleCachePrefix) + bundle->bundleName(), HashOf(demo, bundle->bundleName())));
        // The demo lists and bundles agree: every listed name was found.
        ASSERT_EQ(bundle->assetCount(), bundle->assetNames().size());
        for (std::size_t i = 0; i < bundle->assetCount(); ++i)
            EXPECT_TRUE(bundle->AssetAt<engine::Object>(i)) << bundle->bundleName() << " " << bundle->assetNames()[i];
    }
    EXPECT_EQ(probe.texts, expectedStatus) << "one status per bundle, in table order";
    EXPECT_EQ(downloader.Bundles().front()->bundleName(), "prefab_interface");
    EXPECT_EQ(downloader.Bundles().back()->bundleName(), "prefab_spawnables");
}

TEST_F(ContentDownloaderTest, AssetsAreHandedOutByKindAndName)
{
    ContentDownloader& downloader = LoadEverything();

    auto cell = downloader.GetAsset<engine::GameObject>(BundleKey::CellObjects, "C1");
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->name(), "C1");
    EXPECT_TRUE(cell->isPrefab());
    auto compass = downloader.GetAsset<engine::Texture2D>(BundleKey::Images, "Compass");
    ASSERT_TRUE(compass);
    EXPECT_EQ(compass->width(), 8);
    auto placements = downloader.GetAsset<engine::TextAsset>(BundleKey::MapData, "placements");
    ASSERT_TRUE(placements);
    EXPECT_TRUE(placements->text().starts_with("1 4 4 0\n"));

    EXPECT_FALSE(downloader.GetAsset<engine::Texture2D>(BundleKey::CellObjects, "C1")) << "wrong kind";
    EXPECT_FALSE(downloader.GetAsset<engine::GameObject>(BundleKey::CellObjects, "C9")) << "not listed";
    EXPECT_FALSE(downloader.GetAsset<engine::GameObject>(static_cast<BundleKey>(16), "C1")) << "no such key";

    auto byIndex = downloader.GetAssetAt<engine::GameObject>(BundleKey::CellObjects, 2);
    ASSERT_TRUE(byIndex);
    EXPECT_EQ(byIndex->name(), "C2");
    EXPECT_FALSE(downloader.GetAssetAt<engine::GameObject>(BundleKey::CellObjects, 5)) << "past the list of five";

    engine::LogCapture log;
    EXPECT_EQ(downloader.IndexOfAsset(BundleKey::Vegetation, "C2"), 1);
    EXPECT_EQ(downloader.IndexOfAsset(BundleKey::Vegetation, "c2"), -1) << "names compare with case";
    EXPECT_EQ(downloader.IndexOfAsset(static_cast<BundleKey>(0), "C2"), -1);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, Str(TC::AssetLookupLog) + "Vegetation: C2"));
}

TEST_F(ContentDownloaderTest, SecondRunComesFromTheCacheWithoutAskingOrDownloading)
{
    LoadEverything();
    ContentDownloader& second = Relaunch();
    ASSERT_TRUE(WaitForAllLoaded(second));

    EXPECT_EQ(dialogs.shown.size(), 1u) << "nothing to download: no confirmation";
    EXPECT_EQ(server.RequestCount("/manifest"), 2u);
    EXPECT_EQ(RequestCounts(second), Every(second, 2)) << "no HEAD and no GET on the second run";
    EXPECT_EQ(probe.allLoaded, 2);
    ASSERT_EQ(probe.texts.size(), foundation::BundleCatalogue::kBundleCount);
    for (const auto& text : probe.texts)
        EXPECT_TRUE(text.starts_with(TC::BundleCachedStatus)) << text;
    EXPECT_TRUE(second.GetAsset<engine::GameObject>(BundleKey::Spawnables, "Beacon"));
}

TEST_F(ContentDownloaderTest, AChangedBundleIsFetchedAgainAndItsOldVersionCleared)
{
    ContentDownloader& first = LoadEverything();
    const auto before = RequestCounts(first);
    const std::string cacheName = Str(TC::BundleCachePrefix) + "prefab_props";
    std::vector<engine::Hash128> versions;
    engine::Caching::GetCachedVersions(cacheName, versions);
    ASSERT_EQ(versions.size(), 1u);

    // The content server publishes a new version of one bundle with a new manifest.
    support::TempDirectory changedSource;
    fs::copy(contenttest::DemoContent() / "bundles", changedSource.path(), fs::copy_options::recursive);
    contenttest::WriteText(changedSource.path() / "prefab_props/prefabs/E1.json", R"({"name": "E1", "layer": 3})");
    support::TempDirectory changedOutput;
    const auto changed = engine::BundlePacker::Pack(changedSource.path(), changedOutput.path());
    ASSERT_TRUE(changed);
    server.SetRoute("/manifest", Serving(ReadText(changedOutput.path() / "manifest")));
    server.SetRoute("/prefab_props", Serving(ReadText(changedOutput.path() / "prefab_props")));

    ContentDownloader& second = Relaunch();
    ASSERT_TRUE(WaitForDialog(2)) << "one bundle to download: the player is asked again";
    dialogs.Click(TC::ContentDownloadLabel);
    ASSERT_TRUE(WaitForAllLoaded(second));

    auto expected = before;
    expected["prefab_props"] += 2;
    EXPECT_EQ(RequestCounts(second), expected);
    versions.clear();
    engine::Caching::GetCachedVersions(cacheName, versions);
    EXPECT_NE(HashOf(*changed, "prefab_props"), HashOf(demo, "prefab_props"));
    EXPECT_EQ(versions, std::vector<engine::Hash128> {HashOf(*changed, "prefab_props")});
    auto e1 = second.GetAsset<engine::GameObject>(BundleKey::Props, "E1");
    ASSERT_TRUE(e1);
    EXPECT_EQ(e1->layer(), 3);
}

TEST_F(ContentDownloaderTest, QuitOnTheConfirmationEndsTheRunBeforeAnyDownload)
{
    ContentDownloader& downloader = Launch();
    ASSERT_TRUE(WaitForDialog(1));
    dialogs.Click(TC::ContentQuitLabel);
    EXPECT_TRUE(engine::Application::quitRequested());
    player.StepFrames(20, 0.02f);
    EXPECT_EQ(RequestCounts(downloader), Every(downloader, 1)) << "sized, never fetched";
    EXPECT_EQ(probe.allLoaded, 0);
}

TEST_F(ContentDownloaderTest, FreeSpaceBelowTheDownloadSizeOnlyOffersQuit)
{
    // One bundle announces 3 MiB: with the small rest, 3 whole MiB are needed.
    server.SetRoute("/prefab_effects", Serving(std::string(3u << 20, 'x')));
    std::uint64_t rest = 0;
    for (const auto& [name, hash] : demo.bundles) {
        if (name != "prefab_effects")
            rest += fs::file_size(packed.path() / name);
    }
    const std::string size = foundation::ByteSize::ToMiBText((3u << 20) + rest) + " MB";
    ASSERT_TRUE(size.starts_with("3.")) << size;
    struct Case {
        std::int32_t freeMiB;
        std::string expected;
    };
    const Case cases[] = {
        {2, Str(TC::ShortfallTextA) + "1" + Str(TC::ShortfallTextB)},
        {0, Str(TC::ShortfallTextA) + "3" + Str(TC::ShortfallTextB)},
        // Exactly enough is enough.
        {3, Str(TC::ConfirmTextA) + "3" + Str(TC::ConfirmTextB) + size + Str(TC::ConfirmTextC)},
        // A failed or odd free-space query never blocks the player; the number is shown as it came.
        {-1, Str(TC::ConfirmTextA) + "-1" + Str(TC::ConfirmTextB) + size + Str(TC::ConfirmTextC)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.freeMiB);
        diskSpace.freeMiB = c.freeMiB;
        const std::size_t shownBefore = dialogs.shown.size();
        Launch();
        ASSERT_TRUE(WaitForDialog(shownBefore + 1));
        EXPECT_EQ(dialogs.last().message, c.expected);
        const bool shortfall = c.freeMiB < 3 && c.freeMiB >= 0;
        EXPECT_EQ(dialogs.last().labels().size(), shortfall ? 1u : 2u);
        EXPECT_EQ(dialogs.last().labels().back(), TC::ContentQuitLabel);
        if (shortfall) {
            dialogs.Click(TC::ContentQuitLabel);
            EXPECT_TRUE(engine::Application::quitRequested());
            engine::Application::ResetQuitRequest();
        }
        engine::Object::DestroyImmediate(downloaders.back()->gameObject());
    }
}

TEST_F(ContentDownloaderTest, AFailedBundleIsNamedAndRetriedUntilEverythingIsLoaded)
{
    const std::string good = BundleBytes("prefab_effects");
    std::string corrupt = good;
    corrupt[corrupt.size() / 2] ^= 0x20;
    support::HttpTestRoute cut = Serving(good);
    cut.cutAfterBytes = good.size() / 2;
    struct Case {
        const char* what;
        support::HttpTestRoute route;
    };
    const Case cases[] = {
        {"missing", Serving("gone", 404)},
        {"server error", Serving("broken", 500)},
        {"cut short", cut},
        {"damaged bytes", Serving(corrupt)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.SetRoute("/prefab_effects", c.route);
        engine::Caching::ClearCache();
        const std::size_t shownBefore = dialogs.shown.size();
        const int loadedBefore = probe.allLoaded;
        probe.texts.clear();
        ContentDownloader& downloader = Launch();
        ASSERT_TRUE(WaitForDialog(shownBefore + 1));
        dialogs.Click(TC::ContentDownloadLabel);
        ASSERT_TRUE(WaitForDialog(shownBefore + 2));

        EXPECT_EQ(dialogs.last().message, Str(TC::BundlesFailedTextA) + "prefab_effects" + Str(TC::BundlesFailedTextB));
        EXPECT_EQ(dialogs.last().labels(), (std::vector<std::string> {Str(TC::ContentRetryLabel), Str(TC::ContentQuitLabel)}));
        EXPECT_FALSE(downloader.allLoaded());
        EXPECT_EQ(probe.allLoaded, loadedBefore) << "not everything is loaded";
        EXPECT_NE(std::find(probe.texts.begin(), probe.texts.end(), Str(TC::BundleRequestFailed) + "prefab_effects"),
            probe.texts.end());
        for (const auto* bundle : downloader.Bundles())
            EXPECT_EQ(bundle->isLoaded(), bundle->bundleName() != "prefab_effects") << bundle->bundleName();

        // The server is mended; trying again fetches only what is missing.
        server.SetRoute("/prefab_effects", Serving(good));
        const auto before = RequestCounts(downloader);
        dialogs.Click(TC::ContentRetryLabel);
        ASSERT_TRUE(WaitForAllLoaded(downloader));
        player.StepFrames(3, 0.02f);
        EXPECT_FALSE(dialogs.last().open());
        EXPECT_EQ(dialogs.shown.size(), shownBefore + 2);
        EXPECT_EQ(probe.allLoaded, loadedBefore + 1);
        auto expected = before;
        expected["prefab_effects"] += 1;
        EXPECT_EQ(RequestCounts(downloader), expected);
        EXPECT_TRUE(downloader.GetAsset<engine::GameObject>(BundleKey::Effects, "Smoke"));
        engine::Object::DestroyImmediate(downloader.gameObject());
        engine::AssetBundle::UnloadAllAssetBundles(true);
    }
}

TEST_F(ContentDownloaderTest, QuitAfterAFailedBundleEndsTheRunWithoutAllLoaded)
{
    server.SetRoute("/text_desktop_mapdata", Serving("gone", 404));
    ContentDownloader& downloader = Launch();
    ASSERT_TRUE(WaitForDialog(1));
    dialogs.Click(TC::ContentDownloadLabel);
    ASSERT_TRUE(WaitForDialog(2));
    EXPECT_EQ(dialogs.last().message, Str(TC::BundlesFailedTextA) + "text_desktop_mapdata" + Str(TC::BundlesFailedTextB));
    dialogs.Click(TC::ContentQuitLabel);
    EXPECT_TRUE(engine::Application::quitRequested());
    player.StepFrames(5, 0.02f);
    EXPECT_FALSE(downloader.allLoaded());
    EXPECT_EQ(probe.allLoaded, 0);
}

TEST_F(ContentDownloaderTest, ManifestFailuresOnlyOfferQuit)
{
    const std::string manifest = BundleBytes("manifest");
    support::HttpTestRoute cut = Serving(manifest);
    cut.cutAfterBytes = manifest.size() / 2;
    engine::BundleWriter withoutManifest;
    withoutManifest.AddText("notes", "no manifest in here");
    const auto withoutManifestBytes = withoutManifest.Finish();
    struct Case {
        const char* what;
        support::HttpTestRoute route;
        std::string_view expected;
    };
    const Case cases[] = {
        {"missing", Serving("gone", 404), TC::ManifestFailedText},
        {"server error", Serving("broken", 500), TC::ManifestFailedText},
        {"cut short", cut, TC::ManifestFailedText},
        {"not a bundle", Serving("<html>a proxy's error page</html>"), TC::ManifestFailedText},
        {"a bundle without the manifest",
            Serving(std::string(withoutManifestBytes.begin(), withoutManifestBytes.end())), TC::ManifestMissingText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.SetRoute("/manifest", c.route);
        const std::size_t shownBefore = dialogs.shown.size();
        ContentDownloader& downloader = Launch();
        ASSERT_TRUE(WaitForDialog(shownBefore + 1));
        EXPECT_EQ(dialogs.last().message, c.expected);
        EXPECT_EQ(dialogs.last().labels(), std::vector<std::string> {Str(TC::ContentQuitLabel)});
        EXPECT_EQ(RequestCounts(downloader), Every(downloader, 0)) << "no bundle is touched without a manifest";
        dialogs.Click(TC::ContentQuitLabel);
        EXPECT_TRUE(engine::Application::quitRequested());
        engine::Application::ResetQuitRequest();
        engine::Object::DestroyImmediate(downloader.gameObject());
    }
    EXPECT_EQ(probe.allLoaded, 0);
}

TEST_F(ContentDownloaderTest, EveryFetchIsWrittenToTheInMemoryLog)
{
    const std::size_t linesBefore = foundation::DebugLogBuffer::Lines().size();
    LoadEverything();
    ContentDownloader& second = Relaunch();
    ASSERT_TRUE(WaitForAllLoaded(second));
    const auto& lines = foundation::DebugLogBuffer::Lines();
    const std::string size = std::to_string(fs::file_size(packed.path() / "prefab_spawnables"));
    const std::string prefix = Str(TC::BundleFetchLog) + "prefab_spawnables" + Str(TC::BundleFetchLogBytes);
    std::vector<std::string> fetches;
    std::copy_if(lines.begin() + static_cast<std::ptrdiff_t>(linesBefore), lines.end(), std::back_inserter(fetches),
        [&](const std::string& line) { return line.starts_with(prefix); });
    EXPECT_EQ(fetches, (std::vector<std::string> {prefix + size, prefix + "0"})) << "downloaded, then from the cache";
}

} // namespace
