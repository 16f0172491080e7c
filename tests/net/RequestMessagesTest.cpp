/*
 * Pins the exact JSON text of the request records, because the order of members, the default words
 * and the difference between numbers and texts all show in it. The Text helpers make a default
 * record, let a lambda set members on it and serialize it; the tables of Row then compare the
 * result with a literal. Further tests cover unset members, escaping and the slots of TurnRequest,
 * which are filled through TrySetSlot and written as single members.
 */
#include "net/JsonHelper.h"
#include "net/requests/RequestMessages.h"

#include "foundation/text/VectorText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace net;

// The serialized text is owned by the row, since it comes from a temporary; the other two members
// point at literals.
struct Row {
    const char* record;
    std::string text;
    const char* expected;
};

// The fill function gets the record by reference, so members it does not touch keep their
// defaults. That is where "type", and "tag":"c1" in the records that have it, come from.
template<typename T, typename Fill>
std::string Text(Fill fill)
{
    T record;
    fill(record);
    return JsonHelper::Serialize(record);
}

// For records that are complete as they are built, or to show what a record writes when nothing is
// set.
template<typename T>
std::string Text()
{
    return JsonHelper::Serialize(T {});
}

// Every request record with all of its members set, in the order of its members.
TEST(RequestMessages, EveryRecordWritesItsMembersInOrder)
{
    // Several records share a type word and differ just in their members: EquipRequest adds
    // "status":"ok" and EquipRequestB does not, and both write "items". A change of order or of a
    // default therefore has to be made here as well as in the record.
    const Row rows[] = {
        { "LightingStateRequest", Text<LightingStateRequest>(), R"({"type":"lighting","tag":"c1"})" },
        { "MapPanelRequest", Text<MapPanelRequest>(), R"({"type":"mapPanel","tag":"c1"})" },
        { "MapPanelValueRequest", Text<MapPanelValueRequest>([](auto& r) { r.Value = "row1"; }),
            R"({"type":"mapPanelValue","value":"row1","tag":"c1"})" },
        { "WorldChoiceRequest", Text<WorldChoiceRequest>([](auto& r) { r.Choice = "2"; }),
            R"({"type":"worldChoice","choice":"2","tag":"c1"})" },
        { "LoginRequest", Text<LoginRequest>([](auto& r) {
              // The names in the JSON are not those of the members: Code goes out as "pin" and
              // UserName as "user". "client":"desktop" is a default that no line here sets.
              r.UserName = "ann";
              r.Password = "pw";
              r.Code = "1234";
              r.Variant = std::string(TextConstants::MessageTypeUnit);
              r.ClientVersion = "1.2.3";
              // The two flags differ in kind: NewerClient is a text and is written as "1" in
              // quotes, RetryFlag is a number and is written as 1.
              r.NewerClient = std::string(TextConstants::LoginNewerClientFlag);
              r.RetryFlag = 1;
          }),
            R"({"type":"login","client":"desktop","user":"ann","password":"pw","pin":"1234","variant":"unit",)"
            R"("version":"1.2.3","newer":"1","retry":1})" },
        { "InventoryRequest", Text<InventoryRequest>(), R"({"type":"inventory","tag":"c1"})" },
        { "InventoryItemRequest", Text<InventoryItemRequest>([](auto& r) { r.Item = "17"; }),
            R"({"type":"inventoryItem","item":"17","tag":"c1"})" },
        { "InventoryItemRequestB", Text<InventoryItemRequestB>([](auto& r) { r.Item = "3"; }),
            R"({"type":"inventory","item":"3","tag":"c1"})" },
        { "EquipRequest", Text<EquipRequest>([](auto& r) { r.Item = "17"; }),
            R"({"type":"items","item":"17","status":"ok","tag":"c1"})" },
        { "EquipRequestB", Text<EquipRequestB>([](auto& r) { r.Item = "17"; }),
            R"({"type":"items","item":"17","tag":"c1"})" },
        { "WorldPositionRequest", Text<WorldPositionRequest>([](auto& r) {
              // Whole floats keep a decimal place in a number array, so 0.0f is written as 0.0 and
              // not as 0.
              r.Position = { 1.5f, 0.0f, -2.25f };
              r.Heading = 90.5f;
              // State is written after the tag here, while UnitCommandRequest writes it before the
              // tag; the order belongs to the single record.
              r.State = 2;
          }),
            R"({"type":"position","position":[1.5,0.0,-2.25],"heading":90.5,"tag":"c1","state":2})" },
        { "BattleStateRequest", Text<BattleStateRequest>([](auto& r) { r.Value = net::JsonValueText {R"({"id":7})"}; }),
            R"({"type":"battleState","value":{"id":7},"tag":"c1"})" },
        { "BattleIdRequest", Text<BattleIdRequest>([](auto& r) { r.BattleId = "b-7"; }),
            R"({"type":"battleLeave","battle":"b-7","tag":"c1"})" },
        { "CellActionRequest", Text<CellActionRequest>([](auto& r) {
              r.BattleId = "b-7";
              // Cell coordinates travel as texts, so they appear in quotes.
              r.CellX = "3";
              r.CellY = "4";
          }),
            R"({"type":"cellAction","battle":"b-7","x":"3","y":"4","tag":"c1"})" },
        { "TurnRequest", Text<TurnRequest>([](auto& r) {
              r.Target = "u9";
              r.BattleId = "b-7";
              // Fills all eight slots with values that tell them apart. Prefix A gets 1 + 2 * side
              // + pick, which is 1, 2, 3, 4 for a00, a01, a10, a11; prefix B gets 5 - 2 * side -
              // pick, which is 5, 4, 3, 2 for m00 to m11. A swap of side and pick would show up as
              // exchanged middle values.
              for (int side = 0; side < 2; ++side) {
                  for (int pick = 0; pick < 2; ++pick) {
                      EXPECT_TRUE(r.TrySetSlot(TextConstants::TurnSlotPrefixA, side, pick, std::to_string(1 + 2 * side + pick)));
                      EXPECT_TRUE(r.TrySetSlot(TextConstants::TurnSlotPrefixB, side, pick, std::to_string(5 - 2 * side - pick)));
                  }
              }
          }),
            R"({"type":"turn","target":"u9","battle":"b-7","a00":"1","a01":"2","a10":"3","a11":"4",)"
            R"("m00":"5","m01":"4","m10":"3","m11":"2","tag":"c1"})" },
        { "WorldCommandRequest", Text<WorldCommandRequest>([](auto& r) { r.Argument = "5"; }),
            R"({"type":"worldCommand","arg":"5"})" },
        { "UnitCommandRequest", Text<UnitCommandRequest>([](auto& r) {
              r.Position = { 1.0f, 2.0f, 3.0f };
              r.State = 1;
          }),
            R"({"type":"unitReply","position":[1.0,2.0,3.0],"state":1,"tag":"c1"})" },
        { "MapRequest", Text<MapRequest>(), R"({"type":"map","tag":"c1"})" },
        { "ChatHistoryRequest", Text<ChatHistoryRequest>(), R"({"type":"chatHistory"})" },
        { "SimpleWorldRequest", Text<SimpleWorldRequest>(), R"({"type":"worldSimple"})" },
        { "MenuCommandRequest", Text<MenuCommandRequest>([](auto& r) { r.Command = "open"; }),
            R"({"type":"gridCommand","command":"open","tag":"c1"})" },
        { "MenuCommandStatusRequest", Text<MenuCommandStatusRequest>([](auto& r) { r.Command = "open"; }),
            R"({"type":"gridCommand","command":"open","status":"ok","tag":"c1"})" },
        { "MenuValueRequest", Text<MenuValueRequest>([](auto& r) {
              r.MenuId = "m1";
              // Value is a number and goes out without quotes, and "status":"ok" comes from the
              // default of the record.
              r.Value = 250;
          }),
            R"({"type":"gridCommand","menu":"m1","status":"ok","value":250,"tag":"c1"})" },
        { "MenuConfirmRequest", Text<MenuConfirmRequest>([](auto& r) {
              r.MenuId = "m1";
              r.Answer = std::string(TextConstants::StatusDeclined);
          }),
            R"({"type":"gridCommand","menu":"m1","answer":"declined","tag":"c1"})" },
        { "MenuPairRequest", Text<MenuPairRequest>([](auto& r) {
              r.MenuId = "m1";
              r.CellX = "3";
              // A negative coordinate is a text like the others.
              r.CellY = "-4";
          }),
            R"({"type":"gridCommand","menu":"m1","x":"3","y":"-4","tag":"c1"})" },
        { "MenuSelectRequest", Text<MenuSelectRequest>([](auto& r) {
              r.MenuId = "m1";
              r.Selection = "sword";
          }),
            R"({"type":"gridCommand","menu":"m1","selection":"sword","tag":"c1"})" },
        { "WorldButtonRequest", Text<WorldButtonRequest>(), R"({"type":"worldMenu","tag":"c1"})" },
        { "ItemListRequest", Text<ItemListRequest>([](auto& r) { r.Page = "2"; }),
            R"({"type":"itemList","page":"2","tag":"c1"})" },
        { "RegionRequest", Text<RegionRequest>([](auto& r) {
              // Here the tag comes before both state and region, although the lambda sets just the
              // last two.
              r.State = 3;
              r.Region = { 12.0f, 0.0f, -7.0f };
          }),
            R"({"type":"region","tag":"c1","state":3,"region":[12.0,0.0,-7.0]})" },
        { "KeepAliveRequest", Text<KeepAliveRequest>(), R"({"type":"keepAlive"})" },
        { "MenuTimeRequest", Text<MenuTimeRequest>([](auto& r) {
              r.Field = std::string(TextConstants::MenuTimeValue);
              r.Value = "panel";
          }),
            R"({"type":"menuCommand","field":"time","value":"panel"})" },
        { "ConfigAckRequest", Text<ConfigAckRequest>(), R"({"type":"configAck","status":"ok"})" },
        { "EffectPositionRequest", Text<EffectPositionRequest>([](auto& r) { r.EffectId = 42; }),
            R"({"type":"effect","effect":42,"tag":"c1"})" },
        { "EffectPositionRequestB", Text<EffectPositionRequestB>([](auto& r) {
              r.EffectId = 42;
              // 0.1f widened to double would print as 0.10000000149011612. This row holds the
              // writer to the shortest text that gives the float back.
              r.Position = { 0.1f, 0.2f, 0.3f };
          }),
            R"({"type":"effectPosition","effect":42,"position":[0.1,0.2,0.3],"tag":"c1"})" },
        { "UnitMoveRequest", Text<UnitMoveRequest>([](auto& r) { r.Position = { 4.0f, 5.0f, 6.0f }; }),
            R"({"type":"unitMove","position":[4.0,5.0,6.0],"state":0,"tag":"c1"})" },
        { "WorldIdleRequest", Text<WorldIdleRequest>(), R"({"type":"idle","tag":"c1"})" },
        { "UnitCommandEnvelope", Text<UnitCommandEnvelope>([](auto& r) { r.Payload = UnitCommandPayload { .Value = 3 }; }),
            R"({"type":"envelope","tag":"c1","payload":{"name":"unitCommand","value":3}})" },
        { "CellCommandEnvelope", Text<CellCommandEnvelope>([](auto& r) {
              // The "name" in the payload comes from the payload type, not from this lambda. In
              // ToggleEnvelope a default payload still writes its flag as false, because a plain
              // member has no unset state.
              r.Payload = CellCommandPayload { .CellIndex = 1024, .SecondValue = 2, .Flag = true };
          }),
            R"({"type":"envelope","tag":"c1","payload":{"name":"cellCommand","cell":1024,"value":2,"flag":true}})" },
        { "SpawnEnvelope", Text<SpawnEnvelope>([](auto& r) { r.Payload = SpawnPayload { .Value = 1 }; }),
            R"({"type":"envelope","tag":"c1","payload":{"name":"spawn","value":1}})" },
        { "ToggleEnvelope", Text<ToggleEnvelope>([](auto& r) { r.Payload = TogglePayload {}; }),
            R"({"type":"envelope","tag":"c1","payload":{"name":"toggle","flag":false}})" },
        { "UnitTargetEnvelope", Text<UnitTargetEnvelope>([](auto& r) {
              // These positions are arrays of texts made by VectorText, which drops the decimals
              // of whole numbers: 0.0f gives "0" and -2.0f gives "-2", unlike the 0.0 of the
              // number arrays above.
              r.Payload = UnitTargetPayload {
                  .TargetPosition = foundation::VectorText::ToStrings({ 1.5f, 0.0f, -2.0f }),
                  .OwnPosition = foundation::VectorText::ToStrings({ 0.25f, 1.0f, 3.0f }),
                  .NumberA = 1,
                  .NumberB = 2,
              };
          }),
            R"({"type":"envelope","tag":"c1","payload":{"name":"unitTarget","targetPosition":["1.5","0","-2"],)"
            R"("ownPosition":["0.25","1","3"],"a":1,"b":2}})" },
        { "AvatarSpawnEnvelope", Text<AvatarSpawnEnvelope>(),
            R"({"type":"envelope","tag":"c1","payload":{"name":"avatarSpawn"}})" },
    };
    // Guards the table itself: a row that is lost or added changes the count, so a record cannot
    // drop out of the test unnoticed.
    EXPECT_EQ(std::size(rows), 42u);
    for (const auto& row : rows) {
        // The trace names the record, since the loop reports the same source line for each row.
        SCOPED_TRACE(row.record);
        EXPECT_EQ(row.text, row.expected);
    }
}

