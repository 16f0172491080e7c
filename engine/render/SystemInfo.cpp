/*
 * Reports facts about the machine, read from Linux system files, sysconf, uname and the C++
 * runtime. Each measured value is read once, on the first call that needs it, and kept for the
 * life of the process. The numeric getters look at a shared set of overrides on every call and use
 * the measured or default value only where none is set. A reading that fails gives 0, an empty
 * string or the unsupported identifier rather than an error.
 */
#include "engine/render/SystemInfo.h"

#include <openssl/evp.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

namespace engine {
namespace {

// Megabytes reported until an override is set; nothing here measures graphics memory.
constexpr int kDefaultGraphicsMemory = 1024;

// An empty field means no override, so an override of 0 is still honoured and reported as 0.
struct Overrides {
    std::optional<int> memory;
    std::optional<int> processors;
    std::optional<int> frequency;
    std::optional<int> graphicsMemory;
};

Overrides& Overridden()
{
    static Overrides overrides;
    return overrides;
}

// A file that cannot be opened leaves the line empty, so callers treat missing and blank files
// alike.
std::string FirstLine(const char* path)
{
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' '))
        line.pop_back();
    return line;
}

// The number after "<key> :" on the first line of a /proc file that starts with the key.
std::optional<double> ProcValue(const char* path, std::string_view key, bool largest)
{
    std::ifstream file(path);
    std::optional<double> found;
    for (std::string line; std::getline(file, line);) {
        // Only the start of the line has to match, so padding between key and colon does no harm.
        // For "MemTotal:  16384000 kB" the text after the colon is parsed, and reading stops
        // before the unit.
        if (line.compare(0, key.size(), key) != 0)
            continue;
        const auto colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        std::istringstream number(line.substr(colon + 1));
        double value = 0;
        if (!(number >> value) || !std::isfinite(value))
            continue;
        // Without `largest` the first readable value wins. With it the whole file is scanned:
        // 1200, 3400.5 and 800 give 3400.5.
        if (!largest)
            return value;
        found = std::max(found.value_or(value), value);
    }
    return found;
}

int ReadMemory()
{
    // The file counts in kilobytes, so 16384000 becomes 16000 megabytes. The page count below is
    // used only when this entry cannot be read.
    if (auto kilobytes = ProcValue("/proc/meminfo", "MemTotal", false))
        return static_cast<int>(*kilobytes / 1024.0);
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0)
        return 0;
    // Multiplying as doubles avoids overflowing a 32-bit long.
    return static_cast<int>(static_cast<double>(pages) * static_cast<double>(pageSize) / (1024.0 * 1024.0));
}

int ReadProcessors()
{
    // The standard library may return 0 when it cannot tell, hence the second source.
    const unsigned count = std::thread::hardware_concurrency();
    if (count > 0)
        return static_cast<int>(count);
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 ? static_cast<int>(online) : 0;
}

int ReadFrequency()
{
    auto megahertz = ProcValue("/proc/cpuinfo", "cpu MHz", true);
    // Rounds to the nearest megahertz, so 3400.5 gives 3401. A cpuinfo without this entry gives 0.
    return megahertz ? static_cast<int>(std::lround(*megahertz)) : 0;
}

std::string Sha256Hex(const std::string& text)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // EVP_Digest returns 1 on success. The empty result on failure is what deviceUniqueIdentifier
    // tests for.
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        return {};
    static constexpr char hex[] = "0123456789abcdef";
    std::string result;
    for (unsigned int i = 0; i < length; ++i) {
        // High four bits first, so the byte 0xA7 becomes "a7".
        result.push_back(hex[digest[i] >> 4]);
        result.push_back(hex[digest[i] & 15]);
    }
    return result;
}

} // namespace

int SystemInfo::systemMemorySize()
{
    // Kept apart from the override, so ResetOverrides brings the measured value back without
    // another read.
    static const int measured = ReadMemory();
    return Overridden().memory.value_or(measured);
}

int SystemInfo::processorCount()
{
    static const int measured = ReadProcessors();
    return Overridden().processors.value_or(measured);
}

int SystemInfo::processorFrequency()
{
    static const int measured = ReadFrequency();
    return Overridden().frequency.value_or(measured);
}

int SystemInfo::graphicsMemorySize() { return Overridden().graphicsMemory.value_or(kDefaultGraphicsMemory); }

std::string SystemInfo::deviceModel()
{
    static const std::string model = [] {
        const std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
        const std::string vendor = FirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
        // With no product name the vendor stands alone, and may itself be empty. With both the
        // result reads "product (vendor)".
        if (product.empty())
            return vendor;
        return vendor.empty() ? product : product + " (" + vendor + ")";
    }();
    return model;
}

std::string SystemInfo::operatingSystem()
{
    static const std::string system = [] {
        utsname name {};
        std::string text;
        if (uname(&name) == 0)
            text = std::string(name.sysname) + " " + name.release + " " + name.machine;
        std::ifstream release("/etc/os-release");
        for (std::string line; std::getline(release, line);) {
            if (line.rfind("PRETTY_NAME=", 0) == 0) {
                // 12 is the length of "PRETTY_NAME=". The quotes around the value are removed, and
                // it goes in brackets after the kernel text, or stands alone if uname failed.
                std::string pretty = line.substr(12);
                std::erase(pretty, '"');
                text += text.empty() ? pretty : " (" + pretty + ")";
                break;
            }
        }
        return text;
    }();
    return system;
}

std::string SystemInfo::deviceUniqueIdentifier()
{
    static const std::string identifier = [] {
        std::string id = FirstLine("/etc/machine-id");
        // The second path is tried only when the first file is missing or blank.
        if (id.empty())
            id = FirstLine("/var/lib/dbus/machine-id");
        if (id.empty())
            return std::string(unsupportedIdentifier);
        // Salted, so the value cannot be matched against the machine id that other programs see.
        const std::string hash = Sha256Hex("engine.deviceUniqueIdentifier:" + id);
        // A SHA-256 digest is 64 hex digits, of which the first 40 are kept. The same machine id
        // gives the same identifier on every run.
        return hash.empty() ? std::string(unsupportedIdentifier) : hash.substr(0, 40);
    }();
    return identifier;
}

void SystemInfo::SetSystemMemorySize(int megabytes) { Overridden().memory = megabytes; }
void SystemInfo::SetProcessorCount(int count) { Overridden().processors = count; }
void SystemInfo::SetProcessorFrequency(int megahertz) { Overridden().frequency = megahertz; }
void SystemInfo::SetGraphicsMemorySize(int megabytes) { Overridden().graphicsMemory = megabytes; }
// Replaces the whole set with empty fields, so the getters fall back at once.
void SystemInfo::ResetOverrides() { Overridden() = {}; }

} // namespace engine
