/*
 * Checks how JSON text becomes a struct and how parsed texts are cached. FromJson gets a document
 * from the cache, then hands it to the from_json overload of the wanted type, which reads member
 * by member; the result holds either the record or a reason. The cache is static and shared by the
 * readers in the process, so the tests that count parses start from an empty one.
 */
#include "foundation/json/JsonDocumentCache.h"
#include "foundation/json/JsonExtensions.h"
#include "foundation/json/JsonFields.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using foundation::JsonDocumentCache;
using foundation::JsonExtensions;
using foundation::JsonFields;

struct Inner {
    int Id = -1;
    std::string Label;
};

// Found by argument-dependent lookup, so it has to stay in the same namespace as Inner. Record's
// optional and list members reach it for each nested object.
void from_json(const foundation::JsonValue& json, Inner& inner)
{
    JsonFields::Read(json, "id", inner.Id);
    JsonFields::Read(json, "label", inner.Label);
}

// The defaults differ from what the tests' texts supply, so a member that was left alone can be
// told from one that was read.
struct Record {
    std::string Name = "unset";
    int Count = -1;
    float Ratio = -1.0f;
    bool Enabled = false;
    std::optional<std::string> Note;
    std::vector<std::string> Tags;
    std::optional<Inner> Child;
    std::vector<Inner> Children;
};

void from_json(const foundation::JsonValue& json, Record& record)
{
    JsonFields::Read(json, "name", record.Name);
    JsonFields::Read(json, "count", record.Count);
    JsonFields::Read(json, "ratio", record.Ratio);
    JsonFields::Read(json, "enabled", record.Enabled);
    JsonFields::Read(json, "note", record.Note);
    JsonFields::Read(json, "tags", record.Tags);
    JsonFields::Read(json, "child", record.Child);
    JsonFields::Read(json, "children", record.Children);
}

TEST(JsonExtensions, ReadsEveryKindOfMember)
{
    // Covers the lenient cases too: a null inside a list of texts becomes "", 2.0 counts as the
    // whole number 2, and a member the struct does not know is skipped whatever it holds.
    const auto record = JsonExtensions::FromJson<Record>(
        R"({"name":"n","count":3,"ratio":0.5,"enabled":true,"note":"x","tags":["a",null],)"
        R"("child":{"id":7,"label":"c"},"children":[{"id":1},{"id":2.0}],"unknown":[1,{"deep":true}]})");
    // An assertion that stops the test, because the lines below dereference the record.
    ASSERT_TRUE(record) << record.Error();
    EXPECT_EQ(record->Name, "n");
    EXPECT_EQ(record->Count, 3);
    EXPECT_EQ(record->Ratio, 0.5f);
    EXPECT_TRUE(record->Enabled);
    EXPECT_EQ(record->Note, "x");
    EXPECT_EQ(record->Tags, (std::vector<std::string> { "a", "" }));
    ASSERT_TRUE(record->Child);
    EXPECT_EQ(record->Child->Id, 7);
    ASSERT_EQ(record->Children.size(), 2u);
    EXPECT_EQ(record->Children[1].Id, 2);
}

TEST(JsonExtensions, MissingMembersKeepDefaultsAndNullsEmptyThem)
{
    const auto missing = JsonExtensions::FromJson<Record>("{}");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->Name, "unset");
    EXPECT_EQ(missing->Count, -1);

    // Null differs from absent: a text that is null becomes "" and does not keep "unset", while an
    // optional ends up without a value. "count" is left out here because a number member refuses
    // null, as the bad input cases show.
    const auto nulls = JsonExtensions::FromJson<Record>(R"({"name":null,"note":null,"tags":null,"child":null})");
    ASSERT_TRUE(nulls) << nulls.Error();
    EXPECT_EQ(nulls->Name, "");
    EXPECT_FALSE(nulls->Note);
    EXPECT_FALSE(nulls->Child);
}