TEST(RequestMessages, UnsetMembersAreLeftOutNotWrittenAsNull)
{
    // Members without a value disappear together with their names, while defaults stay:
    // UnitMoveRequest loses its position but still writes "state":0, and SpawnEnvelope loses its
    // payload but keeps its tag.
    const Row rows[] = {
        { "a command without its number", Text<WorldCommandRequest>(), R"({"type":"worldCommand"})" },
        { "a login from a client that is not newer", Text<LoginRequest>([](auto& r) {
              // With just the user and version set, password, pin, variant, newer and retry are
              // left out.
              r.UserName = "ann";
              r.ClientVersion = "1.0";
          }),
            R"({"type":"login","client":"desktop","user":"ann","version":"1.0"})" },
        { "a turn without target and with two moves", Text<TurnRequest>([](auto& r) {
              r.BattleId = "b";
              // Slot m10 is set before m01 and yet written after it, so the output follows the
              // order of the slots and not that of the calls. The six other slots and the target
              // are left out.
              EXPECT_TRUE(r.TrySetSlot(TextConstants::TurnSlotPrefixB, 1, 0, "5"));
              EXPECT_TRUE(r.TrySetSlot(TextConstants::TurnSlotPrefixB, 0, 1, "2"));
          }),
            R"({"type":"turn","battle":"b","m01":"2","m10":"5","tag":"c1"})" },
        { "an envelope without payload", Text<SpawnEnvelope>(), R"({"type":"envelope","tag":"c1"})" },
        { "a position without its array", Text<UnitMoveRequest>(), R"({"type":"unitMove","state":0,"tag":"c1"})" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.record);
        EXPECT_EQ(row.text, row.expected);
    }
}

