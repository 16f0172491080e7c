#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace foundation {

template<typename T>
concept BinaryElement = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

// Whole-file helpers. The binary form holds a list of numbers of one type in a fixed layout:
// the bytes "CBIN", a type letter ('i' signed, 'u' unsigned, 'f' floating), the element size,
// two zero bytes, the element count (32-bit little-endian), then the elements (little-endian).
// A file is only read back into the type it was written from.
class FileHelpers {
public:
    FileHelpers() = delete;

    // The whole text, or nullopt when the file does not exist (or cannot be read: logged).
    [[nodiscard]] static std::optional<std::string> ReadText(const std::filesystem::path& path);

    // Replaces the file atomically; false (and logged) on failure.
    template<BinaryElement T>
    [[nodiscard]] static bool SaveBinary(const std::filesystem::path& path, std::span<const T> values)
    {
        return SaveBytes(path, KindOf<T>(), sizeof(T), values.size(), values.data());
    }

    // Reads what SaveBinary wrote. A missing file leaves `values` empty; a file of another form
    // or type is logged as an error and also leaves it empty.
    template<BinaryElement T>
    static void LoadBinary(const std::filesystem::path& path, std::vector<T>& values)
    {
        values.clear();
        const auto bytes = LoadBytes(path, KindOf<T>(), sizeof(T));
        if (!bytes)
            return;
        values.resize(bytes->size() / sizeof(T));
        if (!values.empty())
            std::memcpy(values.data(), bytes->data(), values.size() * sizeof(T));
    }

private:
    template<typename T>
    static constexpr char KindOf()
    {
        return std::is_floating_point_v<T> ? 'f' : (std::is_signed_v<T> ? 'i' : 'u');
    }
    static bool SaveBytes(const std::filesystem::path& path, char kind, std::size_t size, std::size_t count,
        const void* data);
    // The element bytes of a file of that kind and size.
    static std::optional<std::vector<std::uint8_t>> LoadBytes(const std::filesystem::path& path, char kind,
        std::size_t size);
};

} // namespace foundation
