#pragma once

#include "engine/core/Event.h"
#include "ui/widgets/TextBlockRow.h"

#include <cstdint>
#include <string>

namespace items {

// One bag item as a text row of the item list screen: its name, clicked through the row's own
// button, with the texts and the icon address the screen's details panel shows.
class ItemRowView final : public ui::TextBlockRow {
public:
    // Raised with the item's id on a click.
    engine::Event<std::int32_t> Clicked;

    // What the details panel shows of an item: its name and its extra text, always with the
    // separator between them.
    static std::string DetailTextOf(const std::string& name, const std::string& extra);

    void Init(std::int32_t id, std::int32_t kind, const std::string& name, std::string iconUrl,
        const std::string& extra, const std::string& status);

    std::int32_t Id() const { return m_id; }
    std::int32_t Kind() const { return m_kind; }
    // The item's status is the success text.
    bool Marked() const { return m_marked; }
    const std::string& IconUrl() const { return m_iconUrl; }
    const std::string& DetailText() const { return m_detailText; }

private:
    std::string m_iconUrl;
    std::string m_detailText;
    std::int32_t m_kind = 0;
    bool m_marked = false;
    std::int32_t m_id = 0;
};

} // namespace items
