#pragma once

#include "ui/TextConstantsMenus.h"
#include "ui/TextConstantsReplyPanels.h"

#include <string>

namespace ui {

// The interface settings asset that says what the server-driven panels ask for when shown: the
// values their show requests carry. The settings installer binds it by instance.
struct PanelRequestSettings {
    // The value of the server panel's menu time request.
    std::string ServerPanelValue {TextConstants::ServerPanelDefaultValue};
    // The record that the record detail panel asks for.
    std::string RecordValue {TextConstants::RecordRequestDefaultValue};
    // The base of the record's relative picture addresses.
    std::string PictureBaseUrl {TextConstants::TextPrefix};
};

} // namespace ui
