#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A binding that cannot be resolved: missing, ambiguous, circular, or its object is gone. The
// text names the type (and the id, and the chain of types being built when it happened).
class ResolveError : public std::runtime_error {
public:
    explicit ResolveError(const std::string& message)
        : std::runtime_error(message)
    {
    }
};

} // namespace engine
