#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace foundation {

// Custom analytics events. No analytics service runs in this client: an event is written to the
// engine log as its name and its values, so that it can still be followed.
class Analytics {
public:
    Analytics() = delete;

    using Values = std::vector<std::pair<std::string, std::string>>;

    static void CustomEvent(std::string_view name, const Values& values);
};

} // namespace foundation
