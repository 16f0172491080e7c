/*
 * Loads placement lines from a text asset and creates prefab instances by catalogue index. Load
 * passes the asset's text to LoadText, which replaces the held lines with those that
 * PlacementLine::Parse accepts. InstantiatePrefab asks CataloguePrefab, which finds a missing
 * prefab by name in the content and stores it in the catalogue for the next call.
 */
#include "world/PlacementList.h"

#include "world/TextConstantsPlacementList.h"

#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/content/IPrefabSource.h"
#include "foundation/text/CompositeFormat.h"

#include <array>
#include <charconv>
#include <string>

namespace world {

namespace {

// A whole number that fills the text exactly: an optional minus and decimal digits.
std::optional<int> ParseWhole(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parser stops at the first character that does not fit, so the end must be compared as
    // well: "12a" reads as 12 but is refused. Numbers too large for int are refused through the
    // error.
    if (text.empty() || error != std::errc {} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

// Takes four numbers with single spaces between: "0 7 -2400 35" gives 0 and 7 and the position
// (-2400, 0, 35).
std::optional<PlacementLine> PlacementLine::Parse(std::string_view line)
{
    std::array<int, 4> values {};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::size_t space = line.find(' ');
        const bool last = i + 1 == values.size();
        // A space must follow each of the first three numbers and none the fourth, so "1 2 3" and
        // a trailing space are both refused. A doubled space leaves an empty piece, which
        // ParseWhole refuses.
        if (last != (space == std::string_view::npos))
            return std::nullopt;
        const auto value = ParseWhole(line.substr(0, space));
        if (!value)
            return std::nullopt;
        values[i] = *value;
        line = last ? std::string_view() : line.substr(space + 1);
    }
    return PlacementLine { { static_cast<float>(values[2]), 0.0f, static_cast<float>(values[3]) }, values[0], values[1] };
}

void PlacementList::Load()
{
    const auto asset = engine::Resources::Load<engine::TextAsset>(TextConstants::PlacementListPath);
    if (!asset) {
        engine::Debug::LogError(std::string(TextConstants::PlacementListMissingLog) + std::string(TextConstants::PlacementListPath));
        // A failed load leaves an empty list, not the lines of an earlier one.
        m_lines.clear();
        return;
    }
    LoadText(asset->text());
}

void PlacementList::LoadText(std::string_view text)
{
    m_lines.clear();
    std::size_t number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Counts from 1 and includes malformed lines, so the logged number matches the text.
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // A text that ends with a line feed has no line after it.
        if (line.empty() && text.empty())
            break;
        // An empty line in the middle fails here and is logged; a bad line does not stop those
        // after it.
        if (auto parsed = PlacementLine::Parse(line)) {
            m_lines.push_back(*parsed);
            continue;
        }
        engine::Debug::LogError(foundation::CompositeFormat::Format(
            TextConstants::PlacementLineMalformedLog, { std::to_string(number), line }));
    }
}

engine::Component* PlacementList::CataloguePrefab(std::size_t index)
{
    // An entry already in the catalogue wins over the content's name for the same index.
    if (index < catalogue.size() && catalogue[index])
        return catalogue[index].get();
    if (!m_content || index >= contentCatalogue.size())
        return nullptr;
    const PlacementPrefabName& named = contentCatalogue[index];
    engine::GameObject* prefab = m_content->FindPrefab(named.bundle, named.name);
    if (!prefab)
        return nullptr;
    // Index 4 in an empty catalogue makes five entries; 0 to 3 stay empty and are looked up on
    // their own first use.
    if (catalogue.size() <= index)
        catalogue.resize(index + 1);
    catalogue[index] = engine::Ref<engine::Component>(&prefab->transform());
    return catalogue[index].get();
}

engine::Component* PlacementList::InstantiatePrefab(int index)
{
    // The sign is tested before the cast, which would turn -1 into a huge index.
    engine::Component* prefab = index < 0 ? nullptr : CataloguePrefab(static_cast<std::size_t>(index));
    if (prefab)
        return &engine::GameObject::Instantiate(*prefab);
    // Separates a named prefab that the content lacks from an index with no name; without content,
    // a failure is logged as the latter.
    const bool named = index >= 0 && m_content && static_cast<std::size_t>(index) < contentCatalogue.size();
    if (named)
        engine::Debug::LogError(foundation::CompositeFormat::Format(TextConstants::PlacementPrefabNotInContentLog,
            {std::to_string(index), contentCatalogue[static_cast<std::size_t>(index)].name}));
    else
        engine::Debug::LogError(
            foundation::CompositeFormat::Format(TextConstants::PlacementIndexOutOfRangeLog, {std::to_string(index)}));
    return nullptr;
}

} // namespace world