TEST(JsonExtensions, BadInputFailsWithAReason)
{
    struct Case {
        const char* why;
        std::string text;
        const char* reasonFragment;
    };
    // A reason names the path from the outside in: for the nested record it is the member
    // 'children', then element [0], then member 'id'. 2147483648 is one past the largest 32-bit
    // int. The deeply nested text is well-formed and its root is an array, yet the depth is what
    // gets reported.
    const Case cases[] = {
        { "not JSON", "hello", "not a JSON text" },
        { "empty text", "", "not a JSON text" },
        { "cut short", R"({"name":"n")", "not a JSON text" },
        { "trailing garbage", "{} {}", "not a JSON text" },
        { "invalid UTF-8 in a string", "{\"name\":\"\xFF\"}", "not a JSON text" },
        { "JSON null", "null", "expected a JSON object" },
        { "an array", "[1,2]", "expected a JSON object" },
        { "a number", "5", "expected a JSON object" },
        { "a text member holding a number", R"({"name":5})", "'name': expected a string" },
        { "a number member holding a text", R"({"count":"5"})", "'count': expected a number" },
        { "a number member holding null", R"({"count":null})", "'count': expected a number" },
        { "an integer with a fraction", R"({"count":1.5})", "'count': expected a whole number" },
        { "an integer beyond 32 bits", R"({"count":2147483648})", "'count': number out of range" },
        { "a float beyond the float range", R"({"ratio":1e300})", "'ratio': number out of range" },
        { "a flag holding a number", R"({"enabled":1})", "'enabled': expected true or false" },
        { "a list holding an object", R"({"tags":{}})", "'tags': expected an array" },
        { "a bad element of a list", R"({"tags":["a",3]})", "'tags': [1]: expected a string" },
        { "a record holding a text", R"({"child":"c"})", "'child': expected a JSON object" },
        { "a bad member of a nested record", R"({"children":[{"id":"1"}]})", "'children': [0]: in member 'id'" },
        { "nested too deeply", std::string(200, '[') + std::string(200, ']'), "nested too deeply" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto record = JsonExtensions::FromJson<Record>(c.text);
        // Stops at the first case that parses, since Error() below is meant for a failed result.
        ASSERT_FALSE(record);
        EXPECT_NE(record.Error().find(c.reasonFragment), std::string::npos) << record.Error();
    }
}

// Clears the cache on both sides of each test, so entries neither come in from an earlier test nor
// stay behind for a later one.
class JsonDocumentCacheTest : public ::testing::Test {
protected:
    JsonDocumentCacheTest() { JsonDocumentCache::Clear(); }
    ~JsonDocumentCacheTest() override { JsonDocumentCache::Clear(); }
};

TEST_F(JsonDocumentCacheTest, ReadersOfOneTextShareOneParse)
{
    const std::string text = R"({"name":"shared","count":1})";
    // The tests compare differences of this counter, so they do not depend on its starting value
    // or on whether Clear resets it.
    const auto before = JsonDocumentCache::ParseCount();
    for (int reader = 0; reader < 15; ++reader) {
        // Each reader has its own copy of the text, as listeners of an event do.
        const std::string copy = text;
        ASSERT_TRUE(JsonExtensions::FromJson<Record>(copy));
    }
    // A different target type still hits the same entry: the cache is keyed by the text and holds
    // the document, not the converted struct.
    ASSERT_TRUE(JsonExtensions::FromJson<Inner>(text));
    EXPECT_EQ(JsonDocumentCache::ParseCount() - before, 1u);
}

TEST_F(JsonDocumentCacheTest, AFailedTextIsAlsoParsedOnce)
{
    // The failure is remembered like a document, so the second and third readers get their error
    // without another parse.
    const auto before = JsonDocumentCache::ParseCount();
    for (int reader = 0; reader < 3; ++reader)
        EXPECT_FALSE(JsonExtensions::FromJson<Record>("{oops"));
    EXPECT_EQ(JsonDocumentCache::ParseCount() - before, 1u);
}

TEST_F(JsonDocumentCacheTest, KeepsTheMostRecentlyUsedTexts)
{
    const auto textFor = [](int i) { return R"({"count":)" + std::to_string(i) + "}"; };
    // Fills the cache exactly, with 0 as the oldest entry. The fill has to stay below 99, which
    // must be a new text further down.
    for (int i = 0; i < static_cast<int>(JsonDocumentCache::Capacity); ++i)
        ASSERT_TRUE(JsonDocumentCache::Parse(textFor(i)));
    ASSERT_TRUE(JsonDocumentCache::Parse(textFor(0))); // 0 is now the most recent; 1 the oldest
    const auto before = JsonDocumentCache::ParseCount();
    ASSERT_TRUE(JsonDocumentCache::Parse(textFor(99)));  // takes the place of 1
    // Still a hit, because the use above moved 0 ahead of 1; the count therefore rises by one, for
    // 99 alone. With eviction by age of insertion 0 would be gone and the count would be 2 here.
    ASSERT_TRUE(JsonDocumentCache::Parse(textFor(0)));
    EXPECT_EQ(JsonDocumentCache::ParseCount() - before, 1u);
    ASSERT_TRUE(JsonDocumentCache::Parse(textFor(1)));
    EXPECT_EQ(JsonDocumentCache::ParseCount() - before, 2u);
}

TEST_F(JsonDocumentCacheTest, ADocumentOutlivesItsPlaceInTheCache)
{
    auto held = JsonDocumentCache::Parse(R"({"count":5})");
    ASSERT_TRUE(held);
    JsonDocumentCache::Clear();
    // The first star opens the result, the second follows the handle to the document. The handle
    // keeps the document alive after Clear has dropped the cache's own hold on it.
    const auto record = JsonExtensions::FromDocument<Record>(**held);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Count, 5);
}

} // namespace
