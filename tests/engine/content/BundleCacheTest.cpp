/*
 * Exercises bundle downloads together with the versioned disk cache, against a local HTTP server
 * and a temporary folder. The fixture builds two small bundles and their hashes; a test publishes
 * bytes on a route, starts a download for a name and hash, then looks at the result, the request
 * count or the files below the cache root. Network completions arrive through the main-thread
 * queue, so a test has to drain it before such a download can finish. Cache root, queue and loaded
 * bundles outlive a single test, which is why the fixture resets them.
 */
#include "engine/content/AssetBundle.h"
#include "engine/content/BundleDownload.h"
#include "engine/content/BundleWriter.h"
#include "engine/content/Caching.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/loop/MainThreadQueue.h"
#include "tests/engine/content/ContentTestSupport.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;
using engine::BundleDownload;
using engine::Caching;
using engine::CachedAssetBundle;
using engine::Hash128;
using engine::LogType;
using Result = engine::BundleDownload::Result;
using namespace engine::test;

Bytes BundleSaying(std::string_view text)
{
    engine::BundleWriter writer;
    writer.AddText("line", text);
    return writer.Finish();
}

support::HttpTestRoute Serving(const Bytes& bytes)
{
    support::HttpTestRoute route;
    route.body.assign(bytes.begin(), bytes.end());
    return route;
}

// The cache root is set before a test body runs and reset while the temporary folder still exists,
// because a destructor body runs before the members are destroyed.
class BundleCacheTest : public ::testing::Test {
protected:
    // The root is a subfolder that the constructor does not create, so a test can tell from its
    // absence that nothing was stored.
    BundleCacheTest() { Caching::SetCacheRoot(cacheRoot.path() / "cache"); }
    ~BundleCacheTest() override
    {
        // Bundles and queued completions left by one test would otherwise be visible to the next,
        // for example to the check that no bundle is loaded.
        engine::AssetBundle::UnloadAllAssetBundles(true);
        engine::MainThreadQueue::Clear();
        Caching::SetCacheRoot({});
    }

    // Drains the main-thread queue, as the frame loop would, until the download is done.
    std::shared_ptr<BundleDownload> Await(std::shared_ptr<BundleDownload> download)
    {
        // The deadline turns a hang into a failed expectation; the download is returned even then,
        // so the caller's own checks still run.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!download->isDone() && std::chrono::steady_clock::now() < deadline) {
            engine::MainThreadQueue::Drain();
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_TRUE(download->isDone());
        return download;
    }

    // Gives a marker text instead of dereferencing null, so a missing bundle and a missing asset
    // show up as different mismatches.
    std::string Line(const BundleDownload& download)
    {
        if (!download.assetBundle())
            return "(no bundle)";
        auto text = download.assetBundle()->LoadAsset<engine::TextAsset>("line");
        return text ? std::string(text->text()) : "(no line)";
    }

    support::TempDirectory cacheRoot;
    support::HttpTestServer server;
    const Bytes version1 = BundleSaying("one");
    const Bytes version2 = BundleSaying("two");
    // Covers the bundle without its last 16 bytes. The versions must stay declared above the
    // hashes, since members are initialised in declaration order and these lines read them.
    const Hash128 hash1 = Hash128::Compute({version1.data(), version1.size() - 16});
    const Hash128 hash2 = Hash128::Compute({version2.data(), version2.size() - 16});
};

TEST_F(BundleCacheTest, FirstGetDownloadsAndStoresTheSecondReadsTheDisk)
{
    server.SetRoute("/maps", Serving(version1));
    // Capitalised here but looked up as "maps" below, so the test passes only if both spellings
    // reach the same cache entry.
    const CachedAssetBundle identity{"Maps", hash1};

    auto first = Await(BundleDownload::Get(server.Url("/maps"), identity));
    EXPECT_EQ(first->result(), Result::Success);
    EXPECT_FALSE(first->servedFromCache());
    EXPECT_EQ(first->downloadedBytes(), version1.size());
    EXPECT_EQ(Line(*first), "one");
    EXPECT_EQ(ReadFile(Caching::cacheRoot() / "maps" / hash1.ToString() / "bundle"), version1);
    EXPECT_TRUE(Caching::IsVersionCached("maps", hash1));

    auto second = BundleDownload::Get(server.Url("/maps"), identity);
    EXPECT_TRUE(second->isDone()) << "a held version is read before Get returns";
    EXPECT_EQ(second->result(), Result::Success);
    EXPECT_TRUE(second->servedFromCache());
    EXPECT_EQ(second->downloadedBytes(), 0u);
    EXPECT_EQ(Line(*second), "one");
    EXPECT_EQ(server.RequestCount("/maps"), 1u);
}

