#pragma once

#include <string>

namespace engine {

// What the machine is. Values are read from the system once, on first use; 0 (or an empty text)
// means the system did not tell. The numbers can be replaced (tests, or a host that knows the
// graphics card) until ResetOverrides. Main thread only.
class SystemInfo {
public:
    static constexpr const char* unsupportedIdentifier = "n/a";

    // Megabytes of physical memory.
    static int systemMemorySize();
    static int processorCount();
    // Megahertz; 0 when unknown.
    static int processorFrequency();
    // Megabytes of graphics memory: without a renderer to ask, a stand-in of 1024.
    static int graphicsMemorySize();
    static std::string deviceModel();
    static std::string operatingSystem();
    // A stable identifier of this machine: a hash of its machine id (never the id itself), or
    // unsupportedIdentifier when it has none.
    static std::string deviceUniqueIdentifier();

    static void SetSystemMemorySize(int megabytes);
    static void SetProcessorCount(int count);
    static void SetProcessorFrequency(int megahertz);
    static void SetGraphicsMemorySize(int megabytes);
    static void ResetOverrides();
};

} // namespace engine
