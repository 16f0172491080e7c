#include "foundation/content/ContentDownloader.h"

#include "engine/content/AssetBundle.h"
#include "engine/content/AssetBundleManifest.h"
#include "engine/content/BundleDownload.h"
#include "engine/content/Caching.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "foundation/text/ByteSize.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/content/ContentAddresses.h"
#include "foundation/behaviours/DialogCloser.h"
#include "foundation/content/DiskSpaceInfo.h"
#include "foundation/behaviours/DisposeAtEnd.h"
#include "foundation/content/StatusEvents.h"
#include "foundation/content/TextConstantsContent.h"
#include "foundation/logging/TextConstantsLogging.h"

#include <limits>

namespace foundation {

namespace {

using Result = engine::BundleDownload::Result;

std::string Text(std::string_view text)
{
    return std::string(text);
}

// Sizes come from response headers, so the sum is kept from wrapping over.
std::int64_t AddSaturating(std::int64_t total, std::int64_t size)
{
    return size > std::numeric_limits<std::int64_t>::max() - total ? std::numeric_limits<std::int64_t>::max()
                                                                     : total + size;
}

DialogChoice QuitChoice()
{
    return {Text(TextConstants::ContentQuitLabel), [] { engine::Application::Quit(); }};
}

} // namespace


ContentDownloader::~ContentDownloader() = default;

engine::GameObject& ContentDownloader::CreatePrefab()
{
    engine::GameObject& prefab = engine::GameObject::CreatePrefab(Text(TextConstants::ContentDownloaderObjectName));
    prefab.AddComponent<ContentDownloader>();
    return prefab;
}

void ContentDownloader::Construct(IDialogPresenter& dialogs, DiskSpaceInfo& diskSpace, ContentAddresses& addresses)
{
    m_dialogs = &dialogs;
    m_diskSpace = &diskSpace;
    m_addresses = &addresses;
}

void ContentDownloader::Awake()
{
    if (!m_dialogs) {
        engine::Debug::LogError(TextConstants::ContentNotConstructed);
        return;
    }
    RegisterBundles();
    RegisterCoroutine(Text(TextConstants::ContentCoroutineName), [this] { return FetchManifest(); });
}

void ContentDownloader::RegisterBundles()
{
    m_bundles->clear();
    for (BundleKey key : BundleCatalogue::RegistrationOrder())
        m_bundles->emplace_back(key, BundleCatalogue::Make(key, m_addresses->contentBaseUrl));
}

void ContentDownloader::Start()
{
    if (!m_dialogs)
        return;
    engine::Debug::Log(TextConstants::ContentStartLogA);
    engine::Debug::Log(TextConstants::ContentStartLogB);
    StartCoroutine(TextConstants::ContentCoroutineName);
}

const BundleDescriptor* ContentDownloader::Bundle(BundleKey key) const
{
    for (const auto& [bundleKey, bundle] : *m_bundles) {
        if (bundleKey == key)
            return bundle.get();
    }
    return nullptr;
}

std::vector<const BundleDescriptor*> ContentDownloader::Bundles() const
{
    std::vector<const BundleDescriptor*> bundles;
    for (const auto& entry : *m_bundles)
        bundles.push_back(entry.second.get());
    return bundles;
}

int ContentDownloader::IndexOfAsset(BundleKey key, std::string_view name) const
{
    engine::Debug::Log(Text(TextConstants::AssetLookupLog) + Text(BundleCatalogue::KeyName(key))
        + Text(TextConstants::LogTagSeparator) + Text(name));
    const BundleDescriptor* bundle = Bundle(key);
    return bundle ? bundle->IndexOf(name) : -1;
}

void ContentDownloader::LogAssetLookup(std::string_view name)
{
    engine::Debug::Log(Text(TextConstants::AssetLookupPrefix) + Text(name));
}

engine::Routine ContentDownloader::FetchManifest()
{
    engine::Debug::Log(Text(TextConstants::ManifestLogA) + m_addresses->manifestUrl);
    engine::Debug::Log(Text(TextConstants::ManifestLogB) + Text(TextConstants::ManifestAssetName));
    DisposeAtEnd request(engine::BundleDownload::Get(m_addresses->manifestUrl));
    co_await request.get();

    // Only a failed request counts as failed here; any other result is read as far as it goes.
    if (request->result() == Result::ConnectionError || request->result() == Result::ProtocolError) {
        engine::Debug::Log(request->error());
        ShowQuitDialog(TextConstants::ManifestFailedText);
        co_return;
    }
    const std::shared_ptr<engine::AssetBundle> bundle = request->assetBundle();
    if (!bundle) {
        engine::Debug::Log(Text(TextConstants::ManifestNoBundleLog) + request->error());
        ShowQuitDialog(TextConstants::ManifestFailedText);
        co_return;
    }
    std::shared_ptr<const engine::AssetBundleManifest> manifest
        = bundle->LoadAsset<engine::AssetBundleManifest>(TextConstants::ManifestAssetName);
    co_await engine::NextFrame {};
    if (!manifest) {
        engine::Debug::Log(TextConstants::ManifestMissingLog);
        ShowQuitDialog(TextConstants::ManifestMissingText);
        co_return;
    }
    m_manifest = manifest;
    StartCoroutine(PrepareDownload(std::move(manifest)));
}

engine::Routine ContentDownloader::PrepareDownload(std::shared_ptr<const engine::AssetBundleManifest> manifest)
{
    std::int64_t total = 0;
    for (auto& entry : *m_bundles) {
        co_await entry.second->ProbeSize(manifest);
        total = AddSaturating(total, entry.second->downloadSize());
    }
    if (total == 0) {
        StartDownload(std::move(manifest));
        co_return;
    }

    const std::int32_t freeMiB = m_diskSpace->CheckAvailableSpace(engine::Caching::cacheRoot());
    const std::uint64_t neededMiB = ByteSize::ToMiB(static_cast<std::uint64_t>(total));
    // Widened with its sign, then compared unsigned: a negative free space never falls short.
    const auto freeWide = static_cast<std::uint64_t>(static_cast<std::int64_t>(freeMiB));
    if (freeWide < neededMiB) {
        ShowQuitDialog(Text(TextConstants::ShortfallTextA) + std::to_string(neededMiB - freeWide)
            + Text(TextConstants::ShortfallTextB));
        co_return;
    }

    const std::string sizeText = CompositeFormat::Format(TextConstants::DownloadSizeFormat,
        {ByteSize::ToMiBText(static_cast<std::uint64_t>(total))});
    ShowDialog(Text(TextConstants::ConfirmTextA) + std::to_string(freeMiB) + Text(TextConstants::ConfirmTextB)
            + sizeText + Text(TextConstants::ConfirmTextC),
        {DownloadChoice(TextConstants::ContentDownloadLabel), QuitChoice()});
}

engine::Routine ContentDownloader::DownloadAndLoadAll(std::shared_ptr<const engine::AssetBundleManifest> manifest)
{
    // One failed bundle does not stop the others; the player hears of all failures at the end.
    std::vector<const BundleDescriptor*> failed;
    for (auto& entry : *m_bundles) {
        BundleDescriptor& bundle = *entry.second;
        if (bundle.isLoaded())
            continue;
        co_await bundle.DownloadAndLoad(manifest);
        if (!bundle.isLoaded())
            failed.push_back(&bundle);
    }
    if (!failed.empty()) {
        ShowFailedBundles(failed);
        co_return;
    }
    if (!m_allLoaded) {
        m_allLoaded = true;
        StatusEvents::RaiseAllLoaded();
        engine::Debug::Log(TextConstants::AllLoadedLog);
    }
}

void ContentDownloader::StartDownload(std::shared_ptr<const engine::AssetBundleManifest> manifest)
{
    DialogCloser(m_openDialog).Close();
    m_openDialog = nullptr;
    if (m_loading->IsRunning() || m_allLoaded)
        return;
    m_loading = StartCoroutine(DownloadAndLoadAll(std::move(manifest)));
}

DialogChoice ContentDownloader::DownloadChoice(std::string_view label)
{
    return {Text(label), [self = engine::Ref<ContentDownloader>(this), manifest = m_manifest.value] {
                if (self)
                    self->StartDownload(manifest);
            }};
}

void ContentDownloader::ShowDialog(std::string message, std::vector<DialogChoice> choices)
{
    m_openDialog = m_dialogs->Show(message, std::move(choices));
}

void ContentDownloader::ShowQuitDialog(std::string_view message)
{
    ShowDialog(Text(message), {QuitChoice()});
}

void ContentDownloader::ShowFailedBundles(const std::vector<const BundleDescriptor*>& failed)
{
    std::string message(TextConstants::BundlesFailedTextA);
    for (std::size_t i = 0; i < failed.size(); ++i) {
        if (i > 0)
            message += TextConstants::BundlesFailedListSeparator;
        message += failed[i]->bundleName();
    }
    message += TextConstants::BundlesFailedTextB;
    ShowDialog(std::move(message), {DownloadChoice(TextConstants::ContentRetryLabel), QuitChoice()});
}

} // namespace foundation
