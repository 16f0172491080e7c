#include "foundation/content/ByteCache.h"

namespace foundation {

SharedBytes ByteCache::TryGet(std::string_view url) const
{
    const auto found = m_entries.find(url);
    return found != m_entries.end() ? found->second : nullptr;
}

void ByteCache::Add(std::string url, SharedBytes bytes)
{
    if (bytes)
        m_entries.try_emplace(std::move(url), std::move(bytes));
}

} // namespace foundation
