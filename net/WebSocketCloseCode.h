#pragma once

#include "engine/web/WebSocketClient.h"

#include <string>

namespace net {

// The close codes RFC 6455 registers. A close event may also carry a code that is not a member:
// the one a caller passed to Close.
enum class WebSocketCloseCode : int {
    NormalClosure = 1000,
    GoingAway = 1001,
    ProtocolError = 1002,
    UnsupportedData = 1003,
    // Stands for any received code that is not a member.
    Undefined = 1004,
    NoStatusReceived = 1005,
    // The connection was lost or failed without a close frame.
    AbnormalClosure = 1006,
    InvalidPayloadData = 1007,
    PolicyViolation = 1008,
    MessageTooBig = 1009,
    MandatoryExtension = 1010,
    InternalServerError = 1011,
    ServiceRestart = 1012,
    TryAgainLater = 1013,
    BadGateway = 1014,
    TlsHandshakeFailure = 1015,
};

class WebSocketCloseCodes {
public:
    WebSocketCloseCodes() = delete;

    static bool IsMember(int code);
    // The code when it is a member, else Undefined (1004).
    static WebSocketCloseCode Parse(int code);
    // The member's name, or the number when it has none.
    static std::string Name(WebSocketCloseCode code);
    // The code of a failed connect or receive: TlsHandshakeFailure when the engine reports a TLS
    // failure or the error text holds TextConstants::TlsFailureMarker (any letter case), else
    // AbnormalClosure.
    static WebSocketCloseCode FromFailure(const engine::WebSocketResult& failure);
};

} // namespace net
