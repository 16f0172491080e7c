/*
 * Turns the JSON payload of a menu reply into typed records. The MenuListReply overload at the end
 * reads the five lists, and the element type of each list picks the record overload that fills its
 * entries. Members are looked up by name, so the order of the reads does not matter.
 */
#include "ui/model/MenuListReply.h"

#include "foundation/json/JsonFields.h"
#include "ui/TextConstantsServerMenu.h"

namespace ui {

using foundation::JsonFields;
using namespace TextConstants;

void from_json(const foundation::JsonValue& json, MenuButtonRecord& record)
{
    JsonFields::Read(json, MenuRecordValueMember, record.value);
    JsonFields::Read(json, MenuRecordStateMember, record.state);
    JsonFields::Read(json, MenuRecordCountMember, record.count);
    JsonFields::Read(json, MenuRecordLabelMember, record.label);
    JsonFields::Read(json, MenuRecordCommandMember, record.command);
}

void from_json(const foundation::JsonValue& json, MenuCommandRecord& record)
{
    // These are the same five members as in MenuButtonRecord, but count starts at 0 here and at -1
    // there, where a negative count has a meaning of its own, so the two types are not
    // interchangeable.
    JsonFields::Read(json, MenuRecordCommandMember, record.command);
    JsonFields::Read(json, MenuRecordStateMember, record.state);
    JsonFields::Read(json, MenuRecordValueMember, record.value);
    JsonFields::Read(json, MenuRecordCountMember, record.count);
    JsonFields::Read(json, MenuRecordLabelMember, record.label);
}

void from_json(const foundation::JsonValue& json, MenuItemRecordA& record)
{
    JsonFields::Read(json, MenuRecordStateMember, record.state);
    JsonFields::Read(json, MenuRecordValueMember, record.value);
    JsonFields::Read(json, MenuRecordLabelMember, record.label);
}

void from_json(const foundation::JsonValue& json, MenuItemRecordB& record)
{
    JsonFields::Read(json, MenuRecordValueMember, record.value);
    JsonFields::Read(json, MenuRecordLabelMember, record.label);
    JsonFields::Read(json, MenuRecordStateMember, record.state);
}

void from_json(const foundation::JsonValue& json, MenuListReply& reply)
{
    // Each list is an optional, which lets a panel tell a list that was not sent from one that was
    // sent empty.
    JsonFields::Read(json, MenuFirstListMember, reply.firstList);
    JsonFields::Read(json, MenuFirstItemListMember, reply.firstItemList);
    JsonFields::Read(json, MenuSecondListMember, reply.secondList);
    JsonFields::Read(json, MenuSecondItemListMember, reply.secondItemList);
    JsonFields::Read(json, MenuCommandListMember, reply.commandRecords);
}

} // namespace ui
