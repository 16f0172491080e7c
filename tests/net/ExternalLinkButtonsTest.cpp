/*
 * Checks which addresses count as web addresses, and that trying to open another kind logs a
 * warning.
 */
#include "net/ExternalLinkButtons.h"

#include "engine/core/Log.h"
#include "net/TextConstantsGate.h"

#include <gtest/gtest.h>

namespace {

TEST(ExternalLinkButtons, OnlyWebAddressesAreOpened)
{
    for (const char* address : {"http://example.org/update", "https://example.org", "HTTPS://example.org/a?b=c"})
        EXPECT_TRUE(net::ExternalLinkButtons::IsWebAddress(address)) << address;
    // Near misses fail as well: a scheme with no host after it, a leading space, and a scheme that
    // merely begins with "https".
    for (const char* address : {"", "https://", "file:///etc/passwd", "javascript:alert(1)", "ftp://example.org",
             "example.org", " https://example.org", "httpsx://example.org"})
        EXPECT_FALSE(net::ExternalLinkButtons::IsWebAddress(address)) << address;

    engine::LogCapture capture;
    net::ExternalLinkButtons::OpenLink {"file:///etc/passwd"}();
    EXPECT_TRUE(capture.Contains(engine::LogType::Warning, TextConstants::LinkNotOpenedLog));
}

} // namespace
