#include "app/GameInstaller.h"

#include "app/CoroutineHost.h"
#include "app/ModeFlag.h"
#include "app/TextConstantsApp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/io/Application.h"
#include "engine/render/QualitySettings.h"
#include "foundation/ByteCache.h"
#include "foundation/ByteDownloader.h"
#include "foundation/ClientConfig.h"
#include "foundation/IDialogPresenter.h"
#include "foundation/ILogSink.h"
#include "foundation/LaunchOptions.h"
#include "foundation/RemoteImageLoader.h"
#include "foundation/TextSubstitutionTable.h"
#include "net/BattleRequestGate.h"
#include "net/CommandMenuEvents.h"
#include "net/ErrorNoticePresenter.h"
#include "net/FilteredTrafficLogger.h"
#include "net/INoticePopup.h"
#include "net/IScreenNavigator.h"
#include "net/MessageDispatcher.h"
#include "net/PlayerSession.h"
#include "net/ServerConnection.h"
#include "net/TrafficLogger.h"
#include "ui/ScreenNavigator.h"
#include "ui/ScreenSwitcher.h"

#include <memory>

namespace app {

using engine::Container;

void GameInstaller::InstallBindings(Container& container)
{
    engine::QualitySettings::SetVSyncCount(0);
    engine::Application::SetTargetFrameRate(60);
    BindServices(container);
    BindLaunchOptions(container, ChooseBoard());
    BindScreens(container);
}

void GameInstaller::BindServices(Container& container)
{
    container.Bind<foundation::ILogSink>().To<foundation::SilentLogSink>().AsSingle();
    // Its per-frame tick delivers the received messages on the main thread.
    container.BindInterfacesAndSelfTo<net::ServerConnection>()
        .FromMethod([](Container& c) { return std::make_unique<net::ServerConnection>(c.Resolve<foundation::ILogSink>()); })
        .AsSingle();
    container.Bind<ModeFlag>().AsSingle();
    container.Bind<foundation::TextSubstitutionTable>().AsSingle();
    container.Bind<net::MessageDispatcher>()
        .FromMethod([](Container& c) {
            return std::make_unique<net::MessageDispatcher>(c.Resolve<net::ServerConnection>(),
                c.Resolve<foundation::TextSubstitutionTable>(), c.Resolve<net::ErrorNoticePresenter>(),
                c.TryResolve<net::BattleRequestGate>());
        })
        .AsSingle();
    container.Bind<net::ErrorNoticePresenter>()
        .FromMethod([](Container& c) {
            return std::make_unique<net::ErrorNoticePresenter>(c.Resolve<net::INoticePopup>(),
                c.Resolve<foundation::IDialogPresenter>(), c.Resolve<foundation::TextSubstitutionTable>());
        })
        .AsSingle();
    container.Bind<CoroutineHost>().FromNewComponentOnNewGameObject().AsSingle();
    container.Bind<foundation::IByteDownloader>()
        .FromMethod([](Container& c) -> std::unique_ptr<foundation::IByteDownloader> {
            return std::make_unique<foundation::ByteDownloader>(
                engine::Ref<engine::Behaviour>(&c.Resolve<CoroutineHost>()), c.Resolve<foundation::IByteCache>());
        })
        .AsSingle();
    container.Bind<foundation::IRemoteImageLoader>()
        .FromMethod([](Container& c) -> std::unique_ptr<foundation::IRemoteImageLoader> {
            return std::make_unique<foundation::RemoteImageLoader>(engine::Ref<engine::Behaviour>(&c.Resolve<CoroutineHost>()));
        })
        .AsSingle();
    container.Bind<foundation::IByteCache>().To<foundation::ByteCache>().AsSingle();
    container.Bind<net::CommandMenuEvents>().AsSingle();
    container.Bind<net::PlayerSession>().AsSingle();
    container.Bind<net::BattleRequestGate>()
        .FromMethod([](Container& c) {
            return std::make_unique<net::BattleRequestGate>(c.Resolve<net::ServerConnection>(),
                c.Resolve<net::CommandMenuEvents>(), c.Resolve<net::IScreenNavigator>(),
                net::BattleRequestGate::MessagesFromConfig(foundation::ClientConfig::Current()));
        })
        .AsSingle();
    container.BindInterfacesAndSelfTo<net::FilteredTrafficLogger>()
        .FromMethod([](Container& c) { return std::make_unique<net::FilteredTrafficLogger>(c.Resolve<net::ServerConnection>()); })
        .AsSingle();
    container.BindInterfacesAndSelfTo<net::TrafficLogger>()
        .FromMethod([](Container& c) {
            // The gate is looked up when the first battle line is written, not when logging starts.
            return std::make_unique<net::TrafficLogger>(c.Resolve<net::ServerConnection>(),
                [&c]() -> net::BattleRequestGate& { return c.Resolve<net::BattleRequestGate>(); },
                c.Resolve<net::PlayerSession>());
        })
        .AsSingle();
}

bool GameInstaller::ChooseBoard() const
{
    if (!m_fields.useBoardScene)
        return false;
    if (m_fields.boardControllerPrefab)
        return true;
    engine::Debug::LogError(TextConstants::BoardPrefabMissing);
    return false;
}

void GameInstaller::BindLaunchOptions(Container& container, bool boardScene)
{
    foundation::LaunchOptions::Flags flags;
    flags.flag0 = boardScene;
    flags.flag1 = m_fields.launchFlag1;
    flags.flag2 = m_fields.launchFlag2;
    flags.flag3 = m_fields.launchFlag3;
    flags.flag4 = m_fields.launchFlag4;
    container.Bind<foundation::LaunchOptions>()
        .FromMethod([flags](Container&) { return std::make_unique<foundation::LaunchOptions>(flags); })
        .AsSingle();
}

void GameInstaller::BindScreens(Container& container)
{
    container.Bind<ui::ScreenSwitcher>().AsSingle();
    container.Bind<net::IScreenNavigator>()
        .FromMethod([](Container& c) -> std::unique_ptr<net::IScreenNavigator> {
            return std::make_unique<ui::ScreenNavigator>(c.Resolve<ui::ScreenSwitcher>());
        })
        .AsSingle();
}

} // namespace app
