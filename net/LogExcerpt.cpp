#include "net/LogExcerpt.h"

#include "foundation/text/Utf8Text.h"
#include "net/TextConstantsConnection.h"

namespace net {

std::string LogExcerpt::Of(std::string_view text)
{
    // A text of no more bytes than the limit has no more characters either.
    if (text.size() <= MaxCharacters)
        return std::string(text);
    const std::string_view head = foundation::Utf8Text::Left(text, MaxCharacters);
    if (head.size() == text.size())
        return std::string(text);
    std::string excerpt(head);
    excerpt += TextConstants::LogExcerptMark;
    excerpt += std::to_string(text.size());
    excerpt += TextConstants::LogExcerptBytes;
    return excerpt;
}

} // namespace net
