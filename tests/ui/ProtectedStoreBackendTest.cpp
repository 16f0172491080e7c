/*
 * Checks where the protected store keeps its secrets: in an owner-only file when there is no
 * session bus, in the desktop keyring when there is one. The file case runs directly, with the bus
 * variable removed for the test. The keyring case starts this same program again inside a private
 * bus session, where an environment variable makes it register one additional child test. The
 * outer test then judges the child by its exit status and printed output. The store's state is
 * reset whenever the environment it depends on changes.
 */
#include "ui/model/ProtectedStore.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtil.h"
#include "tests/support/ScopedPersistentData.h"
#include "tests/support/TempDirectory.h"
#include "ui/TextConstantsPanels.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;
using ui::ProtectedStore;
using ui::ProtectedStoreBackend;

// Read when the program starts and set on the command line of the child. Only its presence counts,
// not its value.
constexpr const char* kChildVariable = "PROTECTED_STORE_KEYRING_CHILD";

// Sets an environment variable for one test (or removes it, for nullopt), and puts it back.
class ScopedVariable {
public:
    // The name is kept as a pointer, so it must outlive the object, as a string literal does. The
    // old value is copied before the change because setenv may invalidate what getenv returned.
    // The reset comes last, so the store chooses its backend under the new value.
    ScopedVariable(const char* name, std::optional<std::string> value)
        : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
        ProtectedStore::ResetForTests();
    }
    // An unset variable and an empty one are different states: m_old without a value means unset,
    // and then the variable is removed again. The second reset keeps a backend chosen under the
    // changed value from reaching later tests.
    ~ScopedVariable()
    {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
        ProtectedStore::ResetForTests();
    }
    // A copy would restore the variable a second time, possibly after someone else had changed it.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

// Looks through info, warning and error messages and stops at the first line holding the text. It
// sees only what was logged since the capture was created, so the capture must come before the
// calls to be checked.
bool AnyLineContains(const engine::LogCapture& log, const std::string& text)
{
    for (auto type : {engine::LogType::Info, engine::LogType::Warning, engine::LogType::Error}) {
        for (const std::string& line : log.Messages(type)) {
            if (line.find(text) != std::string::npos)
                return true;
        }
    }
    return false;
}

