/*
 * Checks that SecretMasker::Mask hides the password and pin of a login request before the text is
 * logged, and leaves other texts as they are. The inputs are serialized LoginRequest records, so
 * the masker is held to the member names the client really sends, and hand-written texts for the
 * edge cases.
 */
#include "net/SecretMasker.h"

#include "net/JsonHelper.h"
#include "net/requests/LoginRequest.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

using net::SecretMasker;

net::LoginRequest Login()
{
    net::LoginRequest request;
    request.UserName = "ann";
    request.Password = "hunter2";
    request.Code = "4321";
    request.ClientVersion = "1.2";
    return request;
}

TEST(SecretMasker, MasksThePasswordAndCodeOfALoginRequestOnly)
{
    const std::string text = net::JsonHelper::Serialize(Login());
    // Makes sure the secret was in the text at all; otherwise the searches below would pass
    // without any masking.
    ASSERT_NE(text.find("hunter2"), std::string::npos);

    const std::string masked = SecretMasker::Mask(text);

    EXPECT_EQ(masked.find("hunter2"), std::string::npos);
    EXPECT_EQ(masked.find("4321"), std::string::npos);
    // Everything else stays, in the same order.
    EXPECT_EQ(masked,
        R"({"type":"login","client":"desktop","user":"ann","password":"********","pin":"********","version":"1.2"})");
}

TEST(SecretMasker, LoginWithoutSecretsIsUnchangedApartFromLayout)
{
    net::LoginRequest request;
    request.UserName = "ann";
    // With neither password nor code set, there is nothing to replace and the text must come back
    // equal.
    const std::string text = net::JsonHelper::Serialize(request);
    EXPECT_EQ(SecretMasker::Mask(text), text);
}

TEST(SecretMasker, OtherTextsPassUnchanged)
{
    // The word "login" in another member, in a chat text or in an array does not make a login
    // request; the type member of an object decides. Texts that are not JSON pass too.
    for (const char* text : {
             R"({"type":"command","command":"login","password":"not a login request"})",
             R"({"type":"chat","text":"my login is slow"})",
             R"(["login","password"])",
             "plain text",
             "",
         }) {
        SCOPED_TRACE(text);
        EXPECT_EQ(SecretMasker::Mask(text), text);
    }
}

TEST(SecretMasker, ALoginTextThatIsNotJsonIsWithheldWithAWarning)
{
    engine::LogCapture log;
    // The closing brace is left off, so the text cannot be parsed and its members cannot be masked
    // one by one. The secret must then stay out of both the result and the warning.
    const std::string masked = SecretMasker::Mask(R"({"type":"login","password":"hunter2")");
    EXPECT_EQ(masked.find("hunter2"), std::string::npos);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);
    for (const auto& entry : log.Entries())
        EXPECT_EQ(entry.message.find("hunter2"), std::string::npos);
}

TEST(SecretMasker, EscapedMemberNamesAreMaskedToo)
{
    const std::string masked = SecretMasker::Mask(R"({"type":"login","pass\u0077ord":"hunter2","pin":7})");
    EXPECT_EQ(masked.find("hunter2"), std::string::npos);
    EXPECT_EQ(masked.find('7'), std::string::npos);
}

} // namespace