TEST_F(BundleCacheTest, VersionsAreListedAndClearedOneByOne)
{
    server.SetRoute("/v1", Serving(version1));
    server.SetRoute("/v2", Serving(version2));
    Await(BundleDownload::Get(server.Url("/v1"), {"maps", hash1}));
    Await(BundleDownload::Get(server.Url("/v2"), {"maps", hash2}));

    std::vector<Hash128> versions;
    Caching::GetCachedVersions("MAPS", versions);
    std::vector<Hash128> expected{hash1, hash2};
    // The list is expected in the order of the hashes' text form, not in the order they were
    // stored.
    std::sort(expected.begin(), expected.end(), [](auto a, auto b) { return a.ToString() < b.ToString(); });
    EXPECT_EQ(versions, expected);

    EXPECT_TRUE(Caching::ClearOtherCachedVersions("maps", hash2));
    EXPECT_FALSE(Caching::IsVersionCached("maps", hash1));
    EXPECT_TRUE(Caching::IsVersionCached("maps", hash2));
    EXPECT_TRUE(Caching::ClearCachedVersion("maps", hash2));
    versions.clear();
    Caching::GetCachedVersions("maps", versions);
    EXPECT_TRUE(versions.empty());

    // Both versions are gone by now, so one is downloaded again to give the next clear something
    // to remove.
    Await(BundleDownload::Get(server.Url("/v1"), {"maps", hash1}));
    EXPECT_TRUE(Caching::ClearAllCachedVersions("maps"));
    EXPECT_FALSE(Caching::IsVersionCached("maps", hash1));
    EXPECT_TRUE(Caching::ClearCache());
}

TEST_F(BundleCacheTest, BytesOfAnotherVersionFailAndStoreNothing)
{
    // The route serves the second bundle while the request names the first one's hash, so the
    // bytes are intact but belong to another version.
    server.SetRoute("/maps", Serving(version2));
    engine::LogCapture log;
    auto download = Await(BundleDownload::Get(server.Url("/maps"), {"maps", hash1}));
    EXPECT_EQ(download->result(), Result::DataProcessingError);
    EXPECT_FALSE(download->assetBundle());
    EXPECT_FALSE(download->error().empty());
    EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty());
    EXPECT_FALSE(std::filesystem::exists(Caching::cacheRoot() / "maps"));
}

TEST_F(BundleCacheTest, DamagedDownloadsFailAndStoreNothing)
{
    Bytes damaged = version1;
    // Flips one bit in the middle byte and keeps the length, so a size check alone could not
    // notice it.
    damaged[damaged.size() / 2] ^= 0x40;
    server.SetRoute("/damaged", Serving(damaged));
    support::HttpTestRoute cut = Serving(version1);
    cut.cutAfterBytes = version1.size() / 2;
    server.SetRoute("/cut", cut);

    engine::LogCapture log;
    auto bad = Await(BundleDownload::Get(server.Url("/damaged"), {"maps", hash1}));
    EXPECT_EQ(bad->result(), Result::DataProcessingError);
    auto truncated = Await(BundleDownload::Get(server.Url("/cut"), {"maps", hash1}));
    // Accepts whichever failure the cut transfer reports, as long as it is not a success.
    EXPECT_NE(truncated->result(), Result::Success);
    EXPECT_FALSE(truncated->assetBundle());
    EXPECT_FALSE(std::filesystem::exists(Caching::cacheRoot() / "maps"));
}

