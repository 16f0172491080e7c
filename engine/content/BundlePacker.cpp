#include "engine/content/BundlePacker.h"

#include "engine/content/BundleWriter.h"
#include "engine/content/Caching.h"
#include "engine/content/detail/ImageCodecs.h"
#include "engine/core/AsciiText.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtil.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

bool IsHidden(const fs::path& path) { return path.filename().string().starts_with('.'); }

bool UnderPrefabsFolder(const fs::path& relative)
{
    const fs::path folders = relative.parent_path();
    return std::any_of(folders.begin(), folders.end(), [](const fs::path& part) { return part == "prefabs"; });
}

BundleEntryKind KindOf(const fs::path& relative)
{
    const std::string extension = AsciiLower(relative.extension().string());
    if (extension == ".txt" || extension == ".json")
        return UnderPrefabsFolder(relative) ? BundleEntryKind::Prefab : BundleEntryKind::Text;
    if (extension == ".png")
        return BundleEntryKind::Texture;
    return BundleEntryKind::Bytes;
}

// The files below a folder, hidden ones and hidden folders left out, ordered by path.
std::optional<std::vector<fs::path>> ListFiles(const fs::path& folder)
{
    std::vector<fs::path> files;
    std::error_code error;
    fs::recursive_directory_iterator it(folder, error);
    for (const fs::recursive_directory_iterator end; !error && it != end; it.increment(error)) {
        if (IsHidden(it->path())) {
            if (it->is_directory(error))
                it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file(error))
            files.push_back(it->path());
    }
    if (error) {
        Debug::LogError("bundle packer: cannot list " + folder.string() + ": " + error.message());
        return std::nullopt;
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool CheckPayload(BundleEntryKind kind, const fs::path& file, const std::vector<std::uint8_t>& bytes)
{
    if (kind == BundleEntryKind::Prefab) {
        const auto description = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
        if (!description.is_object()) {
            Debug::LogError("bundle packer: " + file.string() + " is not a JSON object");
            return false;
        }
    }
    if (kind == BundleEntryKind::Texture && !detail::LooksLikePng(bytes)) {
        Debug::LogError("bundle packer: " + file.string() + " is not a PNG file");
        return false;
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> PackBundle(const fs::path& folder)
{
    const auto files = ListFiles(folder);
    if (!files)
        return std::nullopt;
    BundleWriter writer;
    for (const fs::path& file : *files) {
        const fs::path relative = file.lexically_relative(folder);
        const BundleEntryKind kind = KindOf(relative);
        const auto bytes = ReadBinaryFile(file);
        if (!bytes) {
            Debug::LogError("bundle packer: cannot read " + file.string());
            return std::nullopt;
        }
        if (!CheckPayload(kind, file, *bytes) || !writer.Add(kind, file.stem().string(), *bytes))
            return std::nullopt;
    }
    return writer.Finish();
}

bool WriteBundle(const fs::path& file, const std::vector<std::uint8_t>& bytes)
{
    return WriteFileAtomically(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool IsInside(const fs::path& inner, const fs::path& outer)
{
    std::error_code error;
    const fs::path innerPath = fs::weakly_canonical(inner, error);
    const fs::path outerPath = fs::weakly_canonical(outer, error);
    const auto [outerEnd, innerIt] = std::mismatch(outerPath.begin(), outerPath.end(), innerPath.begin(), innerPath.end());
    return outerEnd == outerPath.end();
}

} // namespace

std::optional<BundlePackResult> BundlePacker::Pack(const fs::path& source, const fs::path& output,
    const BundlePackOptions& options)
{
    std::error_code error;
    if (!fs::is_directory(source, error)) {
        Debug::LogError("bundle packer: " + source.string() + " is not a folder");
        return std::nullopt;
    }
    if (IsInside(output, source)) {
        Debug::LogError("bundle packer: the output folder lies inside the source folder");
        return std::nullopt;
    }
    const auto manifestName = Caching::NormalizeName(options.manifestBundleName);
    if (!manifestName) {
        Debug::LogError("bundle packer: invalid manifest bundle name " + options.manifestBundleName);
        return std::nullopt;
    }

    std::vector<fs::path> folders;
    for (fs::directory_iterator it(source, error), end; !error && it != end; it.increment(error)) {
        if (IsHidden(it->path()))
            continue;
        if (it->is_directory(error))
            folders.push_back(it->path());
        else
            Debug::LogWarning("bundle packer: " + it->path().string() + " is not in a bundle folder; skipped");
    }
    std::sort(folders.begin(), folders.end());

    BundlePackResult result;
    for (const fs::path& folder : folders) {
        const auto name = Caching::NormalizeName(folder.filename().string());
        if (!name || *name == *manifestName) {
            Debug::LogError("bundle packer: " + folder.filename().string() + " cannot name a bundle");
            return std::nullopt;
        }
        if (std::any_of(result.bundles.begin(), result.bundles.end(), [&](const auto& packed) { return packed.first == *name; })) {
            Debug::LogError("bundle packer: two folders make the bundle " + *name);
            return std::nullopt;
        }
        const auto bytes = PackBundle(folder);
        if (!bytes || !WriteBundle(output / *name, *bytes))
            return std::nullopt;
        result.bundles.emplace_back(*name, StoredBundleHash(*bytes));
    }

    BundleWriter manifest;
    if (!manifest.AddManifest(options.manifestAssetName, result.bundles))
        return std::nullopt;
    const auto manifestBytes = manifest.Finish();
    if (!WriteBundle(output / *manifestName, manifestBytes))
        return std::nullopt;
    result.manifestHash = StoredBundleHash(manifestBytes);
    return result;
}

} // namespace engine
