#pragma once

#include <string_view>

namespace foundation {

// The injected log of the server connection and of several world services: one line at a time.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Log(std::string_view line) = 0;
};

// The sink the client binds: it discards every line.
class SilentLogSink final : public ILogSink {
public:
    void Log(std::string_view) override { }
};

} // namespace foundation