TEST_F(BundleCacheTest, HttpErrorsKeepTheRequestResult)
{
    support::HttpTestRoute missing;
    missing.status = 404;
    server.SetRoute("/gone", missing);
    auto download = Await(BundleDownload::Get(server.Url("/gone"), {"maps", hash1}));
    EXPECT_EQ(download->result(), Result::ProtocolError);
    EXPECT_FALSE(download->assetBundle());

    // An unused port gives no HTTP answer at all, which must be told apart from the 404 above.
    auto refused = Await(BundleDownload::Get(
        "http://127.0.0.1:" + std::to_string(support::UnusedLoopbackPort()) + "/maps", {"maps", hash1}));
    EXPECT_EQ(refused->result(), Result::ConnectionError);
}

TEST_F(BundleCacheTest, HostileNamesAreRefusedBeforeAnyRequest)
{
    // The route would serve a good bundle, so a count of zero at the end shows that the names were
    // refused before the network was used.
    server.SetRoute("/maps", Serving(version1));
    for (const char* name : {"../x", "a/b", "..", ".", "", "a\\b", "caf\xC3\xA9", "x\ny"}) {
        SCOPED_TRACE(name);
        engine::LogCapture log;
        auto download = BundleDownload::Get(server.Url("/maps"), {name, hash1});
        EXPECT_TRUE(download->isDone());
        EXPECT_EQ(download->result(), Result::DataProcessingError);
        EXPECT_FALSE(Caching::IsVersionCached(name, hash1));
        EXPECT_FALSE(Caching::ClearAllCachedVersions(name));
        EXPECT_GE(log.Count(LogType::Error), 1u);
    }
    EXPECT_EQ(server.RequestCount("/maps"), 0u);
    EXPECT_FALSE(std::filesystem::exists(Caching::cacheRoot()));
    // The limit is inclusive: a name of exactly kMaxNameLength passes and one more character
    // fails.
    EXPECT_TRUE(Caching::NormalizeName(std::string(Caching::kMaxNameLength, 'a')));
    EXPECT_FALSE(Caching::NormalizeName(std::string(Caching::kMaxNameLength + 1, 'a')));
}

TEST_F(BundleCacheTest, AnInvalidHashDownloadsWithoutCaching)
{
    server.SetRoute("/maps", Serving(version1));
    auto download = Await(BundleDownload::Get(server.Url("/maps"), {"maps", Hash128()}));
    EXPECT_EQ(download->result(), Result::Success);
    EXPECT_EQ(Line(*download), "one");
    EXPECT_FALSE(std::filesystem::exists(Caching::cacheRoot() / "maps"));
}

TEST_F(BundleCacheTest, ADamagedCachedFileIsReplacedByADownload)
{
    server.SetRoute("/maps", Serving(version1));
    const auto file = Caching::cacheRoot() / "maps" / hash1.ToString() / "bundle";
    // One byte short of the real bundle, in the exact place the cache looks; the download must
    // then replace this file.
    WriteFile(file, Bytes(version1.begin(), version1.end() - 1));
    engine::LogCapture log;
    auto download = Await(BundleDownload::Get(server.Url("/maps"), {"maps", hash1}));
    EXPECT_EQ(download->result(), Result::Success);
    EXPECT_FALSE(download->servedFromCache());
    EXPECT_EQ(ReadFile(file), version1);
    EXPECT_TRUE(log.Contains(LogType::Warning, "damaged"));
}

TEST_F(BundleCacheTest, ADisposedDownloadNeverCompletes)
{
    support::HttpTestRoute slow = Serving(version1);
    // Holds the answer back so the transfer is still under way when Dispose is called.
    slow.delay = 200ms;
    server.SetRoute("/maps", slow);
    auto download = BundleDownload::Get(server.Url("/maps"), {"maps", hash1});
    download->Dispose();
    // A transfer completes exactly once, a cancelled one too: once that completion has run on the
    // main thread, nothing further can arrive for the download.
    std::size_t delivered = 0;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (delivered == 0 && std::chrono::steady_clock::now() < deadline) {
        // Await would not do here, since isDone is expected to stay false; the loop counts what
        // the queue has run instead.
        delivered += engine::MainThreadQueue::Drain();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(delivered, 1u) << "the cancelled transfer's completion";
    EXPECT_FALSE(download->isDone());
    EXPECT_FALSE(Caching::IsVersionCached("maps", hash1));
}

} // namespace