TEST(ProtectedStoreBackend, WithoutASessionBusTheOwnerOnlyFileKeepsTheSecrets)
{
    // Declared first and so destroyed last: the bus variable comes back and the store is reset
    // after the scoped data has gone.
    const ScopedVariable noBus("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
    support::ScopedPersistentData data;
    engine::LogCapture log;

    ASSERT_TRUE(ProtectedStore::Set("k", "file-secret"));

    EXPECT_EQ(ProtectedStore::Backend(), ProtectedStoreBackend::OwnerOnlyFile);
    EXPECT_EQ(ProtectedStore::Get("k"), "file-secret");
    EXPECT_TRUE(fs::is_regular_file(ProtectedStore::FilePath()));
    EXPECT_TRUE(log.Contains(engine::LogType::Info, TextConstants::ProtectedStoreUsesFileLog));
    EXPECT_FALSE(AnyLineContains(log, "file-secret")) << "no value is ever logged";
}

// The keyring half of the keyring test below, run inside the session that test makes. It is
// registered only there, so that other runs do not list it as skipped.
class KeyringChild : public ::testing::Test {
public:
    // Overrides TestBody by hand because the TEST macro would register the test in every run.
    void TestBody() override;
};

// The variable exists for its initializer, which runs before main and so before the tests are
// started, as RegisterTest requires. Without the environment variable the && stops at the null
// pointer and nothing is registered. GoogleTest takes ownership of the object the lambda creates.
[[maybe_unused]] const bool kKeyringChildRegistered = std::getenv(kChildVariable)
    && ::testing::RegisterTest("ProtectedStoreKeyringChild", "SecretsGoToTheKeyringAndNotToTheFile", nullptr,
        nullptr, __FILE__, __LINE__, []() -> ::testing::Test* { return new KeyringChild; });

void KeyringChild::TestBody()
{
    support::ScopedPersistentData data;
    ProtectedStore::ResetForTests();
    engine::LogCapture log;

    ASSERT_TRUE(ProtectedStore::Set("k", "keyring-secret"));
    ASSERT_TRUE(ProtectedStore::Set("k", "keyring-secret-2")) << "a second store replaces the item";

    EXPECT_EQ(ProtectedStore::Backend(), ProtectedStoreBackend::SecretService);
    EXPECT_EQ(ProtectedStore::Get("k"), "keyring-secret-2");
    EXPECT_EQ(ProtectedStore::Get("other"), std::nullopt);
    EXPECT_FALSE(fs::exists(ProtectedStore::FilePath())) << "nothing goes to the file";
    EXPECT_TRUE(ProtectedStore::Delete("k"));
    EXPECT_EQ(ProtectedStore::Get("k"), std::nullopt);
    EXPECT_TRUE(ProtectedStore::Delete("k")) << "deleting what is not there is no failure";
    EXPECT_TRUE(log.Contains(engine::LogType::Info, TextConstants::ProtectedStoreUsesKeyringLog));
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
    // This text is the beginning of both stored values, so one search covers them both.
    EXPECT_FALSE(AnyLineContains(log, "keyring-secret")) << "no value is ever logged";
}

// Asks the shell and relies on its exit status being 0 when the program is found. The name is put
// into the command unquoted, so it has to be a plain program name.
bool OnPath(const char* program)
{
    return std::system((std::string("command -v ") + program + " > /dev/null 2>&1").c_str()) == 0;
}

// A session bus of its own (dbus-run-session) with a keyring daemon unlocked for the test, in a
// home folder of its own; the test program runs its child test inside it. Both end with the session.
TEST(ProtectedStoreBackend, WithASessionKeyringTheSecretServiceKeepsTheSecrets)
{
    if (!OnPath("dbus-run-session") || !OnPath("dbus-send") || !OnPath("gnome-keyring-daemon"))
        GTEST_SKIP() << "dbus-run-session, dbus-send and gnome-keyring-daemon are needed (scripts/install-deps.sh installs them)";
    support::TempDirectory home;
    const fs::path script = home.path() / "session.sh";
    const fs::path output = home.path() / "child.txt";
    // The temporary stream closes at the end of this statement, so the script is complete before a
    // shell reads it. The script waits until the daemon owns its bus name and also offers the
    // login collection. It gives up with status 90 if the daemon dies or after 400 pauses of 0.05
    // s, about 20 s plus the time of the queries. The test's status is saved first, since kill and
    // wait would overwrite it.
    std::ofstream(script) << R"(set -u
printf 'test-keyring-password' | gnome-keyring-daemon --foreground --unlock --components=secrets > "$HOME/keyring.log" 2>&1 &
daemon=$!
# Ready once the daemon owns the service's name (asked of the bus, so that nothing starts a
# second daemon) and serves the unlocked login collection.
tries=0
until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2> /dev/null | grep -q true \
    && dbus-send --session --print-reply --dest=org.freedesktop.secrets /org/freedesktop/secrets \
        org.freedesktop.DBus.Properties.Get string:org.freedesktop.Secret.Service string:Collections 2> /dev/null \
        | grep -q collection/login; do
    tries=$((tries + 1))
    if [ "$tries" -gt 400 ] || ! kill -0 "$daemon" 2> /dev/null; then
        echo "the keyring daemon did not come up:"
        cat "$HOME/keyring.log"
        kill "$daemon" 2> /dev/null
        exit 90
    fi
    sleep 0.05
done
"$TEST_PROGRAM" --gtest_filter=ProtectedStoreKeyringChild.*
status=$?
kill "$daemon"
wait "$daemon"
exit $status
)";
    // Resolved in this process, because inside the child shell /proc/self/exe would name another
    // program.
    const fs::path program = fs::read_symlink("/proc/self/exe");
    // glib keeps its type system and the bus connection for the life of the process; the child
    // leaves them to the end of the session instead of failing the leak check on them.
    const std::string command = "env -u DBUS_SESSION_BUS_ADDRESS -u DISPLAY HOME='" + home.path().string()
        + "' XDG_DATA_HOME='" + (home.path() / "data").string() + "' XDG_RUNTIME_DIR='" + home.path().string()
        + "' TEST_PROGRAM='" + program.string() + "' " + kChildVariable
        + "=1 ASAN_OPTIONS=detect_leaks=0 timeout 120 dbus-run-session -- sh '" + script.string() + "' > '"
        + output.string() + "' 2>&1";
    // system returns a wait status, not an exit code, so WIFEXITED has to hold before WEXITSTATUS
    // means anything. The script's status comes through dbus-run-session and timeout: a daemon
    // that did not start arrives as 90, an expired limit of 120 s as 124.
    const int status = std::system(command.c_str());
    // An unreadable output file becomes an empty text, which then fails the search for the passed
    // line.
    const std::string printed = engine::ReadTextFile(output).value_or("");
    ASSERT_TRUE(WIFEXITED(status)) << printed;
    EXPECT_EQ(WEXITSTATUS(status), 0) << printed;
    // Exit status 0 is not enough: a run whose filter matches no test also ends with 0, and so
    // does one whose test was skipped. This line and the next rule out both.
    EXPECT_NE(printed.find("[  PASSED  ] 1 test"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("SKIPPED"), std::string::npos) << printed;
}

} // namespace
