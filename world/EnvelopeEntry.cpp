/*
 * Reduces a server text to its first object and that object's sub-command name, giving nothing as
 * soon as a step fails.
 */
#include "world/EnvelopeEntry.h"

#include "net/JsonHelper.h"
#include "net/ListValue.h"
#include "net/TextConstantsNet.h"

namespace world {

std::optional<EnvelopeEntry> EnvelopeEntry::Read(std::string_view text)
{
    auto list = net::JsonHelper::TryParseList(text);
    if (!list)
        return std::nullopt;
    const nlohmann::json& value = list->Value;
    const nlohmann::json* entry = nullptr;
    if (value.is_array())
        entry = value.empty() || !value.front().is_object() ? nullptr : &value.front();
    else if (value.is_object())
        entry = &value;
    if (!entry)
        return std::nullopt;
    const auto name = entry->find(TextConstants::MemberSubCommand);
    if (name == entry->end() || !name->is_string())
        return std::nullopt;
    // The entry is copied, since it points into the local list, which is gone after the return.
    return EnvelopeEntry {*entry, name->get<std::string>()};
}

} // namespace world
