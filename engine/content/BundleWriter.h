#pragma once

#include "engine/content/AssetBundleFormat.h"
#include "engine/content/Hash128.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace engine {

// Builds a bundle file in memory (the packer, tests, demo content). Entries keep the order they
// were added in. Payloads are stored as given: Add does not check that a texture is a PNG.
class BundleWriter {
public:
    // False with a logged error for an invalid or repeated name or a payload over 4 GiB - 1.
    bool Add(BundleEntryKind kind, std::string name, std::span<const std::uint8_t> payload);
    bool Add(BundleEntryKind kind, std::string name, std::string_view payload);
    bool AddText(std::string name, std::string_view text) { return Add(BundleEntryKind::Text, std::move(name), text); }
    // The JSON text of a manifest that lists the bundles with their hashes.
    bool AddManifest(std::string name, const std::vector<std::pair<std::string, Hash128>>& bundles);

    std::size_t entryCount() const { return m_entries.size(); }
    // The finished file: header, entries, content hash.
    std::vector<std::uint8_t> Finish() const;

private:
    struct Entry {
        BundleEntryKind kind;
        std::string name;
        std::vector<std::uint8_t> payload;
    };
    std::vector<Entry> m_entries;
    std::unordered_set<std::string> m_names;
};

} // namespace engine
