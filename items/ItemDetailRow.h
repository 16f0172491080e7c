#pragma once

#include "engine/core/Ref.h"
#include "ui/widgets/TextBlockRow.h"

#include <string>
#include <string_view>

namespace engine {
class RawImage;
class Text;
} // namespace engine

namespace ui {
struct LabelTextureCatalog;
}

namespace items {

// One row of an item screen's detail list: a label (the row's body text), an icon and a value.
class ItemDetailRow final : public ui::TextBlockRow {
public:
    engine::Ref<engine::RawImage> Icon;
    engine::Ref<engine::Text> ValueText;

    // The label and icon of the catalogue's entry for the key (its first entry when none has the
    // key) and the value. Without a catalogue entry the key is the label.
    void SetFromCatalog(std::string_view key, std::string value, const ui::LabelTextureCatalog* catalog);
    void SetTexts(std::string label, std::string value);
};

} // namespace items
