#pragma once

#include "foundation/content/IByteCache.h"

#include <functional>
#include <unordered_map>

namespace foundation {

// Keeps every successful download for the rest of the run; entries are never replaced or removed.
class ByteCache final : public IByteCache {
public:
    SharedBytes TryGet(std::string_view url) const override;
    void Add(std::string url, SharedBytes bytes) override;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    std::unordered_map<std::string, SharedBytes, Hash, std::equal_to<>> m_entries;
};

} // namespace foundation
