#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Editor };

// The running program: where its files are, who it is, and the requests that end it or leave it
// (quit, open a web page). Main thread only, except that the paths and the identity may be read from
// any thread.
class Application {
public:
    Application() = delete;

    // Read-only content shipped beside the program: "<directory of the executable>/Data" unless set.
    static std::filesystem::path dataPath();
    // An empty path goes back to the default.
    static void SetDataPath(const std::filesystem::path& path);

    // Where the program keeps what it writes (preferences, caches). In order of precedence: the path
    // set with SetPersistentDataPath, the CLIENT_PERSISTENT_DATA_PATH environment variable (used as
    // is), "$XDG_DATA_HOME/<company>/<product>", "$HOME/.local/share/<company>/<product>". The
    // directory is not created here.
    static std::filesystem::path persistentDataPath();
    // An empty path goes back to the environment and the default.
    static void SetPersistentDataPath(const std::filesystem::path& path);

    // Names that become directory names: a name that is empty, "." or "..", or holds a '/' or a
    // control character is refused with a warning and the identity is left unchanged.
    static void SetIdentity(std::string_view company, std::string_view product);
    static std::string companyName();
    static std::string productName();

    static std::string version();
    static void SetVersion(std::string_view version);

    static RuntimePlatform platform();

    // True while the frame loop runs; the frame loop sets it.
    static bool isPlaying();
    static void SetPlaying(bool playing);

    // Frames per second the frame loop aims for; -1 (the default, and what any value below 1
    // becomes) means no target.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Asks the frame loop to stop. The first call runs the quitting handlers, in the order they were
    // added; later calls do nothing until ResetQuitRequest. A handler may add or remove handlers.
    static void Quit();
    static bool quitRequested();
    static void ResetQuitRequest();
    using QuittingHandlerToken = int;
    static QuittingHandlerToken AddQuittingHandler(std::function<void()> handler);
    static void RemoveQuittingHandler(QuittingHandlerToken token);

    // Opens an absolute http:// or https:// address (scheme in any case, a host, no spaces or
    // control characters) in the desktop's browser; anything else is refused with a warning. The
    // opener is started with the address as its one argument, never through a shell, and is not
    // waited for. Returns true when the opener was started.
    static bool OpenURL(std::string_view url);
    // Replaces the program that opens an accepted address (tests, scripted runs). The opener
    // returns whether it started.
    using UrlOpener = std::function<bool(const std::string&)>;
    static void SetUrlOpener(UrlOpener opener);
    static void ResetUrlOpener();

    // Back to the defaults: paths, identity, version, playing, frame rate, quit request and opener.
    // The quitting handlers stay: other parts of the engine own them.
    static void ResetForTests();
};

} // namespace engine
