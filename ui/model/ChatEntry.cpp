/*
 * Tests that the recipient exists first, because the later comparisons dereference it.
 */
#include "ui/model/ChatEntry.h"

#include "net/TextConstantsNet.h"

namespace ui {

bool ChatEntry::IsEmptyOrDefault() const
{
    return !Recipient || Recipient->empty() || *Recipient == TextConstants::ChatText;
}

} // namespace ui
