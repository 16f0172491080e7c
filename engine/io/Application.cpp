/*
 * Keeps the process-wide application settings in one mutex-guarded object, and finds data
 * directories, runs quitting handlers and opens web addresses with their help. Getters return
 * copies made under the lock, and an override, where one is set, wins over the computed path. Work
 * that may log or run a caller's function is done with the lock released, because the mutex is not
 * recursive and such code may call back into Application.
 */
#include "engine/io/Application.h"

#include "engine/core/AsciiText.h"
#include "engine/core/Log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <mutex>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kDefaultCompany = "GameStudio";
constexpr const char* kDefaultProduct = "GameClient";
constexpr const char* kDefaultVersion = "1.0.0";
constexpr const char* kPersistentPathVariable = "CLIENT_PERSISTENT_DATA_PATH";
constexpr const char* kDesktopOpener = "xdg-open";

struct ApplicationState {
    std::mutex mutex;
    fs::path dataPathOverride;
    fs::path persistentPathOverride;
    std::string company = kDefaultCompany;
    std::string product = kDefaultProduct;
    std::string version = kDefaultVersion;
    bool playing = false;
    int targetFrameRate = -1;
    bool quitRequested = false;
    std::vector<std::pair<Application::QuittingHandlerToken, std::function<void()>>> quittingHandlers;
    Application::QuittingHandlerToken nextToken = 1;
    Application::UrlOpener urlOpener;
};

// Built on first use, which the language makes thread-safe, so it also works from the initialisers
// of other static objects.
ApplicationState& State()
{
    static ApplicationState state;
    return state;
}

// Returns by value: a reference would be read after the lock is gone. Neither this nor Write may
// be called with the mutex already held.
template <typename T>
T Read(T ApplicationState::*member)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.*member;
}

template <typename T, typename Value>
void Write(T ApplicationState::*member, Value&& value)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.*member = std::forward<Value>(value);
}

bool IsControlOrSpace(unsigned char c) { return c <= 0x20 || c == 0x7f; }

// Company and product each become one path component, so a slash, which would add a level, and the
// special names "." and ".." are refused. Spaces are allowed.
bool IsValidDirectoryName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    for (unsigned char c : name)
        if (c == '/' || c < 0x20 || c == 0x7f)
            return false;
    return true;
}

// The address as it may appear in one log line.
std::string Printable(std::string_view text)
{
    std::string result(text);
    // The cast matters where char is signed: bytes of UTF-8 text would be negative there and turn
    // into question marks.
    for (char& c : result)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    return result;
}

