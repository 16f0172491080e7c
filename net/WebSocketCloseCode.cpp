#include "net/WebSocketCloseCode.h"

#include "net/TextConstantsConnection.h"
#include "net/TextMatch.h"

namespace net {

namespace {

const char* MemberName(WebSocketCloseCode code)
{
    switch (code) {
    case WebSocketCloseCode::NormalClosure:
        return "NormalClosure";
    case WebSocketCloseCode::GoingAway:
        return "GoingAway";
    case WebSocketCloseCode::ProtocolError:
        return "ProtocolError";
    case WebSocketCloseCode::UnsupportedData:
        return "UnsupportedData";
    case WebSocketCloseCode::Undefined:
        return "Undefined";
    case WebSocketCloseCode::NoStatusReceived:
        return "NoStatusReceived";
    case WebSocketCloseCode::AbnormalClosure:
        return "AbnormalClosure";
    case WebSocketCloseCode::InvalidPayloadData:
        return "InvalidPayloadData";
    case WebSocketCloseCode::PolicyViolation:
        return "PolicyViolation";
    case WebSocketCloseCode::MessageTooBig:
        return "MessageTooBig";
    case WebSocketCloseCode::MandatoryExtension:
        return "MandatoryExtension";
    case WebSocketCloseCode::InternalServerError:
        return "InternalServerError";
    case WebSocketCloseCode::ServiceRestart:
        return "ServiceRestart";
    case WebSocketCloseCode::TryAgainLater:
        return "TryAgainLater";
    case WebSocketCloseCode::BadGateway:
        return "BadGateway";
    case WebSocketCloseCode::TlsHandshakeFailure:
        return "TlsHandshakeFailure";
    }
    return nullptr;
}

} // namespace

bool WebSocketCloseCodes::IsMember(int code)
{
    return MemberName(static_cast<WebSocketCloseCode>(code)) != nullptr;
}

WebSocketCloseCode WebSocketCloseCodes::Parse(int code)
{
    return IsMember(code) ? static_cast<WebSocketCloseCode>(code) : WebSocketCloseCode::Undefined;
}

std::string WebSocketCloseCodes::Name(WebSocketCloseCode code)
{
    const char* name = MemberName(code);
    return name ? std::string(name) : std::to_string(static_cast<int>(code));
}

WebSocketCloseCode WebSocketCloseCodes::FromFailure(const engine::WebSocketResult& failure)
{
    if (failure.error == engine::WebSocketError::TlsFailure
        || TextMatch::ContainsIgnoreCase(failure.errorText, TextConstants::TlsFailureMarker))
        return WebSocketCloseCode::TlsHandshakeFailure;
    // The client refused the message and closed with 1009 itself.
    if (failure.error == engine::WebSocketError::MessageTooBig)
        return WebSocketCloseCode::MessageTooBig;
    return WebSocketCloseCode::AbnormalClosure;
}

} // namespace net
