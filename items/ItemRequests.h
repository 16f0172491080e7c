#pragma once

#include "net/JsonHelper.h"

#include <cstdint>
#include <string>

namespace items {

// The text of an item request that carries the item's id as decimal text, in the request's
// item field (its page field for the item list request).
template<typename Request>
std::string ItemRequestText(std::int32_t id)
{
    Request request;
    if constexpr (requires { request.Page; })
        request.Page = std::to_string(id);
    else
        request.Item = std::to_string(id);
    return net::JsonHelper::Serialize(request);
}

} // namespace items
