#include "app/SceneReferenceInstaller.h"

#include "engine/di/Container.h"
#include "foundation/IDialogPresenter.h"
#include "net/IDialogService.h"
#include "net/INoticePopup.h"
#include "ui/DialogService.h"
#include "ui/DialogSettings.h"
#include "ui/DialogWindowFactory.h"
#include "ui/NoticePopup.h"

namespace app {

void SceneReferenceInstaller::InstallBindings(engine::Container& container)
{
    container.BindInterfacesAndSelfTo<ui::NoticePopup, net::INoticePopup>()
        .FromComponentInNewPrefab(m_noticePopupPrefab)
        .AsSingle();
    container.BindFactory<ui::DialogService>().FromFactory<ui::DialogWindowFactory>().AsSingle();
    // The foundation and the protocol layer ask for the dialogs through their own interfaces.
    container.Bind<foundation::IDialogPresenter>()
        .FromMethodRef([](engine::Container& c) -> foundation::IDialogPresenter& { return c.Resolve<ui::DialogService>(); })
        .AsSingle();
    container.Bind<net::IDialogService>()
        .FromMethodRef([](engine::Container& c) -> net::IDialogService& { return c.Resolve<ui::DialogService>(); })
        .AsSingle();
}

} // namespace app
