#pragma once

namespace engine {

class Container;

// Fills a container with bindings. A scene context runs its installers once, in its order,
// before any bound object exists.
class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(Container& container) = 0;
};

} // namespace engine
