// Arbitrary text through the readers of the configuration record and of the settings record.
// Each gives a record or an error, never an exception, and a record that is read is written back
// as a text that reads as the same record.

#include "foundation/content/ConfigTableLoader.h"
#include "foundation/json/JsonExtensions.h"
#include "foundation/settings/ClientConfig.h"
#include "foundation/settings/PersistentSettings.h"
#include "tests/fuzz/QuietLog.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

template<typename Record>
void ReadsBackTheSame(const Record& record)
{
    const nlohmann::json written = record;
    const auto again = foundation::JsonExtensions::FromJson<Record>(written.dump());
    if (!again || nlohmann::json(*again) != written)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    foundation::ClientConfig::ClearCurrentForTests();
    foundation::ConfigTableLoader::LoadText(text);
    const foundation::ClientConfig* config = foundation::ClientConfig::Current();
    if (!config)
        __builtin_trap();
    ReadsBackTheSame(*config);

    if (const auto settings = foundation::JsonExtensions::FromJson<foundation::PersistentSettings>(text))
        ReadsBackTheSame(*settings);
    return 0;
}
