/*
 * Converts a reply list from JSON: the list overload reads the kind and the entries, and the entry
 * overload fills each row.
 */
#include "ui/model/ReplyList.h"

#include "foundation/json/JsonFields.h"
#include "net/TextConstantsNet.h"
#include "ui/TextConstantsReplyPanels.h"

namespace ui {

using foundation::JsonFields;

void from_json(const foundation::JsonValue& json, ReplyListEntry& entry)
{
    JsonFields::Read(json, TextConstants::ReplyEntryIconMember, entry.IconUrl);
    JsonFields::Read(json, TextConstants::ReplyEntryNameMember, entry.Name);
    JsonFields::Read(json, TextConstants::ReplyEntryAmountMember, entry.Amount);
    JsonFields::Read(json, TextConstants::ReplyEntryCountMember, entry.Count);
}

void from_json(const foundation::JsonValue& json, ReplyList& list)
{
    // Kind is read as it came, without testing its prefix, so a caller has to check that the reply
    // is a list.
    JsonFields::Read(json, TextConstants::MemberKind, list.Kind);
    JsonFields::Read(json, TextConstants::ReplyEntriesMember, list.Entries);
}

} // namespace ui
