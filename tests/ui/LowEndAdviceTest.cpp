/*
 * Checks that a weak machine gets one advice dialog when a world screen first appears, and no
 * second one later, even across a restart. The fixture fakes the hardware figures, then
 * StartClient() wires a GraphicsQualitySetting to a recording presenter and to a relay over the
 * screen switcher. A test shows screens through the switcher and runs a frame; advice raised by
 * the setting goes through the presenter to the real dialog service, and OpenDialogs() reads the
 * recorded windows back.
 */
#include "ui/screens/ScreenChangeRelay.h"

#include "engine/core/GameObject.h"
#include "engine/di/Binder.h"
#include "engine/di/Container.h"
#include "engine/di/FactoryBinder.h"
#include "engine/render/SystemInfo.h"
#include "engine/ui/Text.h"
#include "foundation/settings/GraphicsQualitySetting.h"
#include "foundation/settings/TextConstantsQuality.h"
#include "ui/widgets/DialogButtonView.h"
#include "ui/dialogs/DialogService.h"
#include "ui/dialogs/DialogSettings.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/dialogs/DialogWindowFactory.h"
#include "ui/ports/IScreen.h"
#include "ui/screens/ScreenSwitcher.h"
#include "ui/prefabs/ShellPrefabs.h"

#include "tests/ui/SettingsTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using foundation::GraphicsQualitySetting;

class PlainScreen : public ui::IScreen {
public:
    void Enter() override { }
    void Exit() override { }
};
// A type of its own, so that ScreensOfType<WorldScreen>() can tell it from the login screen, which
// is only a PlainScreen.
class WorldScreen final : public PlainScreen { };

// The real dialog service, remembering the windows it made.
class RecordingPresenter final : public foundation::IDialogPresenter {
public:
    engine::Ref<engine::Component> Show(
        std::string_view message, std::vector<foundation::DialogChoice> choices) override
    {
        // Entries are never removed, so after a second StartClient() the list still holds the
        // windows of the first run; OpenDialogs() filters them.
        windows.push_back(service->Show(message, std::move(choices)));
        return windows.back();
    }

    ui::DialogService* service = nullptr;
    std::vector<engine::Ref<engine::Component>> windows;
};

// The quality setting as the client wires it: the shell's dialog service and the screen switcher
// behind the relay, on a machine with every sign of a weak device.
class LowEndAdviceTest : public settingstest::SettingsScene {
protected:
    LowEndAdviceTest()
    {
        // The overrides must stand before StartClient(), whose Frame() already runs the new
        // quality component.
        engine::SystemInfo::SetSystemMemorySize(2048);
        engine::SystemInfo::SetProcessorCount(1);
        engine::SystemInfo::SetGraphicsMemorySize(512);
        engine::SystemInfo::SetProcessorFrequency(1200);
        StartClient();
    }
    ~LowEndAdviceTest() override
    {
        // Members are destroyed after this body, so resetting the session here ends it while the
        // relay, the presenter and the container still exist.
        session.reset();
        engine::SystemInfo::ResetOverrides();
    }

    void StartClient()
    {
        settings.DialogPrefab = &ui::ShellPrefabs::BuildDialogWindow();
        container = std::make_unique<engine::Container>();
        container->BindInstance(settings);
        container->BindFactory<ui::DialogService>().FromFactory<ui::DialogWindowFactory>(
            [](engine::Container& c) { return std::make_unique<ui::DialogWindowFactory>(c, c.Resolve<ui::DialogSettings>()); });
        auto& quality = engine::GameObject::Create("Quality").AddComponent<GraphicsQualitySetting>();
        dialogs.service = &container->Resolve<ui::DialogService>();
        quality.Construct(dialogs, relay);
        Frame();
    }
    std::vector<ui::DialogWindow*> OpenDialogs() const
    {
        std::vector<ui::DialogWindow*> open;
        for (const auto& window : dialogs.windows) {
            // A reference that has become empty and a window that is still closing both count as
            // not open.
            const engine::Ref<ui::DialogWindow> dialog = window.As<ui::DialogWindow>();
            if (dialog && !dialog->IsClosing())
                open.push_back(dialog.get());
        }
        return open;
    }

    PlainScreen login;
    WorldScreen world;
    ui::ScreenSwitcher switcher;
    ui::ScreenChangeRelay relay {switcher, ui::ScreenChangeRelay::ScreensOfType<WorldScreen>()};
    ui::DialogSettings settings;
    std::unique_ptr<engine::Container> container;
    RecordingPresenter dialogs;
};

TEST_F(LowEndAdviceTest, TheFirstWorldScreenAdvisesOnceAndItsButtonClosesTheAdvice)
{
    switcher.Show(&login);
    Frame();
    EXPECT_TRUE(OpenDialogs().empty());

    switcher.Show(&world);
    Frame();
    std::vector<ui::DialogWindow*> open = OpenDialogs();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->MessageText->text(), TextConstants::AdviceText);

    engine::Transform& buttons = *open[0]->ButtonContainer;
    ASSERT_EQ(buttons.childCount(), 1u);
    Click(*buttons.GetChild(0).gameObject().GetComponent<ui::DialogButtonView>());
    EXPECT_TRUE(OpenDialogs().empty());

    // Both switches happen within one frame; this second arrival at the world screen must raise
    // nothing new.
    switcher.Show(&login);
    switcher.Show(&world);
    Frame();
    EXPECT_TRUE(OpenDialogs().empty());
}

TEST_F(LowEndAdviceTest, TheAdviceIsNotRepeatedAfterARestart)
{
    switcher.Show(&world);
    Frame();
    ASSERT_EQ(OpenDialogs().size(), 1u);

    // StartClient() then builds a new container, dialog service and setting component under the
    // same weak hardware figures, so state kept in the old objects cannot be what silences the
    // second run.
    Restart();
    StartClient();
    switcher.Show(&world);
    Frame();

    EXPECT_TRUE(OpenDialogs().empty());
}

} // namespace
