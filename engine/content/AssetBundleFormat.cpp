#include "engine/content/AssetBundleFormat.h"

#include "engine/ui/Utf8.h"

#include <cstring>
#include <unordered_set>

namespace engine {
namespace {

// Reads little-endian fields from a span; every read checks what is left and fails instead of
// reading past the end.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) { }

    std::size_t position() const { return m_position; }
    std::size_t remaining() const { return m_bytes.size() - m_position; }

    bool ReadUnsigned(std::size_t width, std::uint64_t& value)
    {
        if (remaining() < width)
            return false;
        value = 0;
        for (std::size_t i = 0; i < width; ++i)
            value |= static_cast<std::uint64_t>(m_bytes[m_position + i]) << (8 * i);
        m_position += width;
        return true;
    }

    bool Skip(std::size_t count)
    {
        if (remaining() < count)
            return false;
        m_position += count;
        return true;
    }

    std::span<const std::uint8_t> Peek(std::size_t count) const { return m_bytes.subspan(m_position, count); }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_position = 0;
};

bool IsValidUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        if (!Utf8::Next(text, i))
            return false;
    }
    return true;
}

bool IsKnownKind(std::uint64_t kind)
{
    return kind >= static_cast<std::uint64_t>(BundleEntryKind::Text)
        && kind <= static_cast<std::uint64_t>(BundleEntryKind::Manifest);
}

} // namespace

bool IsValidBundleEntryName(std::string_view name)
{
    return !name.empty() && name.size() <= bundle_format::kMaxNameBytes && name.find('\0') == std::string_view::npos
        && IsValidUtf8(name);
}

Hash128 StoredBundleHash(std::span<const std::uint8_t> bundle)
{
    if (bundle.size() < bundle_format::kHashBytes)
        return {};
    ByteReader reader(bundle.last(bundle_format::kHashBytes));
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    reader.ReadUnsigned(8, high);
    reader.ReadUnsigned(8, low);
    return {high, low};
}

std::optional<BundleIndex> ReadBundleIndex(std::span<const std::uint8_t> bytes, const AssetBundleLimits& limits,
    std::string& error)
{
    using namespace bundle_format;
    if (bytes.size() > limits.maxBundleBytes) {
        error = "bundle of " + std::to_string(bytes.size()) + " bytes exceeds the limit of "
            + std::to_string(limits.maxBundleBytes);
        return std::nullopt;
    }
    if (bytes.size() < kHeaderBytes + kHashBytes) {
        error = "bundle of " + std::to_string(bytes.size()) + " bytes is too short";
        return std::nullopt;
    }
    if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
        error = "not a bundle (bad magic)";
        return std::nullopt;
    }
    const auto body = bytes.first(bytes.size() - kHashBytes);
    ByteReader reader(body);
    std::uint64_t version = 0;
    std::uint64_t reserved = 0;
    std::uint64_t count = 0;
    reader.Skip(sizeof kMagic);
    reader.ReadUnsigned(2, version);
    reader.ReadUnsigned(2, reserved);
    reader.ReadUnsigned(4, count);
    if (version != kVersion || reserved != 0) {
        error = "unsupported bundle version " + std::to_string(version);
        return std::nullopt;
    }
    if (count > limits.maxEntries || count > reader.remaining() / kSmallestEntryBytes) {
        error = "entry count " + std::to_string(count) + " is more than the bundle can hold";
        return std::nullopt;
    }

    // The hash goes first: a damaged file then fails with one clear reason.
    const Hash128 stored = StoredBundleHash(bytes);
    if (Hash128::Compute(body) != stored) {
        error = "content hash mismatch (the bundle is damaged)";
        return std::nullopt;
    }

    BundleIndex index;
    index.hash = stored;
    index.entries.reserve(static_cast<std::size_t>(count));
    std::unordered_set<std::string_view> names;
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::string where = "entry " + std::to_string(i);
        std::uint64_t kind = 0;
        std::uint64_t nameLength = 0;
        if (!reader.ReadUnsigned(1, kind) || !reader.ReadUnsigned(2, nameLength)) {
            error = where + " is truncated";
            return std::nullopt;
        }
        if (!IsKnownKind(kind)) {
            error = where + " has the unknown kind " + std::to_string(kind);
            return std::nullopt;
        }
        if (nameLength == 0 || nameLength > kMaxNameBytes || nameLength > reader.remaining()) {
            error = where + " has a name length of " + std::to_string(nameLength) + " past its limits";
            return std::nullopt;
        }
        const auto nameBytes = reader.Peek(static_cast<std::size_t>(nameLength));
        BundleEntry entry;
        entry.kind = static_cast<BundleEntryKind>(kind);
        entry.name.assign(reinterpret_cast<const char*>(nameBytes.data()), nameBytes.size());
        reader.Skip(nameBytes.size());
        if (!IsValidBundleEntryName(entry.name)) {
            error = where + " has an invalid name";
            return std::nullopt;
        }
        std::uint64_t payloadLength = 0;
        if (!reader.ReadUnsigned(4, payloadLength) || payloadLength > reader.remaining()) {
            error = where + " (" + entry.name + ") has a payload past the end of the bundle";
            return std::nullopt;
        }
        entry.offset = reader.position();
        entry.size = static_cast<std::size_t>(payloadLength);
        reader.Skip(entry.size);
        index.entries.push_back(std::move(entry));
    }
    if (reader.remaining() != 0) {
        error = std::to_string(reader.remaining()) + " stray bytes after the last entry";
        return std::nullopt;
    }
    // Names point into the entries, which no longer move.
    for (const BundleEntry& entry : index.entries) {
        if (!names.insert(entry.name).second) {
            error = "the name " + entry.name + " appears twice";
            return std::nullopt;
        }
    }
    return index;
}

} // namespace engine
