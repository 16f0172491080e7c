#include "foundation/behaviours/WebLink.h"

#include "engine/core/Log.h"

#include "tests/foundation/OpenedAddresses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(WebLink, OpensOnlyHttpAndHttpsAddresses)
{
    struct Case {
        const char* address;
        bool opens;
        const char* why;
    };
    const Case cases[] = {
        {"http://example.com/news", true, "plain web page"},
        {"https://example.com/a?b=c", true, "secure web page"},
        {"HTTPS://EXAMPLE.COM/", true, "the scheme in any letter case"},
        {"file:///etc/passwd", false, "a local file"},
        {"javascript:alert(1)", false, "script"},
        {"mailto:someone@example.com", false, "another handler"},
        {"", false, "an empty link id"},
        {" https://example.com", false, "leading blank before the scheme"},
        {"https:example.com", false, "no authority"},
        {"httpx://example.com", false, "a scheme that only starts like http"},
        {"--help https://example.com", false, "an option for the opener"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The recorder and the log capture are made anew for each case, so the counts below cover
        // one address only.
        foundationtest::OpenedAddresses addresses;
        engine::LogCapture log;

        EXPECT_EQ(foundation::WebLink::Open(c.address), c.opens);

        // An accepted address arrives exactly as given, so the upper-case one is not rewritten; a
        // refused one must leave the list empty.
        EXPECT_EQ(addresses.opened, c.opens ? std::vector<std::string> {c.address} : std::vector<std::string> {});
        EXPECT_EQ(log.Count(engine::LogType::Warning), c.opens ? 0u : 1u) << "a refused link is logged once";
    }
}

} // namespace
