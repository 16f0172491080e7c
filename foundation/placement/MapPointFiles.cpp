/*
 * Turns a folder and a file name into a path under the data path, and writes text to such a path.
 * The names are checked in PathOf before any path is built, so callers go through it first and
 * pass its result to Write.
 */
#include "foundation/placement/MapPointFiles.h"

#include "foundation/placement/TextConstantsPlacement.h"

#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/io/FileUtil.h"

#include <algorithm>
#include <string>

namespace foundation {

namespace {

bool IsPlainName(std::string_view name)
{
    // The dot names contain no separator, so the character test below would accept them although
    // they mean a directory.
    if (name.empty() || name == "." || name == "..")
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would count as a control
        // character without the cast.
        return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
}

} // namespace

std::optional<std::filesystem::path> MapPointFiles::PathOf(std::string_view folder, std::string_view fileName)
{
    if ((!folder.empty() && !IsPlainName(folder)) || !IsPlainName(fileName)) {
        engine::Debug::LogError(std::string(TextConstants::MapPointFileNameRefusedLog) + std::string(folder) + "/"
            + std::string(fileName));
        return std::nullopt;
    }
    std::filesystem::path path = engine::Application::dataPath();
    if (!folder.empty())
        path /= std::filesystem::path(std::string(folder));
    return path / std::filesystem::path(std::string(fileName));
}

bool MapPointFiles::Write(const std::filesystem::path& path, std::string_view text)
{
    if (engine::WriteFileAtomically(path, text))
        return true;
    engine::Debug::LogError(std::string(TextConstants::MapPointWriteFailedLog) + path.string());
    return false;
}

} // namespace foundation
