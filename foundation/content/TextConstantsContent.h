/*
 * Gathers the names, addresses, log lines and dialog texts of the content download as compile-time
 * constants, whose text stays valid for the whole run. Many messages are split into pieces around
 * a value, so the spaces and punctuation at their ends are part of the sentence. The TextConstants
 * namespace is also opened by TextConstantsImages.h, and a name defined in both would clash
 * wherever both are included.
 */
#pragma once

#include <string_view>

// Texts of the content download: the bundle catalogue, the bundle cache, the downloader and its
// dialogs. The demo content under content/demo and the tests use the same names.
namespace TextConstants {

// Addresses used when the configuration record names none.
inline constexpr std::string_view ContentBaseUrl = "http://127.0.0.1:8080/content/";
// A full address of its own, not derived from ContentBaseUrl: a change of host or folder has to be
// made in both.
inline constexpr std::string_view ManifestUrl = "http://127.0.0.1:8080/content/manifest";
// The entry of the manifest bundle that lists every bundle with its hash.
inline constexpr std::string_view ManifestAssetName = "AssetBundleManifest";

// Bundle names and list paths: "<kind><separator>[<platform folder>]<name>". Names and URLs are
// lower-cased; the list paths under the resources folder keep their case.
inline constexpr std::string_view KindSeparator = "_";
// Carries its own trailing underscore, since the name follows it directly: Prefab, _, desktop_ and
// CellObjects give Prefab_desktop_CellObjects, which is prefab_desktop_cellobjects once
// lower-cased.
inline constexpr std::string_view BundlePlatformFolder = "desktop_";
// Ends in a slash, so that a name can follow it directly.
inline constexpr std::string_view AssetNamesFolder = "AssetNames/";
// A char, not a view: it does not convert to std::string_view, and a std::string takes it through
// push_back or +=.
inline constexpr char AssetNameSeparator = ':';
inline constexpr std::string_view BundleKindPrefab = "Prefab";
inline constexpr std::string_view BundleKindTexture = "Texture";
inline constexpr std::string_view BundleKindText = "Text";
inline constexpr std::string_view BundleKindUnknown = "Unknown";

// The fifteen bundles, by their table key.
inline constexpr std::string_view BundleName1 = "CellObjects";
inline constexpr std::string_view BundleName2 = "Characters";
inline constexpr std::string_view BundleName3 = "Structures";
inline constexpr std::string_view BundleName4 = "Interface";
inline constexpr std::string_view BundleName5 = "Effects";
inline constexpr std::string_view BundleName6 = "Props";
inline constexpr std::string_view BundleName7 = "Creatures";
inline constexpr std::string_view BundleName8 = "Vegetation";
inline constexpr std::string_view BundleName9 = "Images";
inline constexpr std::string_view BundleName10 = "MapData";
inline constexpr std::string_view BundleName11 = "Spawnables";
inline constexpr std::string_view BundleName12 = "BoardCells";
inline constexpr std::string_view BundleName13 = "BoardUnits";
inline constexpr std::string_view BundleName14 = "BoardItems";
inline constexpr std::string_view BundleName15 = "Environment";
inline constexpr std::string_view BundleKeyUnknown = "UnknownKey";

// Asset name lists.
inline constexpr std::string_view AssetNamesLog = "Asset names: ";
// Follows a value, hence the leading space.
inline constexpr std::string_view AssetNamesMissing = " is missing";
inline constexpr std::string_view AssetNamesTextLog = "Asset names text: ";

// Bundle cache.
inline constexpr std::string_view BundleCachePrefix = "content-";
inline constexpr std::string_view BundleSizeHeader = "Content-Length";
inline constexpr std::string_view BundleCachedStatus = "Loading from the cache: ";
inline constexpr std::string_view BundleFetchingStatus = "Downloading: ";
inline constexpr std::string_view BundleRequestFailed = "Content request failed: ";
inline constexpr std::string_view BundleSizeUnreadable = "Content size header is not a byte count: ";
inline constexpr std::string_view BundleFetchLog = "Content fetched: ";
// Stands between two values, after BundleFetchLog: with 2048 as the first, the line opens "Content
// fetched: 2048 bytes: ".
inline constexpr std::string_view BundleFetchLogBytes = " bytes: ";
inline constexpr std::string_view BundleLoadedLog = " loaded, assets: ";

// Content downloader: log lines.
inline constexpr std::string_view ContentDownloaderObjectName = "ContentDownloader";
inline constexpr std::string_view ContentStartLogA = "Content downloader started";
inline constexpr std::string_view ContentStartLogB = "Fetching the content manifest";
inline constexpr std::string_view ContentCoroutineName = "FetchManifest";
inline constexpr std::string_view ContentNotConstructed = "The content downloader was not given its dialogs, disk space and addresses";
inline constexpr std::string_view ManifestLogA = "Manifest request: ";
inline constexpr std::string_view ManifestLogB = "Manifest asset: ";
inline constexpr std::string_view ManifestMissingLog = "The manifest bundle holds no manifest";
inline constexpr std::string_view ManifestNoBundleLog = "The manifest request gave no bundle: ";
inline constexpr std::string_view AllLoadedLog = "All content loaded";
inline constexpr std::string_view AssetLookupLog = "Asset index lookup: ";
inline constexpr std::string_view AssetLookupPrefix = "Asset lookup: ";

// Content downloader: what the player reads.
inline constexpr std::string_view ManifestFailedText = "The content list could not be downloaded. Please check your connection and start the game again.";
inline constexpr std::string_view ManifestMissingText = "The content list is damaged. Please start the game again later.";
inline constexpr std::string_view ShortfallTextA = "There is not enough free disk space to download the game's content. Please free ";
// Supplies the unit, so the amount before it is a bare number: 120 gives "Please free 120 MB and
// start the game again."
inline constexpr std::string_view ShortfallTextB = " MB and start the game again.";
// Brings its own unit: with 350 in place of {0} the text is "350 MB".
inline constexpr std::string_view DownloadSizeFormat = "{0} MB";
inline constexpr std::string_view ConfirmTextA = "Free disk space: ";
inline constexpr std::string_view ConfirmTextB = " MB. The game needs to download ";
// Has no unit, so the size placed before it needs one, as DownloadSizeFormat gives. With 900 free
// and 350 to fetch the pieces read "Free disk space: 900 MB. The game needs to download 350 MB of
// content. Download now?"
inline constexpr std::string_view ConfirmTextC = " of content. Download now?";
inline constexpr std::string_view BundlesFailedTextA = "This content could not be loaded: ";
// Belongs between names only, as in "Effects, Props"; BundlesFailedTextB then closes the sentence
// with its leading full stop.
inline constexpr std::string_view BundlesFailedListSeparator = ", ";
inline constexpr std::string_view BundlesFailedTextB = ". Try again, or quit and start the game later.";
inline constexpr std::string_view ContentDownloadLabel = "Download";
inline constexpr std::string_view ContentRetryLabel = "Try again";
inline constexpr std::string_view ContentQuitLabel = "Quit";

} // namespace TextConstants
