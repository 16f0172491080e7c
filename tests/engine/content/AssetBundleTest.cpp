/*
 * Builds asset bundles in memory, loads them through AssetBundle::LoadFromMemory and checks which
 * objects come out, how long they live and which input is refused. Well-formed bundles come from
 * BundleWriter, while damaged ones are put together byte by byte by small helpers that follow the
 * same layout. Loaded bundles stay in a list shared by the whole process until they are unloaded,
 * so the fixture empties it after each test. The last tests cover the manifest, which maps bundle
 * names to hashes, and the hash type itself.
 */
#include "engine/content/AssetBundle.h"

#include "engine/content/AssetBundleManifest.h"
#include "engine/content/BundleWriter.h"
#include "engine/content/TextAsset.h"
#include "engine/content/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Player.h"
#include "tests/engine/content/ContentTestSupport.h"

#include <gtest/gtest.h>

namespace {

using engine::AssetBundle;
using engine::BundleEntryKind;
using engine::BundleWriter;
using engine::LogType;
using namespace engine::test;

class AssetBundleTest : public ::testing::Test {
protected:
    // A bundle outlives the pointer a test holds, so one left loaded would upset the tests that
    // count loaded bundles. This runs before the player member is destroyed, so the objects made
    // from the bundles go first.
    ~AssetBundleTest() override { AssetBundle::UnloadAllAssetBundles(true); }

    engine::Player player;
};

// A bundle of one entry of each kind.
Bytes SampleBundle()
{
    BundleWriter writer;
    writer.AddText("greeting", "hello");
    writer.Add(BundleEntryKind::Bytes, "blob", Bytes{0, 1, 2});
    // The capital letter matters: a later test asks for "icon" to reach the match that ignores
    // case.
    writer.Add(BundleEntryKind::Texture, "Icon", EncodeTestPng(SolidImage(2, 1, engine::Color32(1, 2, 3, 4))));
    writer.Add(BundleEntryKind::Prefab, "door", R"({"name": "Door"})");
    writer.AddManifest("manifest", {{"maps", engine::Hash128(1, 2)}});
    return writer.Finish();
}

TEST_F(AssetBundleTest, LoadsEveryKindByName)
{
    auto bundle = AssetBundle::LoadFromMemory(SampleBundle());
    ASSERT_TRUE(bundle);
    // Names come back in the order they were added and with their case kept.
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"greeting", "blob", "Icon", "door", "manifest"}));

    auto text = bundle->LoadAsset<engine::TextAsset>("greeting");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "hello");
    EXPECT_EQ(text->name(), "greeting");
    // A raw bytes entry loads as a text asset too, with its content read through bytes(), so a
    // zero byte does not end it.
    auto blob = bundle->LoadAsset<engine::TextAsset>("blob");
    ASSERT_TRUE(blob);
    EXPECT_EQ(Bytes(blob->bytes().begin(), blob->bytes().end()), (Bytes{0, 1, 2}));

    auto texture = bundle->LoadAsset<engine::Texture2D>("Icon");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->GetPixel32(1, 0), engine::Color32(1, 2, 3, 4));

    engine::GameObject* prefab = bundle->LoadAsset<engine::GameObject>("door");
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(prefab->name(), "Door");
    EXPECT_TRUE(prefab->isPrefab());

    auto manifest = bundle->LoadAsset<engine::AssetBundleManifest>("manifest");
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->GetAssetBundleHash("maps"), engine::Hash128(1, 2));
}

