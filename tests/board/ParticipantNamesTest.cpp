/*
 * Checks which name, icon and colour a unit gets, and how its marker draws the bar and the icon.
 * The colour test passes one slot map through several calls, because the map is both input and
 * result: a name normally keeps its slot while it stays in the list, and the slot picks the
 * palette entry. The name and colour tests work on plain entries, while the marker test builds
 * real objects under a player.
 */
#include "board/ParticipantNames.h"
#include "board/UnitMarkerSprites.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Player.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace {

using net::BoardUnitEntry;
using board::ParticipantNames;

BoardUnitEntry Unit(const std::string& id, const std::string& alt1 = {}, const std::string& alt2 = {})
{
    BoardUnitEntry entry;
    entry.Id = id;
    entry.Related1 = alt1;
    entry.Related2 = alt2;
    return entry;
}

TEST(ParticipantNames, DisplayNamesAndIcons)
{
    EXPECT_FALSE(ParticipantNames::DisplayName(nullptr));
    // The cast allows the address of a temporary to be taken. The temporary lives until the end of
    // the full statement, so the result is used within it.
    EXPECT_FALSE(ParticipantNames::DisplayName(&(const BoardUnitEntry&)Unit("")));
    EXPECT_EQ(*ParticipantNames::DisplayName(&(const BoardUnitEntry&)Unit("u1")), "u1");
    // Related2 is preferred, then Related1, then the id. A Related2 equal to the id is passed
    // over, which is why the next case gives "a" and not "u1".
    EXPECT_EQ(*ParticipantNames::DisplayName(&(const BoardUnitEntry&)Unit("u1", "a", "b")), "b");
    EXPECT_EQ(*ParticipantNames::DisplayName(&(const BoardUnitEntry&)Unit("u1", "a", "u1")), "a");
    BoardUnitEntry named = Unit("u1", "a");
    named.Type = ParticipantNames::TypeWithOwnName;
    // For this type Related3 wins even though Related1 is also set.
    named.Related3 = "Boss";
    EXPECT_EQ(*ParticipantNames::DisplayName(&named), "Boss");

    const BoardUnitEntry plain = Unit("Hero");
    EXPECT_TRUE(ParticipantNames::ShowsIcon(&plain));
    const BoardUnitEntry bot = Unit("Bot 3");
    EXPECT_FALSE(ParticipantNames::ShowsIcon(&bot)) << "a name of the pattern";
    // The same id that earned an icon above loses it once an alias is present.
    const BoardUnitEntry other = Unit("Hero", "Alias");
    EXPECT_FALSE(ParticipantNames::ShowsIcon(&other));
    EXPECT_FALSE(ParticipantNames::ShowsIcon(&named));
    EXPECT_FALSE(ParticipantNames::ShowsIcon(nullptr));
}

TEST(ParticipantNames, SlotsStayWithTheirNamesAndTheOwnNameTakesSlotZero)
{
    std::map<std::string, int> slots;
    // The second "a" shares the first one's slot. "me" is not among the units, so slot 0 is not
    // held back and goes to "a".
    auto colours = ParticipantNames::AssignColours({ Unit("a"), Unit("b"), Unit("a") }, "me", slots);
    EXPECT_EQ(slots, (std::map<std::string, int> { { "a", 0 }, { "b", 1 } }));
    EXPECT_EQ(colours["b"], ParticipantNames::Palette[1]);

    // The own name joins: it takes slot 0, and "a" moves off it.
    colours = ParticipantNames::AssignColours({ Unit("a"), Unit("b"), Unit("me") }, "me", slots);
    // "a" gets 2, because 0 now belongs to the own name and "b" still holds 1.
    EXPECT_EQ(slots, (std::map<std::string, int> { { "a", 2 }, { "b", 1 }, { "me", 0 } }));
    EXPECT_EQ(colours["me"], ParticipantNames::Palette[0]);

    // "b" leaves; a newcomer takes its slot; "a" keeps its own.
    ParticipantNames::AssignColours({ Unit("a"), Unit("c"), Unit("me") }, "me", slots);
    EXPECT_EQ(slots, (std::map<std::string, int> { { "a", 2 }, { "c", 1 }, { "me", 0 } }));

    std::vector<BoardUnitEntry> many { Unit("me") };
    for (int i = 0; i < 12; ++i)
        many.push_back(Unit("p" + std::to_string(i)));
    std::map<std::string, int> crowd;
    colours = ParticipantNames::AssignColours(many, "me", crowd);
    // Thirteen names compete for slots 0 to 9: "me" takes 0 and p0 to p8 take 1 to 9, so p8 is the
    // last to find a free one.
    EXPECT_EQ(crowd["p8"], 9);
    EXPECT_EQ(crowd["p11"], 9) << "the extra names share the last slot";

    const BoardUnitEntry nameless = Unit("");
    EXPECT_EQ(ParticipantNames::ColourFor(&nameless, &colours), ParticipantNames::Palette[0]);
    EXPECT_EQ(ParticipantNames::NextFreeSlot({ 0, 1 }, false), 2);
    // The true argument keeps slot 0 back, so the first free slot is 1 even when none is taken.
    EXPECT_EQ(ParticipantNames::NextFreeSlot({}, true), 1);
}

TEST(UnitMarkerSprites, TheFillIsClampedAndFlushLeftAndTheIconFollowsItsFlag)
{
    engine::Player player;
    auto& marker = engine::GameObject::Create("Unit").AddComponent<board::UnitMarkerSprites>();
    marker.Attach(nullptr, nullptr, false);
    marker.Attach(nullptr, nullptr, false);
    ASSERT_TRUE(marker.Root());
    EXPECT_EQ(marker.transform().childCount(), 1u) << "building twice makes one marker";
    EXPECT_EQ(marker.Root()->childCount(), 3u);

    // Covers the plain case and the edges: a maximum of 0 gives an empty bar instead of a division
    // by zero, 150 of 100 stops at full, and a negative value counts as empty.
    const struct {
        int current, maximum;
        float fraction;
    } cases[] = { { 80, 100, 0.8f }, { 5, 0, 0.0f }, { 150, 100, 1.0f }, { -5, 10, 0.0f } };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + "/" + std::to_string(c.maximum));
        marker.SetFill(c.current, c.maximum);
        EXPECT_FLOAT_EQ(marker.Fill()->localScale().x, std::max(0.001f, c.fraction * marker.barWidth));
        // The fill is scaled about its centre, so it has to shift left to stay flush. At 0.8 the
        // centre is at -0.1 of the bar width and the half width is 0.4, which puts the left edge
        // at -0.5, the same as for a full bar.
        EXPECT_FLOAT_EQ(marker.Fill()->localPosition().x, (c.fraction - 1.0f) * 0.5f * marker.barWidth);
    }

    EXPECT_FALSE(marker.IconRenderer()->enabled());
    marker.SetIcon(board::UnitMarkerSprites::MakeDiamondSprite());
    EXPECT_FALSE(marker.IconRenderer()->enabled()) << "the flag is off";
    // Attaching again updates the flag on the existing marker and keeps the sprite set before, so
    // the icon appears without another SetIcon.
    marker.Attach(nullptr, nullptr, true);
    EXPECT_TRUE(marker.IconRenderer()->enabled());
    EXPECT_EQ(board::UnitMarkerSprites::WhiteSprite(), board::UnitMarkerSprites::WhiteSprite());
}

} // namespace