TEST(RequestMessages, TextsAreEscapedAndKeptValidUtf8)
{
    const auto text = Text<MenuSelectRequest>([](auto& r) {
        r.MenuId = "say \"hi\"\n\xC3\xA9";
        // 0xFF cannot occur in UTF-8, so it is replaced by U+FFFD, the bytes EF BF BD. The space
        // after \xFF in the literal also ends the hex escape; directly followed by the "b" of
        // "byte" it would read on.
        r.Selection = "bad \xFF byte";
    });
    EXPECT_EQ(text, "{\"type\":\"gridCommand\",\"menu\":\"say \\\"hi\\\"\\n\xC3\xA9\",\"selection\":\"bad \xEF\xBF\xBD byte\",\"tag\":\"c1\"}");
}

TEST(TurnRequest, AKeyThatNamesNoSlotChangesNothing)
{
    TurnRequest request;
    ASSERT_TRUE(request.TrySetSlot(TextConstants::TurnSlotPrefixA, 0, 0, "1"));
    // A copy of the slots, so that the comparison at the end also catches a refused call that
    // wrote to a neighbouring slot.
    const auto before = request.Slots;
    // Three ways to miss a slot: a side above 1, a prefix that is neither of the two, and a
    // negative pick. The call must return false before it writes anything.
    EXPECT_FALSE(request.TrySetSlot(TextConstants::TurnSlotPrefixA, 2, 0, "9"));
    EXPECT_FALSE(request.TrySetSlot("z", 0, 0, "9"));
    EXPECT_FALSE(request.TrySetSlot(TextConstants::TurnSlotPrefixA, 0, -1, "9"));
    EXPECT_EQ(request.Slots, before);
}

TEST(TurnRequest, AThirdPickReplacesTheFirst)
{
    // Three set toggles of one group: picks 0, 1, 0.
    TurnRequest request;
    int pick = 0;
    for (const char* move : { "1", "3", "5" }) {
        ASSERT_TRUE(request.TrySetSlot(TextConstants::TurnSlotPrefixB, 0, pick, move));
        // Alternates between 0 and 1, so "1" goes to pick 0, "3" to pick 1, and "5" to pick 0
        // again, where it overwrites "1".
        pick = 1 - pick;
    }
    // The slots of prefix B begin at index 4, after the four of prefix A; on side 0 pick 0 is
    // index 4 and pick 1 is index 5.
    EXPECT_EQ(request.Slots[4], "5");
    EXPECT_EQ(request.Slots[5], "3");
}

} // namespace
