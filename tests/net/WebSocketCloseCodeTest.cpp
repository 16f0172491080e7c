#include "net/WebSocketCloseCode.h"
#include "net/WebSocketException.h"
#include "net/WebSocketTransport.h"

#include <gtest/gtest.h>

namespace {

using net::WebSocketCloseCode;
using net::WebSocketCloseCodes;

TEST(WebSocketCloseCodes, ParseKeepsMembersAndTurnsOthersInto1004)
{
    const std::pair<int, int> cases[] = {
        {1000, 1000}, {1001, 1001}, {1005, 1005}, {1015, 1015},
        {999, 1004}, {1016, 1004}, {3000, 1004}, {4000, 1004}, {0, 1004},
    };
    for (auto [code, expected] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(static_cast<int>(WebSocketCloseCodes::Parse(code)), expected);
    }
}

TEST(WebSocketCloseCodes, NameIsTheMembersNameOrTheNumber)
{
    EXPECT_EQ(WebSocketCloseCodes::Name(WebSocketCloseCode::NormalClosure), "NormalClosure");
    EXPECT_EQ(WebSocketCloseCodes::Name(WebSocketCloseCode::TlsHandshakeFailure), "TlsHandshakeFailure");
    EXPECT_EQ(WebSocketCloseCodes::Name(static_cast<WebSocketCloseCode>(4000)), "4000");
}

TEST(WebSocketCloseCodes, FailureIsATlsFailureByKindOrByItsText)
{
    engine::WebSocketResult failure;
    failure.error = engine::WebSocketError::TlsFailure;
    failure.errorText = "handshake";
    EXPECT_EQ(WebSocketCloseCodes::FromFailure(failure), WebSocketCloseCode::TlsHandshakeFailure);
    failure.error = engine::WebSocketError::ConnectionClosedPrematurely;
    failure.errorText = "stream truncated during the tls shutdown";
    EXPECT_EQ(WebSocketCloseCodes::FromFailure(failure), WebSocketCloseCode::TlsHandshakeFailure);
    failure.errorText = "connection reset by peer";
    EXPECT_EQ(WebSocketCloseCodes::FromFailure(failure), WebSocketCloseCode::AbnormalClosure);
}

TEST(WebSocketTransport, CloseStatusIsTheCodeWhenTheEngineMaySendIt)
{
    const std::pair<int, int> cases[] = {
        {1000, 1000}, {1003, 1003}, {1004, 1000}, {1005, 1000}, {1006, 1000}, {1007, 1007},
        {1014, 1014}, {1015, 1000}, {2999, 1000}, {3000, 3000}, {4999, 4999}, {5000, 1000},
    };
    for (auto [code, expected] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(net::WebSocketTransport::ToCloseStatus(code), expected);
    }
}

template<typename Expected>
void ExpectFromCode(int code, const char* message)
{
    SCOPED_TRACE(code);
    const std::exception_ptr inner = std::make_exception_ptr(std::runtime_error("inner"));
    try {
        std::rethrow_exception(net::WebSocketErrors::FromCode(code, inner));
    } catch (const Expected& exception) {
        EXPECT_STREQ(exception.what(), message);
        EXPECT_EQ(exception.Inner(), inner);
        return;
    } catch (...) {
    }
    ADD_FAILURE() << "wrong exception kind";
}

TEST(WebSocketErrors, FromCodeMapsEachCodeToItsKindAndText)
{
    ExpectFromCode<net::WebSocketFailureException>(-1, "The transport failed.");
    ExpectFromCode<net::WebSocketStateException>(-2, "The connection is already open or opening.");
    ExpectFromCode<net::WebSocketStateException>(-3, "The connection is not connected.");
    ExpectFromCode<net::WebSocketStateException>(-4, "The connection is already closing.");
    ExpectFromCode<net::WebSocketStateException>(-5, "The connection is already closed.");
    ExpectFromCode<net::WebSocketStateException>(-6, "The connection is not open.");
    ExpectFromCode<net::WebSocketArgumentException>(-7, "An argument of the transport call is invalid.");
    ExpectFromCode<net::WebSocketFailureException>(-8, "The transport reported an unknown error.");
    ExpectFromCode<net::WebSocketFailureException>(0, "The transport reported an unknown error.");
}

} // namespace
