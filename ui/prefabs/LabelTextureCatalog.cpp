/*
 * Looks a key up by linear search, with the first entry as the fallback.
 */
#include "ui/prefabs/LabelTextureCatalog.h"

#include <algorithm>

namespace ui {

const LabelTextureCatalog::Entry* LabelTextureCatalog::Find(std::optional<std::string_view> key) const
{
    if (Entries.empty())
        return nullptr;
    const auto found = std::find_if(Entries.begin(), Entries.end(), [key](const Entry& entry) {
        // A missing key and an empty string differ; comparing has_value first also guards both
        // dereferences.
        return entry.Key.has_value() == key.has_value() && (!key || *entry.Key == *key);
    });
    return found != Entries.end() ? &*found : &Entries.front();
}

} // namespace ui
