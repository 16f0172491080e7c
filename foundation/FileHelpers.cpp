/*
 * Writes and reads the byte form behind SaveBinary and LoadBinary: a 12-byte header, then the raw
 * elements. SaveBytes builds the whole file in memory before the atomic write. LoadBytes checks
 * the header and the exact length before it strips the header, so the templates receive element
 * bytes or nothing.
 */
#include "foundation/FileHelpers.h"

#include "foundation/TextConstantsFoundation.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtil.h"

#include <bit>
#include <limits>
#include <string_view>

namespace foundation {

// The elements are copied as they lie in memory.
static_assert(std::endian::native == std::endian::little);

namespace {

constexpr std::string_view Magic = "CBIN";
constexpr std::size_t HeaderSize = 12;

void PutCount(std::string& bytes, std::uint32_t count)
{
    // Lowest byte first: 258 is written as 2, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((count >> shift) & 0xFF);
}

std::uint32_t GetCount(const std::vector<std::uint8_t>& bytes)
{
    std::uint32_t count = 0;
    // The count lies in bytes 8 to 11, so the caller must have checked the header size.
    for (int i = 0; i < 4; ++i)
        count |= static_cast<std::uint32_t>(bytes[8 + static_cast<std::size_t>(i)]) << (8 * i);
    return count;
}

} // namespace

std::optional<std::string> FileHelpers::ReadText(const std::filesystem::path& path)
{
    return engine::ReadTextFile(path);
}

bool FileHelpers::SaveBytes(const std::filesystem::path& path, char kind, std::size_t size, std::size_t count,
    const void* data)
{
    // The header has only 32 bits for the count.
    if (count > std::numeric_limits<std::uint32_t>::max()) {
        engine::Debug::LogError(std::string(TextConstants::BinaryFileUnknownFormat) + path.string());
        return false;
    }
    std::string bytes(Magic);
    bytes += kind;
    bytes += static_cast<char>(size);
    bytes += std::string(2, '\0');
    PutCount(bytes, static_cast<std::uint32_t>(count));
    if (count > 0)
        bytes.append(static_cast<const char*>(data), count * size);
    return engine::WriteFileAtomically(path, bytes);
}

std::optional<std::vector<std::uint8_t>> FileHelpers::LoadBytes(const std::filesystem::path& path, char kind,
    std::size_t size)
{
    auto bytes = engine::ReadBinaryFile(path);
    if (!bytes)
        return std::nullopt;
    const bool headerFits = bytes->size() >= HeaderSize
        && std::string_view(reinterpret_cast<const char*>(bytes->data()), Magic.size()) == Magic
        && (*bytes)[4] == static_cast<std::uint8_t>(kind) && (*bytes)[5] == size && (*bytes)[6] == 0
        && (*bytes)[7] == 0;
    // GetCount is reached only when the header fits. Its result is widened to 64 bits before the
    // multiplication, so a large count cannot wrap round to a matching length.
    if (!headerFits || bytes->size() - HeaderSize != static_cast<std::uint64_t>(GetCount(*bytes)) * size) {
        engine::Debug::LogError(std::string(TextConstants::BinaryFileUnknownFormat) + path.string());
        return std::nullopt;
    }
    bytes->erase(bytes->begin(), bytes->begin() + HeaderSize);
    return bytes;
}

} // namespace foundation
