/*
 * Fills the message panel's page from a reply: the reply overload reads the nested page object,
 * which the page overload splits into title, text and options.
 */
#include "ui/model/MessagePage.h"

#include "foundation/json/JsonFields.h"
#include "ui/TextConstantsReplyPanels.h"

namespace ui {

using foundation::JsonFields;

void from_json(const foundation::JsonValue& json, MessagePage& page)
{
    JsonFields::Read(json, TextConstants::PageTitleMember, page.Title);
    JsonFields::Read(json, TextConstants::PageTextMember, page.Text);
    // The options stay raw nodes, so their shape is not checked at this point.
    JsonFields::Read(json, TextConstants::PageOptionsMember, page.Options);
}

void from_json(const foundation::JsonValue& json, MessagePageReply& reply)
{
    JsonFields::Read(json, TextConstants::MessagePageMember, reply.Page);
}

} // namespace ui
