#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// A file's content kept as bytes: configuration tables, name lists, binary blobs. Shared through
// std::shared_ptr; destroying it releases the bytes.
class TextAsset : public Object {
public:
    TextAsset() = default;
    TextAsset(std::string name, std::string content);

    // The bytes read as UTF-8, with a leading byte-order mark left out. The view lives as long as
    // the asset and its content.
    std::string_view text() const;
    std::span<const std::uint8_t> bytes() const;
    std::size_t dataSize() const { return m_content.size(); }

protected:
    void DestroyNow() override;

private:
    std::string m_content;
};

} // namespace engine