TEST_F(AssetBundleTest, NamesMatchExactlyThenWithoutCaseAndOnlyForTheirKind)
{
    auto bundle = AssetBundle::LoadFromMemory(SampleBundle());
    ASSERT_TRUE(bundle);
    // Captures from here on, so the last check covers only the lookups: a missing name or a wrong
    // kind gives null without logging anything.
    engine::LogCapture log;
    EXPECT_TRUE(bundle->LoadAsset<engine::Texture2D>("icon"));
    EXPECT_TRUE(bundle->Contains("GREETING"));
    // The entry exists but is text. The requested type is part of the lookup, so a match by name
    // alone is not enough.
    EXPECT_FALSE(bundle->LoadAsset<engine::Texture2D>("greeting"));
    EXPECT_FALSE(bundle->LoadAsset<engine::TextAsset>("Icon"));
    EXPECT_EQ(bundle->LoadAsset<engine::GameObject>("missing"), nullptr);
    EXPECT_FALSE(bundle->Contains("missing"));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AssetBundleTest, LoadingTwiceGivesTheSameObject)
{
    auto bundle = AssetBundle::LoadFromMemory(SampleBundle());
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->LoadAsset<engine::Texture2D>("Icon"), bundle->LoadAsset<engine::Texture2D>("Icon"));
    EXPECT_EQ(bundle->LoadAsset<engine::GameObject>("door"), bundle->LoadAsset<engine::GameObject>("door"));
    // The two are the text entry and the raw bytes entry. The manifest is not counted, although
    // its content is text as well.
    EXPECT_EQ(bundle->LoadAllAssets<engine::TextAsset>().size(), 2u);
}

TEST_F(AssetBundleTest, StaysLoadedUntilUnloaded)
{
    std::weak_ptr<AssetBundle> weak;
    {
        auto bundle = AssetBundle::LoadFromMemory(SampleBundle());
        // The only strong pointer in the test ends with this block. That the weak one can still be
        // locked shows that the list of loaded bundles owns the bundle.
        weak = bundle;
    }
    auto held = weak.lock();
    ASSERT_TRUE(held);
    EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), 1u);

    auto text = held->LoadAsset<engine::TextAsset>("greeting");
    // Unloading without the objects closes the bundle but leaves what it already made: the text
    // stays alive and readable, while the bundle itself no longer finds the same name.
    held->Unload(false);
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
    EXPECT_FALSE(held->LoadAsset<engine::TextAsset>("greeting"));
    EXPECT_TRUE(held->GetAllAssetNames().empty());
    EXPECT_TRUE(text->IsAlive());
    EXPECT_EQ(text->text(), "hello");
}

TEST_F(AssetBundleTest, UnloadWithObjectsDestroysWhatItMade)
{
    auto bundle = AssetBundle::LoadFromMemory(SampleBundle());
    ASSERT_TRUE(bundle);
    auto texture = bundle->LoadAsset<engine::Texture2D>("Icon");
    // The reference tests false once its object is destroyed. The texture is held by a shared
    // pointer that stays valid, so its end shows in IsAlive and in the emptied pixel data.
    engine::Ref<engine::GameObject> prefab = bundle->LoadAsset<engine::GameObject>("door");
    bundle->Unload(true);
    EXPECT_FALSE(texture->IsAlive());
    EXPECT_TRUE(texture->GetRawTextureData().empty());
    EXPECT_FALSE(prefab);
}

TEST_F(AssetBundleTest, AnUndecodableTextureIsAnErrorForThatEntryOnly)
{
    BundleWriter writer;
    writer.Add(BundleEntryKind::Texture, "broken", "not a png");
    writer.AddText("fine", "ok");
    // Loading succeeds because an entry's payload is decoded only when the asset is requested. The
    // bad texture therefore costs one error at that point, and the text beside it still loads.
    auto bundle = AssetBundle::LoadFromMemory(writer.Finish());
    ASSERT_TRUE(bundle);
    engine::LogCapture log;
    EXPECT_FALSE(bundle->LoadAsset<engine::Texture2D>("broken"));
    EXPECT_TRUE(log.Contains(LogType::Error, "broken"));
    EXPECT_TRUE(bundle->LoadAsset<engine::TextAsset>("fine"));
}

// --- Malformed files, built byte by byte -------------------------------------------------------

