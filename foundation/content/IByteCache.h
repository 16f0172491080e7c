#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

// Downloaded bytes, shared between the cache and every caller that asked for them.
using SharedBytes = std::shared_ptr<const std::vector<std::uint8_t>>;

// The bytes behind each URL downloaded so far in this run.
class IByteCache {
public:
    virtual ~IByteCache() = default;

    // Null when the URL has not been stored.
    [[nodiscard]] virtual SharedBytes TryGet(std::string_view url) const = 0;
    // Stores the bytes unless the URL already has some: the first stored bytes stay.
    virtual void Add(std::string url, SharedBytes bytes) = 0;
};

} // namespace foundation
