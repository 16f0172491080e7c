/*
 * Decides what a unit's owner is called and which colour stands for that name. DisplayName is the
 * base for the rest: icons, colour assignment and colour lookup go by its result, so units with
 * the same display name share a colour. AssignColours works on a slot map the caller keeps between
 * calls, which is what holds a name's colour steady from one state to the next.
 */
#include "board/ParticipantNames.h"

#include "board/TextConstantsBoard.h"

#include <algorithm>
#include <regex>

namespace board {

namespace {

const std::regex& NamePattern()
{
    // Built on the first call and kept, as compiling a regular expression for every unit would be
    // costly.
    static const std::regex pattern(std::string(TextConstants::ParticipantNamePattern), std::regex::optimize);
    return pattern;
}

bool IsOtherName(const std::string& name, const std::string& id) { return !name.empty() && name != id; }

} // namespace

const std::array<engine::Color, 10> ParticipantNames::Palette { {
    { 0.9f, 0.25f, 0.25f, 0.85f },
    { 0.2f, 0.55f, 0.95f, 0.85f },
    { 0.25f, 0.8f, 0.35f, 0.85f },
    { 0.95f, 0.75f, 0.2f, 0.85f },
    { 0.75f, 0.3f, 0.85f, 0.85f },
    { 0.95f, 0.5f, 0.15f, 0.85f },
    { 0.2f, 0.8f, 0.8f, 0.85f },
    { 0.95f, 0.4f, 0.65f, 0.85f },
    { 0.55f, 0.4f, 0.25f, 0.85f },
    { 0.7f, 0.75f, 0.8f, 0.85f },
} };

// Related2 goes before Related1, and either counts only when it differs from the id. With the id
// "a", Related1 "b" and Related2 "a", the name is "b".
std::optional<std::string> ParticipantNames::DisplayName(const net::BoardUnitEntry* entry)
{
    if (!entry || entry->Id.empty())
        return std::nullopt;
    if (entry->Type == TypeWithOwnName && !entry->Related3.empty())
        return entry->Related3;
    if (IsOtherName(entry->Related2, entry->Id))
        return entry->Related2;
    if (IsOtherName(entry->Related1, entry->Id))
        return entry->Related1;
    return entry->Id;
}

bool ParticipantNames::ShowsIcon(const net::BoardUnitEntry* entry)
{
    if (!entry || entry->Id.empty())
        return false;
    const std::optional<std::string> name = DisplayName(entry);
    if (!name || name->empty())
        return false;
    // A unit of the type with its own name gets no icon, even when Related3 is empty and its name
    // falls back to the id.
    if (std::regex_search(*name, NamePattern()) || entry->Type == TypeWithOwnName
        || IsOtherName(entry->Related1, entry->Id) || IsOtherName(entry->Related2, entry->Id))
        return false;
    return *name == entry->Id;
}

// Slot 0 is held back while the own player is present. With 0, 1 and 3 used the answer is 2; once
// all ten are taken, further names share slot 9.
int ParticipantNames::NextFreeSlot(const std::set<int>& used, bool ownPresent)
{
    for (int slot = ownPresent ? 1 : 0; slot < static_cast<int>(Palette.size()); ++slot) {
        if (!used.contains(slot))
            return slot;
    }
    return static_cast<int>(Palette.size()) - 1;
}

// ownName is compared with display names, not ids. Example: x and y hold slots 0 and 1; when the
// own player appears, it takes 0, y keeps 1 and x moves to 2.
std::map<std::string, engine::Color> ParticipantNames::AssignColours(
    const std::vector<net::BoardUnitEntry>& entries, const std::string& ownName, std::map<std::string, int>& slots)
{
    std::vector<std::string> names;
    for (const net::BoardUnitEntry& entry : entries) {
        const std::optional<std::string> name = DisplayName(&entry);
        if (name && !name->empty() && std::ranges::find(names, *name) == names.end())
            names.push_back(*name);
    }
    // Dropping names that are no longer on the board frees their slots for newcomers.
    std::erase_if(slots, [&names](const auto& pair) { return std::ranges::find(names, pair.first) == names.end(); });
    const bool ownPresent = !ownName.empty() && std::ranges::find(names, ownName) != names.end();
    if (ownPresent)
        slots[ownName] = 0;

    std::set<int> used;
    // Collects all kept slots before any new one is given out; otherwise a newcomer could take the
    // slot of a known name. A slot 0 held by somebody else is passed over, as the next loop
    // replaces it.
    for (const auto& [name, slot] : slots) {
        if (ownPresent && name != ownName && slot == 0)
            continue;
        used.insert(slot);
    }
    for (const std::string& name : names) {
        if (ownPresent && name == ownName)
            continue;
        const auto found = slots.find(name);
        if (found == slots.end() || (ownPresent && found->second == 0)) {
            const int slot = NextFreeSlot(used, ownPresent);
            slots[name] = slot;
            used.insert(slot);
        }
    }

    std::map<std::string, engine::Color> colours;
    for (const std::string& name : names) {
        const auto found = slots.find(name);
        const int slot = found == slots.end() ? 0 : found->second;
        // The slots come from the caller, so a number outside the palette gets the last colour
        // instead of an access past the array.
        colours[name] = slot < 0 || slot >= static_cast<int>(Palette.size()) ? Palette.back() : Palette[slot];
    }
    return colours;
}

// An entry without a name, a missing map and an unknown name all end at the first colour, the one
// that slot 0 also gives.
engine::Color ParticipantNames::ColourFor(const net::BoardUnitEntry* entry, const std::map<std::string, engine::Color>* colours)
{
    const std::optional<std::string> name = DisplayName(entry);
    if (name && !name->empty() && colours) {
        const auto found = colours->find(*name);
        if (found != colours->end())
            return found->second;
    }
    return Palette[0];
}

} // namespace board
