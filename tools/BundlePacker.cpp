// Packs a folder of content sources into asset bundles and their manifest.
//
//   bundle_packer <source folder> <output folder> [--manifest-name NAME] [--manifest-asset NAME]
//
// Exit codes: 0 packed, 1 packing failed (the log says why), 2 bad arguments.

#include "engine/content/BundlePacker.h"

#include <cstdio>
#include <string_view>
#include <vector>

namespace {

constexpr int kPacked = 0;
constexpr int kFailed = 1;
constexpr int kBadArguments = 2;

int Usage()
{
    std::fputs("usage: bundle_packer <source folder> <output folder> [--manifest-name NAME] "
               "[--manifest-asset NAME]\n",
        stderr);
    return kBadArguments;
}

} // namespace

int main(int argc, char** argv)
{
    engine::BundlePackOptions options;
    std::vector<std::string_view> folders;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--manifest-name" || argument == "--manifest-asset") {
            if (i + 1 >= argc)
                return Usage();
            (argument == "--manifest-name" ? options.manifestBundleName : options.manifestAssetName) = argv[++i];
        } else if (argument.starts_with("--")) {
            return Usage();
        } else {
            folders.push_back(argument);
        }
    }
    if (folders.size() != 2)
        return Usage();

    const auto result = engine::BundlePacker::Pack(folders[0], folders[1], options);
    if (!result)
        return kFailed;
    for (const auto& [name, hash] : result->bundles)
        std::printf("%s %s\n", hash.ToString().c_str(), name.c_str());
    std::printf("%s %s (manifest)\n", result->manifestHash.ToString().c_str(), options.manifestBundleName.c_str());
    return kPacked;
}