void Append(Bytes& out, std::uint64_t value, int width)
{
    // Writes the low byte first, so the value 300 with a width of 2 becomes 0x2C, 0x01.
    for (int i = 0; i < width; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void AppendText(Bytes& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

Bytes Header(std::uint32_t count, std::string_view magic = "CBND", std::uint16_t version = 1)
{
    // The header takes 12 bytes: 4 for the magic, 2 for the version, 2 reserved and 4 for the
    // entry count.
    Bytes out;
    AppendText(out, magic);     // magic
    Append(out, version, 2);    // format version
    Append(out, 0, 2);          // reserved
    Append(out, count, 4);      // entry count
    return out;
}

Bytes WithHash(Bytes body)
{
    // The hash covers everything before it and adds 16 bytes at the end, high half first. Cases
    // that are meant to fail on their structure must go through here, or they would be refused for
    // the hash instead.
    const engine::Hash128 hash = engine::Hash128::Compute(body);
    Append(body, hash.high(), 8);
    Append(body, hash.low(), 8);
    return body;
}

void AppendEntry(Bytes& out, std::uint8_t kind, std::string_view name, std::string_view payload)
{
    Append(out, kind, 1);               // kind
    Append(out, name.size(), 2);        // name length
    AppendText(out, name);              // name
    Append(out, payload.size(), 4);     // payload length
    AppendText(out, payload);           // payload
}

TEST_F(AssetBundleTest, MalformedBundlesFailCleanly)
{
    // Kept without its hash, so that cases can change or extend the body before it is hashed.
    Bytes valid = Header(1);
    AppendEntry(valid, 1, "a", "text");

    struct Case {
        const char* why;
        Bytes bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}});
    // A header of 12 bytes and a hash of 16 make 28, so this is one byte short of the smallest
    // possible bundle.
    cases.push_back({"shorter than a header and a hash", Bytes(27, 0)});
    cases.push_back({"bad magic", WithHash([] { Bytes b = Header(0, "CBNX"); return b; }())});
    cases.push_back({"unknown version", WithHash(Header(0, "CBND", 2))});
    // Byte 14 lies in the first entry, just behind the header. It is changed after hashing, so the
    // stored hash no longer fits the content.
    cases.push_back({"hash mismatch", [&] { Bytes b = WithHash(valid); b[14] ^= 1; return b; }()});
    cases.push_back({"hash cut off", Bytes(valid.begin(), valid.end())});
    // No entry follows at all. The count has to be compared with the bytes that are there, since
    // taking it at its word would mean over four billion entries.
    cases.push_back({"entry count beyond what the bytes can hold", WithHash(Header(0xffffffff))});
    cases.push_back({"second entry missing", [&] { Bytes b = Header(2); AppendEntry(b, 1, "a", "x"); return WithHash(b); }()});
    cases.push_back({"name length past the end", [] {
        // Written by hand because AppendEntry stores the true length of the name and cannot
        // produce a wrong one.
        Bytes b = Header(1);
        Append(b, 1, 1);   // kind
        Append(b, 300, 2); // name length: past the end and the 256 limit
        AppendText(b, "abcde");
        return WithHash(b);
    }()});
    cases.push_back({"empty name", [] { Bytes b = Header(1); AppendEntry(b, 1, "", "x"); return WithHash(b); }()});
    // The explicit length of 3 keeps the NUL inside the name; built from the bare literal, the
    // view would end after "a".
    cases.push_back({"NUL in the name", [] { Bytes b = Header(1); AppendEntry(b, 1, std::string_view("a\0b", 3), "x"); return WithHash(b); }()});
    // These two bytes are an overlong encoding of the slash, which UTF-8 forbids.
    cases.push_back({"name not UTF-8", [] { Bytes b = Header(1); AppendEntry(b, 1, "\xC0\xAF", "x"); return WithHash(b); }()});
    cases.push_back({"unknown kind", [] { Bytes b = Header(1); AppendEntry(b, 9, "a", "x"); return WithHash(b); }()});
    cases.push_back({"payload length past the end", [] {
        Bytes b = Header(1);
        Append(b, 1, 1);
        Append(b, 1, 2);
        AppendText(b, "a");
        Append(b, 1000, 4); // payload length, only 3 bytes follow
        AppendText(b, "abc");
        return WithHash(b);
    }()});
    // The extra byte is added before hashing, so the hash is right and only the leftover byte can
    // be the reason for refusal.
    cases.push_back({"stray bytes after the entries", [&] { Bytes b = valid; b.push_back(0); return WithHash(b); }()});
    // The two entries differ in kind and content, yet the shared name is enough to refuse the
    // bundle.
    cases.push_back({"a name twice", [] {
        Bytes b = Header(2);
        AppendEntry(b, 1, "a", "x");
        AppendEntry(b, 2, "a", "y");
        return WithHash(b);
    }()});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new capture for each case, so that each failure is seen to log exactly one error and
        // not several.
        engine::LogCapture log;
        EXPECT_FALSE(AssetBundle::LoadFromMemory(std::span<const std::uint8_t>(c.bytes)));
        EXPECT_EQ(log.Count(LogType::Error), 1u);
    }
    EXPECT_TRUE(AssetBundle::LoadFromMemory(WithHash(valid))) << "the table's base bundle must be valid";
    // Only the valid bundle just loaded is listed; none of the refused ones left an entry behind.
    EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), 1u);
}

