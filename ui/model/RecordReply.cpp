/*
 * Reads a record reply and tells whether the record itself reports success. IsOk looks only at
 * recordStatus, so it is meaningful once from_json has filled the record.
 */
#include "ui/model/RecordReply.h"

#include "foundation/json/JsonFields.h"
#include "net/TextConstantsNet.h"
#include "ui/TextConstantsServerMenu.h"

namespace ui {

using foundation::JsonFields;

bool RecordReply::IsOk(const RecordReply& record)
{
    return record.recordStatus == TextConstants::StatusOk;
}

void from_json(const foundation::JsonValue& json, RecordReply& record)
{
    using namespace TextConstants;
    JsonFields::Read(json, RecordPicturesMember, record.pictureUrls);
    // Position ties each name to its slot: index 0 reads RecordText1Member and index 6
    // RecordText7Member. The loop runs to texts.size(), so the array must have at least as many
    // names as texts has slots.
    const std::string_view textMembers[] = {RecordText1Member, RecordText2Member, RecordText3Member, RecordText4Member,
        RecordText5Member, RecordText6Member, RecordText7Member};
    for (size_t i = 0; i < record.texts.size(); ++i)
        JsonFields::Read(json, textMembers[i], record.texts[i]);
    JsonFields::Read(json, RecordStatusMember, record.recordStatus);
    JsonFields::Read(json, RecordStatusNoteMember, record.statusNote);
    JsonFields::Read(json, RecordListMember, record.listItems);
    JsonFields::Read(json, RecordNoteMember, record.note);
}

} // namespace ui