// Why the address may not be opened, or an empty string when it may.
std::string_view RefusalReason(std::string_view url)
{
    // Spaces and control characters are looked for first, so the parsing below works on text
    // without them. Bytes from 0x80 up pass.
    for (unsigned char c : url)
        if (IsControlOrSpace(c))
            return "it contains a space or a control character";
    size_t colon = url.find(':');
    if (colon == std::string_view::npos)
        return "it is not an absolute address";
    std::string_view scheme = url.substr(0, colon);
    if (!AsciiEqualsIgnoringCase(scheme, "http") && !AsciiEqualsIgnoringCase(scheme, "https"))
        return "only http and https addresses are opened";
    std::string_view rest = url.substr(colon + 1);
    if (!rest.starts_with("//"))
        return "it has no host";
    // Cuts out the part between "//" and the path, query or fragment. When none of these follows,
    // the count is huge and substr stops at the end of the text.
    std::string_view authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
    // Skips user information: "user@host:80" becomes "host:80", and the colon cut below leaves
    // "host".
    if (size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    std::string_view host = authority;
    // An IPv6 host contains colons itself, so it is taken from between its brackets: "[::1]:80"
    // gives "::1". A missing closing bracket counts as no host.
    if (host.starts_with('[')) {
        size_t close = host.find(']');
        host = close == std::string_view::npos ? std::string_view {} : host.substr(1, close - 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    if (host.empty())
        return "it has no host";
    return {};
}

// Who the user is when $HOME is not set (a service, a stripped environment).
fs::path HomeDirectory()
{
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return home;
    std::vector<char> buffer(16 * 1024);
    passwd entry {};
    passwd* result = nullptr;
    // getpwuid_r also returns 0 when the user has no entry, and only the null result tells that
    // apart. The directory string lies in `buffer`, so it is copied into the returned path before
    // the buffer goes.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result && result->pw_dir
        && *result->pw_dir == '/')
        return result->pw_dir;
    std::error_code ec;
    fs::path temporary = fs::temp_directory_path(ec);
    return ec ? fs::path("/tmp") : temporary;
}

fs::path ExecutableDirectory()
{
    std::error_code ec;
    // On Linux this link names the file of the running process, so the result does not depend on
    // the working directory; that is only the fallback.
    fs::path executable = fs::read_symlink("/proc/self/exe", ec);
    if (ec) {
        Debug::LogWarning("Cannot find the running executable: " + ec.message());
        return fs::current_path(ec);
    }
    return executable.parent_path();
}

// Starts the opener and leaves a thread behind to reap it, so that neither the caller waits for
// the browser nor a zombie stays.
bool StartDesktopOpener(const std::string& url)
{
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    // The opener reads nothing from us, and must not inherit a blocked signal mask.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    // Without this flag the mask set above would be ignored.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);

    // argv needs writable strings, hence the copies. No shell is involved: the address arrives as
    // a single argument, whatever characters it has.
    std::string program = kDesktopOpener;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // The error number is the return value; errno is not the place to look.
    int error = ::posix_spawnp(&pid, program.c_str(), &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        Debug::LogError(std::string("Cannot start ") + kDesktopOpener + ": " + std::strerror(error));
        return false;
    }
    try {
        // The pid is captured by value because this function returns while the thread still waits.
        // A signal can interrupt waitpid, so EINTR tries again.
        std::thread([pid] {
            while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::exception& exception) {
        // The opener runs anyway; it stays a zombie until the program ends.
        Debug::LogWarning(std::string("Cannot wait for ") + kDesktopOpener + ": " + exception.what());
    }
    // True means that the opener was started, not that a page was shown.
    return true;
}

} // namespace

fs::path Application::dataPath()
{
    auto& state = State();
    {
        std::lock_guard lock(state.mutex);
        if (!state.dataPathOverride.empty())
            return state.dataPathOverride;
    }
    // Found outside the lock because finding it may log.
    return ExecutableDirectory() / "Data";
}

// An empty path removes the override, and dataPath computes its answer again.
void Application::SetDataPath(const fs::path& path) { Write(&ApplicationState::dataPathOverride, path); }

fs::path Application::persistentDataPath()
{
    auto& state = State();
    // Held through the whole lookup so that company and product are read as a pair. HomeDirectory
    // runs under it too, and so must not call anything here that locks.
    std::lock_guard lock(state.mutex);
    if (!state.persistentPathOverride.empty())
        return state.persistentPathOverride;
    // Used as the complete directory, with no company or product appended. A relative value is
    // resolved against the working directory.
    if (const char* path = std::getenv(kPersistentPathVariable); path && *path) {
        std::error_code ec;
        fs::path absolute = fs::absolute(path, ec);
        return ec ? fs::path(path) : absolute;
    }
    fs::path base;
    // XDG asks to ignore a relative XDG_DATA_HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        base = xdg;
    else
        base = HomeDirectory() / ".local" / "share";
    return base / state.company / state.product;
}

void Application::SetPersistentDataPath(const fs::path& path)
{
    Write(&ApplicationState::persistentPathOverride, path);
}

void Application::SetIdentity(std::string_view company, std::string_view product)
{
    // Both names are checked before either is stored, so a refusal leaves the old identity whole.
    if (!IsValidDirectoryName(company) || !IsValidDirectoryName(product)) {
        Debug::LogWarning("Refused the application identity \"" + Printable(company) + "\" / \"" + Printable(product)
            + "\": the names become directory names");
        return;
    }
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.company = company;
    state.product = product;
}

std::string Application::companyName() { return Read(&ApplicationState::company); }

std::string Application::productName() { return Read(&ApplicationState::product); }

std::string Application::version() { return Read(&ApplicationState::version); }

void Application::SetVersion(std::string_view version) { Write(&ApplicationState::version, std::string(version)); }

// Fixed when the program is built; a target that is neither Windows nor Apple counts as Linux.
RuntimePlatform Application::platform()
{
#if defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#elif defined(__APPLE__)
    return RuntimePlatform::OSXPlayer;
#else
    return RuntimePlatform::LinuxPlayer;
#endif
}

bool Application::isPlaying() { return Read(&ApplicationState::playing); }

void Application::SetPlaying(bool playing) { Write(&ApplicationState::playing, playing); }

int Application::targetFrameRate() { return Read(&ApplicationState::targetFrameRate); }

void Application::SetTargetFrameRate(int framesPerSecond)
{
    // -1 is the one stored form of "no target": 0 and -5 both become -1, while 60 stays 60.
    Write(&ApplicationState::targetFrameRate, framesPerSecond < 1 ? -1 : framesPerSecond);
}

void Application::Quit()
{
    auto& state = State();
    std::vector<std::function<void()>> handlers;
    {
        std::lock_guard lock(state.mutex);
        // Handlers run once per request. The flag is set before they start, so a handler that
        // calls Quit itself returns here instead of recursing; ResetQuitRequest allows another
        // round.
        if (state.quitRequested)
            return;
        state.quitRequested = true;
        // The copies fix the set for this round: a handler removed by an earlier one still runs,
        // and one added meanwhile does not.
        for (const auto& [token, handler] : state.quittingHandlers)
            handlers.push_back(handler);
    }
    // Run outside the lock: a handler may save files, log, or touch the handler list.
    for (auto& handler : handlers) {
        // One failing handler must not keep the rest from running.
        try {
            handler();
        } catch (const std::exception& exception) {
            Debug::LogError(std::string("A quitting handler failed: ") + exception.what());
        } catch (...) {
            Debug::LogError("A quitting handler failed");
        }
    }
}

bool Application::quitRequested() { return Read(&ApplicationState::quitRequested); }

void Application::ResetQuitRequest() { Write(&ApplicationState::quitRequested, false); }

Application::QuittingHandlerToken Application::AddQuittingHandler(std::function<void()> handler)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Tokens count up from 1 and are not reused after a removal, so an old token cannot remove a
    // newer handler.
    QuittingHandlerToken token = state.nextToken++;
    state.quittingHandlers.emplace_back(token, std::move(handler));
    return token;
}

void Application::RemoveQuittingHandler(QuittingHandlerToken token)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // An unknown token matches nothing and is ignored.
    std::erase_if(state.quittingHandlers, [token](const auto& entry) { return entry.first == token; });
}

bool Application::OpenURL(std::string_view url)
{
    // Checked before the opener is chosen, so a custom opener sees only addresses that passed.
    if (std::string_view reason = RefusalReason(url); !reason.empty()) {
        Debug::LogWarning("Refused to open \"" + Printable(url) + "\": " + std::string(reason));
        return false;
    }
    // Works on a copy, so the opener runs without the lock and may itself call SetUrlOpener.
    UrlOpener opener = Read(&ApplicationState::urlOpener);
    std::string address(url);
    return opener ? opener(address) : StartDesktopOpener(address);
}

void Application::SetUrlOpener(UrlOpener opener) { Write(&ApplicationState::urlOpener, std::move(opener)); }

// An empty function tests false in OpenURL, which then goes back to the desktop opener.
void Application::ResetUrlOpener() { SetUrlOpener(nullptr); }

void Application::ResetForTests()
{
    auto& state = State();
    // Assigns the fields directly under one lock; the setters would try to take the same mutex
    // again.
    std::lock_guard lock(state.mutex);
    state.dataPathOverride.clear();
    state.persistentPathOverride.clear();
    state.company = kDefaultCompany;
    state.product = kDefaultProduct;
    state.version = kDefaultVersion;
    state.playing = false;
    state.targetFrameRate = -1;
    state.quitRequested = false;
    state.urlOpener = nullptr;
}

} // namespace engine