TEST_F(AssetBundleTest, NameLengthLimitIsInclusive)
{
    // 256 bytes is the longest name that loads. One more is refused by the loader and also by the
    // writer, so the writer cannot produce a bundle that fails to load for this reason.
    const std::string longest(256, 'n');
    Bytes fits = Header(1);
    AppendEntry(fits, 1, longest, "x");
    Bytes tooLong = Header(1);
    AppendEntry(tooLong, 1, longest + "n", "x");
    engine::LogCapture log;
    EXPECT_TRUE(AssetBundle::LoadFromMemory(WithHash(fits)));
    EXPECT_FALSE(AssetBundle::LoadFromMemory(WithHash(tooLong)));
    BundleWriter writer;
    EXPECT_FALSE(writer.AddText(longest + "n", "x"));
}

TEST_F(AssetBundleTest, TheSizeCapIsConfigurable)
{
    const Bytes bundle = SampleBundle();
    engine::LogCapture log;
    // One byte below the bundle's size is refused and exactly its size is accepted, so the cap is
    // inclusive. The entry limit works separately: the sample has five entries, one more than the
    // four allowed.
    EXPECT_FALSE(AssetBundle::LoadFromMemory(std::span<const std::uint8_t>(bundle), {.maxBundleBytes = bundle.size() - 1}));
    EXPECT_TRUE(log.Contains(LogType::Error, "exceeds the limit"));
    EXPECT_TRUE(AssetBundle::LoadFromMemory(std::span<const std::uint8_t>(bundle), {.maxBundleBytes = bundle.size()}));
    EXPECT_FALSE(AssetBundle::LoadFromMemory(std::span<const std::uint8_t>(bundle), {.maxEntries = 4}));
}

// --- Manifest ------------------------------------------------------------------------------------

TEST_F(AssetBundleTest, ManifestListsBundlesAndTheirHashes)
{
    // The mixed case shows that parsing takes hexadecimal digits in either case.
    const engine::Hash128 maps = engine::Hash128::Parse("0123456789abcdef0123456789ABCDEF");
    BundleWriter writer;
    writer.AddManifest("AssetBundleManifest", {{"maps", maps}, {"icons", engine::Hash128(0, 7)}});
    auto bundle = AssetBundle::LoadFromMemory(writer.Finish());
    ASSERT_TRUE(bundle);
    auto manifest = bundle->LoadAsset<engine::AssetBundleManifest>("AssetBundleManifest");
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->GetAllAssetBundles(), (std::vector<std::string>{"maps", "icons"}));
    EXPECT_EQ(manifest->GetAssetBundleHash("maps"), maps);
    // The text form puts the high half first and pads with zeros to 32 digits, so the 7 in the low
    // half ends up last.
    EXPECT_EQ(manifest->GetAssetBundleHash("icons").ToString(), "00000000000000000000000000000007");
    // Names in a manifest must match in case, unlike entry names in a bundle. An unknown name
    // gives an invalid hash rather than an error.
    EXPECT_FALSE(manifest->GetAssetBundleHash("Maps").isValid());
}

