#include "net/WebSocketException.h"

#include "net/TextConstantsConnection.h"

namespace net {

namespace {

template<typename Exception>
std::exception_ptr Make(std::string_view message, std::exception_ptr inner)
{
    return std::make_exception_ptr(Exception(std::string(message), std::move(inner)));
}

} // namespace

std::exception_ptr WebSocketErrors::FromCode(int code, std::exception_ptr inner)
{
    switch (code) {
    case -1:
        return Make<WebSocketFailureException>(TextConstants::TransportErrorCode1Text, std::move(inner));
    case -2:
        return Make<WebSocketStateException>(TextConstants::AlreadyConnected, std::move(inner));
    case -3:
        return Make<WebSocketStateException>(TextConstants::TransportErrorCode3Text, std::move(inner));
    case -4:
        return Make<WebSocketStateException>(TextConstants::AlreadyClosing, std::move(inner));
    case -5:
        return Make<WebSocketStateException>(TextConstants::AlreadyClosed, std::move(inner));
    case -6:
        return Make<WebSocketStateException>(TextConstants::NotOpen, std::move(inner));
    case -7:
        return Make<WebSocketArgumentException>(TextConstants::TransportErrorCode7Text, std::move(inner));
    default:
        return Make<WebSocketFailureException>(TextConstants::TransportErrorUnknownText, std::move(inner));
    }
}

std::string WebSocketErrors::Describe(const std::exception& exception)
{
    const auto* transport = dynamic_cast<const WebSocketException*>(&exception);
    std::string text = transport ? transport->Kind() : "exception";
    text += ": ";
    text += exception.what();
    if (transport && transport->Inner()) {
        try {
            std::rethrow_exception(transport->Inner());
        } catch (const std::exception& inner) {
            text += " (";
            text += inner.what();
            text += ")";
        } catch (...) {
        }
    }
    return text;
}

} // namespace net
