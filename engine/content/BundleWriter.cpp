/*
 * Collects named entries in memory and turns them into the bytes of one bundle file. Both Add
 * overloads and AddManifest end in the span overload, which does the checks and copies the
 * payload, so a caller's buffer may go afterwards. Finish only reads the collected entries, so it
 * can be called again after more have been added.
 */
#include "engine/content/BundleWriter.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace engine {
namespace {

// Writes the lowest byte first, whatever the machine's byte order: the value 0x0102 with width 2
// gives 02 01. Higher bytes that do not fit the width are dropped.
void AppendUnsigned(std::vector<std::uint8_t>& out, std::uint64_t value, std::size_t width)
{
    for (std::size_t i = 0; i < width; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

} // namespace

bool BundleWriter::Add(BundleEntryKind kind, std::string name, std::span<const std::uint8_t> payload)
{
    if (!IsValidBundleEntryName(name)) {
        Debug::LogError("BundleWriter: invalid entry name \"" + name + "\"");
        return false;
    }
    if (m_names.contains(name)) {
        Debug::LogError("BundleWriter: the name " + name + " is already in the bundle");
        return false;
    }
    // Finish writes the payload size into four bytes, so a larger size would be cut and misplace
    // all that follows.
    if (payload.size() > std::numeric_limits<std::uint32_t>::max()) {
        Debug::LogError("BundleWriter: the payload of " + name + " is too large");
        return false;
    }
    // The set takes a copy here because the next line moves the name away.
    m_names.insert(name);
    m_entries.push_back({kind, std::move(name), {payload.begin(), payload.end()}});
    return true;
}

bool BundleWriter::Add(BundleEntryKind kind, std::string name, std::string_view payload)
{
    return Add(kind, std::move(name), {reinterpret_cast<const std::uint8_t*>(payload.data()), payload.size()});
}

bool BundleWriter::AddManifest(std::string name, const std::vector<std::pair<std::string, Hash128>>& bundles)
{
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [bundleName, hash] : bundles)
        list.push_back({{"name", bundleName}, {"hash", hash.ToString()}});
    const nlohmann::json manifest = {{"bundles", std::move(list)}};
    return Add(BundleEntryKind::Manifest, std::move(name), std::string_view(manifest.dump()));
}

std::vector<std::uint8_t> BundleWriter::Finish() const
{
    using namespace bundle_format;
    std::vector<std::uint8_t> out(std::begin(kMagic), std::end(kMagic));
    AppendUnsigned(out, kVersion, 2);
    AppendUnsigned(out, 0, 2);
    AppendUnsigned(out, m_entries.size(), 4);
    for (const Entry& entry : m_entries) {
        AppendUnsigned(out, static_cast<std::uint8_t>(entry.kind), 1);
        AppendUnsigned(out, entry.name.size(), 2);
        out.insert(out.end(), entry.name.begin(), entry.name.end());
        AppendUnsigned(out, entry.payload.size(), 4);
        out.insert(out.end(), entry.payload.begin(), entry.payload.end());
    }
    // The hash covers the header and all entries, so it must be computed before its own 16 bytes
    // are appended.
    const Hash128 hash = Hash128::Compute(out);
    AppendUnsigned(out, hash.high(), 8);
    AppendUnsigned(out, hash.low(), 8);
    return out;
}

} // namespace engine
