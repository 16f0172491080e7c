/*
 * Checks the process-wide Application settings and services: opening web addresses, quitting, the
 * data paths, the identity and the reset to defaults. Because that state is static, the fixture
 * resets it on both sides of a test, and ScopedEnvironment puts back the variables a test changes.
 * Addresses are tested in two ways: with an injected opener that records or refuses, and with an
 * executable found through PATH, which shows what a real child process receives.
 */
#include "engine/io/Application.h"

#include "engine/core/Log.h"
#include "tests/engine/io/IoTestSupport.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

namespace engine {
namespace {

// Sets or unsets an environment variable for one scope.
class ScopedEnvironment {
public:
    // The name is kept as a pointer, so it must outlive the object; the string literals used here
    // do. The value may be a temporary, since setenv copies it. A null value unsets the variable.
    ScopedEnvironment(const char* name, const char* value) : m_name(name)
    {
        // Saved before the change, and as a copy, because setenv may invalidate what getenv
        // returned.
        if (const char* old = std::getenv(name))
            m_saved = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnvironment()
    {
        if (m_saved)
            ::setenv(m_name, m_saved->c_str(), 1);
        else
            ::unsetenv(m_name);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* m_name;
    // Empty means the variable was not set, which differs from set to an empty string: the first
    // is undone by unsetenv.
    std::optional<std::string> m_saved;
};

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { Application::ResetForTests(); }
    void TearDown() override { Application::ResetForTests(); }
};

TEST_F(ApplicationTest, OpensOnlyAbsoluteWebAddresses)
{
    struct Case {
        std::string url;
        bool opened;
        const char* why;
    };
    const Case cases[] = {
        {"http://example.com", true, "plain http"},
        {"HTTPS://EXAMPLE.COM/Path?q=1#top", true, "the scheme is case-insensitive"},
        {"https://user@example.com:8443/x", true, "user and port around a host"},
        {"http://[::1]:8080/", true, "an IPv6 host"},
        {"https://example.com/a;b$(id)`id`&c", true, "shell characters are harmless without a shell"},
        {"file:///etc/passwd", false, "a local file"},
        {"javascript:alert(1)", false, "script"},
        {"ftp://example.com", false, "another scheme"},
        {"httpx://example.com", false, "a scheme that starts like http"},
        {"http://", false, "no host"},
        {"http:///path", false, "an empty host before the path"},
        {"https://user@:443/", false, "only user and port"},
        {"http:example.com", false, "no authority"},
        {"http://exa mple.com", false, "a space"},
        {"http://example.com/\n", false, "a newline"},
        {"http://example.com/\x7f", false, "a DEL control character"},
        {"example.com/page", false, "a relative path"},
        {"/usr/bin/id", false, "an absolute file path"},
        {"-option", false, "would read as an option of the opener"},
        {"", false, "empty"},
    };

    std::vector<std::string> opened;
    // Replaces the desktop opener, so no browser starts and the test sees exactly which string
    // would have been passed on, with its case and characters unchanged.
    Application::SetUrlOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    for (const auto& row : cases) {
        SCOPED_TRACE(row.why);
        opened.clear();
        LogCapture log;
        EXPECT_EQ(Application::OpenURL(row.url), row.opened);
        if (row.opened) {
            EXPECT_EQ(opened, std::vector<std::string> {row.url});
            EXPECT_TRUE(log.Entries().empty());
        } else {
            // A refused address must not reach the opener at all; a false result alone would not
            // prove that.
            EXPECT_TRUE(opened.empty());
            EXPECT_EQ(log.Count(LogType::Warning), 1u);
        }
    }
}

TEST_F(ApplicationTest, OpenURLReportsAnOpenerThatDidNotStart)
{
    Application::SetUrlOpener([](const std::string&) { return false; });
    EXPECT_FALSE(Application::OpenURL("https://example.com"));
}

TEST_F(ApplicationTest, DesktopOpenerGetsTheAddressAsItsOnlyArgument)
{
    support::TempDirectory dir;
    auto output = dir.path() / "arguments";
    // A stand-in opener that records its arguments; it finishes writing before the file appears.
    auto opener = dir.path() / "xdg-open";
    // The script prints the argument count, then the arguments one per line, into a .part file.
    // The rename makes the finished file appear in one step, so the loop below cannot read half of
    // it.
    test::WriteRaw(opener, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + output.string() + ".part'\nmv '"
            + output.string() + ".part' '" + output.string() + "'\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    ScopedEnvironment path("PATH", (dir.path().string() + ":/usr/bin:/bin").c_str());

    // A shell would split this at the semicolon and expand ${IFS}, $(id) and the backquotes. The
    // expected output is a count of 1 and the same text, so none of that took place.
    const std::string url = "https://example.com/a;touch${IFS}x?q=$(id)&r=`id`|cat";
    ASSERT_TRUE(Application::OpenURL(url));

    // OpenURL does not wait for the opener to finish, so the file is polled for up to 500 x 10 ms,
    // 5 seconds.
    for (int i = 0; i < 500 && !std::filesystem::exists(output); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(test::ReadRaw(output), "1\n" + url + "\n");
}

TEST_F(ApplicationTest, MissingDesktopOpenerIsAnError)
{
    support::TempDirectory empty;
    // With nothing to launch, the failure is logged as an error, whereas an address refused
    // beforehand is a warning.
    ScopedEnvironment path("PATH", empty.path().c_str());
    LogCapture log;
    EXPECT_FALSE(Application::OpenURL("https://example.com"));
    EXPECT_EQ(log.Count(LogType::Error), 1u);
}

TEST_F(ApplicationTest, QuitRunsTheHandlersOnceInOrder)
{
    std::vector<std::string> calls;
    auto first = Application::AddQuittingHandler([&calls] { calls.push_back("first"); });
    auto removed = Application::AddQuittingHandler([&calls] { calls.push_back("removed"); });
    auto last = Application::AddQuittingHandler([&calls] { calls.push_back("last"); });
    Application::RemoveQuittingHandler(removed);

    EXPECT_FALSE(Application::quitRequested());
    Application::Quit();
    // The second request finds one pending and runs nothing. Resetting the request allows another
    // round: two handlers run twice make the 4 calls below.
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(calls, (std::vector<std::string> {"first", "last"}));

    Application::ResetQuitRequest();
    EXPECT_FALSE(Application::quitRequested());
    Application::Quit();
    EXPECT_EQ(calls.size(), 4u);

    Application::RemoveQuittingHandler(first);
    Application::RemoveQuittingHandler(last);
}

TEST_F(ApplicationTest, AThrowingQuittingHandlerIsLoggedAndTheRestStillRun)
{
    bool laterRan = false;
    auto throwing = Application::AddQuittingHandler([] { throw std::runtime_error("disk gone"); });
    auto later = Application::AddQuittingHandler([&laterRan] { laterRan = true; });
    LogCapture log;

    Application::Quit();

    EXPECT_TRUE(laterRan);
    EXPECT_TRUE(log.Contains(LogType::Error, "disk gone"));
    Application::RemoveQuittingHandler(throwing);
    Application::RemoveQuittingHandler(later);
}

// From strongest to weakest: a path set in code, CLIENT_PERSISTENT_DATA_PATH, XDG_DATA_HOME, then
// .local/share under HOME. Company and product are appended to the last two; the first two are
// used as they are.
TEST_F(ApplicationTest, PersistentDataPathPrecedence)
{
    // Unset first, because this variable outranks the two below and a value from the surrounding
    // shell would hide them.
    ScopedEnvironment variable("CLIENT_PERSISTENT_DATA_PATH", nullptr);
    ScopedEnvironment xdg("XDG_DATA_HOME", "/xdg/data");
    ScopedEnvironment home("HOME", "/home/player");

    EXPECT_EQ(Application::persistentDataPath(), "/xdg/data/GameStudio/GameClient");
    Application::SetIdentity("Maker", "Quest");
    EXPECT_EQ(Application::persistentDataPath(), "/xdg/data/Maker/Quest");
    {
        // XDG says a relative XDG_DATA_HOME is to be ignored.
        ScopedEnvironment relative("XDG_DATA_HOME", "relative/data");
        EXPECT_EQ(Application::persistentDataPath(), "/home/player/.local/share/Maker/Quest");
    }
    {
        ScopedEnvironment unset("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(Application::persistentDataPath(), "/home/player/.local/share/Maker/Quest");
    }
    ScopedEnvironment scripted("CLIENT_PERSISTENT_DATA_PATH", "/scripted/run");
    EXPECT_EQ(Application::persistentDataPath(), "/scripted/run");
    Application::SetPersistentDataPath("/set/in/code");
    EXPECT_EQ(Application::persistentDataPath(), "/set/in/code");
    // An empty path takes the override away rather than setting one, so the variable applies
    // again.
    Application::SetPersistentDataPath({});
    EXPECT_EQ(Application::persistentDataPath(), "/scripted/run");
}

TEST_F(ApplicationTest, IdentityThatIsNotADirectoryNameIsRefused)
{
    for (const char* bad : {"", ".", "..", "a/b", "../up", "tab\there"}) {
        SCOPED_TRACE(bad);
        LogCapture log;
        Application::SetIdentity(bad, "Product");
        Application::SetIdentity("Company", bad);
        // Both calls are refused as a whole: a good name beside a bad one is not taken either, so
        // the company stays GameStudio even after "Company".
        EXPECT_EQ(log.Count(LogType::Warning), 2u);
        EXPECT_EQ(Application::companyName(), "GameStudio");
        EXPECT_EQ(Application::productName(), "GameClient");
    }
}

TEST_F(ApplicationTest, DataPathIsBesideTheExecutableUnlessSet)
{
    // On Linux this link names the running test binary, so the expectation holds wherever the
    // build puts it.
    auto executable = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(Application::dataPath(), executable.parent_path() / "Data");
    Application::SetDataPath("/content");
    EXPECT_EQ(Application::dataPath(), "/content");
    Application::SetDataPath({});
    EXPECT_EQ(Application::dataPath(), executable.parent_path() / "Data");
}

TEST_F(ApplicationTest, ResetRestoresTheDefaults)
{
    Application::SetVersion("2.3.4");
    Application::SetIdentity("Maker", "Quest");
    Application::SetPlaying(true);
    Application::SetTargetFrameRate(30);
    EXPECT_EQ(Application::targetFrameRate(), 30);
    Application::Quit();

    Application::ResetForTests();

    EXPECT_EQ(Application::version(), "1.0.0");
    EXPECT_EQ(Application::companyName(), "GameStudio");
    EXPECT_EQ(Application::productName(), "GameClient");
    EXPECT_FALSE(Application::isPlaying());
    EXPECT_EQ(Application::targetFrameRate(), -1);
    EXPECT_FALSE(Application::quitRequested());
    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
}

} // namespace
} // namespace engine
