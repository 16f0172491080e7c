#pragma once

#include <string>
#include <vector>

namespace engine::test {

// What the probe classes of a test received, in order. While a Journal lives, Note appends to
// it, so that a probe made by the container records without being handed the journal.
class Journal {
public:
    using Entries = std::vector<std::string>;

    Journal() { Current() = this; }
    ~Journal() { Current() = nullptr; }
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    static void Note(const std::string& entry)
    {
        if (Current())
            Current()->entries.push_back(entry);
    }

    Entries entries;

private:
    static Journal*& Current()
    {
        static Journal* current = nullptr;
        return current;
    }
};

} // namespace engine::test