TEST_F(AssetBundleTest, UnreadableManifestsGiveNull)
{
    // In order: a root that is no object, a list that is no array, a missing hash, a hash that is
    // too short, a name that is no string, a digit outside the hexadecimal range, a name given
    // twice, and JSON that breaks off.
    const char* cases[] = {
        "[]",
        R"({"bundles": {}})",
        R"({"bundles": [{"name": "a"}]})",
        R"({"bundles": [{"name": "a", "hash": "abc"}]})",
        R"({"bundles": [{"name": 5, "hash": "0123456789abcdef0123456789abcdef"}]})",
        R"({"bundles": [{"name": "a", "hash": "0123456789abcdef0123456789abcdeg"}]})",
        R"({"bundles": [{"name": "a", "hash": "0123456789abcdef0123456789abcdef"},
                        {"name": "a", "hash": "0123456789abcdef0123456789abcdef"}]})",
        "{",
    };
    for (const char* json : cases) {
        SCOPED_TRACE(json);
        BundleWriter writer;
        writer.Add(BundleEntryKind::Manifest, "m", json);
        // The bundle itself is sound whatever the manifest says, so the single error counted below
        // comes from reading the manifest.
        auto bundle = AssetBundle::LoadFromMemory(writer.Finish());
        ASSERT_TRUE(bundle);
        engine::LogCapture log;
        EXPECT_FALSE(bundle->LoadAsset<engine::AssetBundleManifest>("m"));
        EXPECT_EQ(log.Count(LogType::Error), 1u);
        // The bundle would otherwise stay loaded into the next round.
        bundle->Unload(true);
    }
}

TEST(Hash128, TextFormRoundTripsAndRejectsOtherText)
{
    const engine::Hash128 hash(0x0123456789abcdefull, 0xfedcba9876543210ull);
    EXPECT_EQ(hash.ToString(), "0123456789abcdeffedcba9876543210");
    EXPECT_EQ(engine::Hash128::Parse(hash.ToString()), hash);
    // The lengths of 31 and 33 digits enclose the only valid one. The last text has the right
    // length but starts with a blank, which must not be skipped.
    for (const char* bad : {"", "0123456789abcdeffedcba987654321", "0123456789abcdeffedcba98765432100",
             "0123456789abcdeffedcba987654321x", " 123456789abcdeffedcba9876543210"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(engine::Hash128::Parse(bad).isValid());
    }
}

TEST(Hash128, ContentHashSeesEveryByteAndTheLength)
{
    const Bytes base(33, 0xab);
    const auto reference = engine::Hash128::Compute(base);
    EXPECT_EQ(engine::Hash128::Compute(base), reference);
    for (std::size_t i = 0; i < base.size(); ++i) {
        Bytes changed = base;
        // Flips a single bit in one byte at a time, so a byte that the hash passed over would show
        // up under its index.
        changed[i] ^= 0x01;
        EXPECT_NE(engine::Hash128::Compute(changed), reference) << "byte " << i;
    }
    // Zero padding of the last block must not make different lengths collide.
    EXPECT_NE(engine::Hash128::Compute(Bytes{1}), engine::Hash128::Compute(Bytes{1, 0}));
    EXPECT_NE(engine::Hash128::Compute(Bytes{}), engine::Hash128::Compute(Bytes(16, 0)));
}

} // namespace
