#pragma once

#include "net/JsonWriter.h"
#include "net/TextConstantsNet.h"

#include <optional>
#include <string>

namespace net {

// The envelope type name, the request tag and a payload record whose first member is a
// sub-command name. The sender sets the payload, unless the payload type says that the envelope
// makes it (MadeWithEnvelope).
template<typename P>
struct RequestEnvelope {
    std::string Type { TextConstants::MessageType };
    std::string Tag { TextConstants::RequestTag };
    std::optional<P> Payload = InitialPayload();

private:
    static std::optional<P> InitialPayload()
    {
        if constexpr (requires { requires P::MadeWithEnvelope; })
            return P {};
        else
            return std::nullopt;
    }
};

template<typename P>
void to_json(JsonWriter& writer, const RequestEnvelope<P>& envelope)
{
    writer.Put(TextConstants::MemberType, envelope.Type)
        .Put(TextConstants::MemberTag, envelope.Tag)
        .Put(TextConstants::MemberPayload, envelope.Payload);
}

} // namespace net
