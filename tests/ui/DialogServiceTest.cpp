/*
 * Exercises the dialog service as resolved from a container: windows are shown, their buttons are
 * clicked with the pointer, and callbacks, messages and lifetime are checked. Tests hold each
 * window through a Ref, which turns false once the window has been removed. Closing takes effect
 * at the end of the frame, so a closing window can still be read until then. Later tests cover
 * incomplete settings and the same service used through the foundation's presenter interface.
 */
#include "ui/dialogs/DialogService.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Binder.h"
#include "engine/di/Container.h"
#include "engine/di/FactoryBinder.h"
#include "engine/ui/Text.h"
#include "foundation/behaviours/DialogCloser.h"
#include "foundation/IDialogPresenter.h"
#include "ui/widgets/DialogButtonView.h"
#include "ui/dialogs/DialogSettings.h"
#include "ui/dialogs/DialogWindow.h"
#include "ui/dialogs/DialogWindowFactory.h"
#include "ui/prefabs/ShellPrefabs.h"
#include "ui/TextConstantsUi.h"

#include "tests/ui/ShellTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Ref;
using ui::DialogButton;
using ui::DialogButtons;
using ui::DialogButtonView;
using ui::DialogService;
using ui::DialogWindow;
using uitest::CenterOf;

// The dialog service as the composition root binds it, on the shell's dialog prefab.
class DialogServiceTest : public uitest::ShellScene {
protected:
    // The prefab is set and the bindings are made before Resolve, which builds the service through
    // the factory. The settings are bound as an instance, so a test can change
    // settings.DialogPrefab later and the next Show sees it.
    DialogServiceTest()
    {
        settings.DialogPrefab = &ui::ShellPrefabs::BuildDialogWindow();
        container.BindInstance(settings);
        container.BindFactory<DialogService>().FromFactory<ui::DialogWindowFactory>(
            [](engine::Container& c) { return std::make_unique<ui::DialogWindowFactory>(c, c.Resolve<ui::DialogSettings>()); });
        dialogs = &container.Resolve<DialogService>();
    }

    // Follows the child order of the button container, so an index here is the button's position
    // in the row. A child without the component would give a null entry.
    static std::vector<DialogButtonView*> Views(const DialogWindow& window)
    {
        std::vector<DialogButtonView*> views;
        engine::Transform& container = *window.ButtonContainer;
        for (size_t i = 0; i < container.childCount(); ++i)
            views.push_back(container.GetChild(i).gameObject().GetComponent<DialogButtonView>());
        return views;
    }
    // Shows the window for a frame (its layout runs at the end of the frame), then clicks a button.
    void ClickButton(const Ref<DialogWindow>& window, size_t index)
    {
        Frame();
        // at() throws on an index with no button instead of reading past the end. The frame of the
        // click has ended when Click returns, since callers check right away that a window is
        // gone.
        Click(CenterOf(Views(*window).at(index)->gameObject()));
    }
    // Leaves the callback empty; a test can assign it afterwards because the button is shared with
    // the window.
    static std::shared_ptr<DialogButton> Button(std::string label) { return std::make_shared<DialogButton>(std::move(label)); }

    // Declared before the container, so the settings outlive everything the container holds.
    ui::DialogSettings settings;
    engine::Container container;
    DialogService* dialogs = nullptr;
};

TEST_F(DialogServiceTest, AButtonWhoseCallbackIsSetAfterShowClosesTheWindow)
{
    std::vector<std::string> events;
    auto ok = Button(std::string(TextConstants::ButtonLabelA));
    const Ref<DialogWindow> window = dialogs->Show("Download 12 MB?", {ok});
    ASSERT_TRUE(window);
    // The callback needs the window that Show returns, so it can only be assigned afterwards. This
    // works only if the button's callback is looked up at the click and not copied during Show.
    ok->Callback = [window, &events] {
        events.push_back(window ? "closing" : "already gone");
        // Closing from inside the callback must not cut it short: "chose ok" is still recorded
        // because removal waits for the end of the frame.
        DialogWindow::Close(window);
        events.push_back("chose ok");
    };

    ClickButton(window, 0);

    EXPECT_EQ(events, (std::vector<std::string> {"closing", "chose ok"})) << "one click, one callback";
    EXPECT_FALSE(window) << "the window is removed at the end of the frame of the click";
}

TEST_F(DialogServiceTest, FourButtonsInArrayOrderEachRunningOnlyItsOwnCallback)
{
    std::vector<std::string> clicked;
    DialogButtons buttons;
    // The label is captured by value, since the loop variable is gone by the time a button is
    // clicked.
    for (std::string label : {"One", "Two", "Three", "Four"})
        buttons.push_back(std::make_shared<DialogButton>(label, [&clicked, label] { clicked.push_back(label); }));

    const Ref<DialogWindow> window = dialogs->Show("Pick one", buttons);
    ASSERT_TRUE(window);
    std::vector<std::string> labels;
    for (DialogButtonView* view : Views(*window))
        labels.push_back(view->LabelText->text());
    EXPECT_EQ(labels, (std::vector<std::string> {"One", "Two", "Three", "Four"}));
    EXPECT_EQ(window->MessageText->text(), "Pick one");

    // Index 2 is "Three". Clicking it twice and then index 0 shows that a click neither closes the
    // window nor uses up the button.
    ClickButton(window, 2);
    ClickButton(window, 2);
    ClickButton(window, 0);

    EXPECT_EQ(clicked, (std::vector<std::string> {"Three", "Three", "One"}))
        << "the window stays open and its buttons stay clickable";
    EXPECT_TRUE(window);
}

TEST_F(DialogServiceTest, AButtonWithoutCallbackDoesNothingAndTheWindowStays)
{
    const Ref<DialogWindow> window = dialogs->Show("Wait", {Button("Nothing")});

    ClickButton(window, 0);
    // One more frame would reveal a removal that had been put off to the end of a frame.
    Frame();

    EXPECT_TRUE(window);
}

TEST_F(DialogServiceTest, WithoutButtonsTheMessageShowsAndTheButtonRowIsOff)
{
    const Ref<DialogWindow> window = dialogs->Show("Connecting...", DialogButtons {});

    ASSERT_TRUE(window);
    EXPECT_EQ(window->MessageText->text(), "Connecting...");
    // Only the button row is switched off; the window around it stays active.
    EXPECT_FALSE(window->ButtonContainer->gameObject().activeSelf());
    EXPECT_EQ(window->ButtonContainer->childCount(), 0u);
    EXPECT_TRUE(window->gameObject().activeInHierarchy());
}

TEST_F(DialogServiceTest, SetMessageChangesAWindowThatIsUpAndLeavesAClosedOneAlone)
{
    // Goes through the network layer's interface, which takes the window as an argument instead of
    // calling a method on it.
    net::IDialogService& service = *dialogs;
    const Ref<DialogWindow> window = dialogs->Show("Wait 0:05", DialogButtons {});

    service.SetMessage(window, "Wait 0:04");
    EXPECT_EQ(window->MessageText->text(), "Wait 0:04");

    // The window now counts as closing but its object lives until the frame ends, so its text can
    // still be read and must keep "Wait 0:04".
    window->Close();
    service.SetMessage(window, "Wait 0:03");
    EXPECT_EQ(window->MessageText->text(), "Wait 0:04") << "closing, not changed";
    Frame();
    // The Ref is empty after the frame, and the next call passes null outright. Both must simply
    // return, so there is nothing to check but that the test gets through.
    service.SetMessage(window, "Wait 0:02");
    service.SetMessage(nullptr, "Wait 0:01");
}

TEST_F(DialogServiceTest, TwoWindowsAreIndependentAndClosingTwiceIsHarmless)
{
    const Ref<DialogWindow> first = dialogs->Show("First", DialogButtons {});
    const Ref<DialogWindow> second = dialogs->Show("Second", DialogButtons {});
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first.get(), second.get());

    first->Close();
    // The second call hits a window that is already closing. The static Close further down gets a
    // Ref that is already empty, which a member call could not handle.
    first->Close();
    Frame();
    DialogWindow::Close(first);

    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
}

TEST_F(DialogServiceTest, AnIncompleteSetUpIsALoggedErrorAndNoWindow)
{
    // Each case breaks one precondition and leaves the other intact, so the error can be traced to
    // it.
    struct Case {
        const char* why;
        bool dropPrefab;
        bool nullEntry;
    };
    for (const Case& c : {Case {"no prefab", true, false}, Case {"a null button entry", false, true}}) {
        SCOPED_TRACE(c.why);
        // A fresh capture for each case keeps the first case's error from satisfying the check of
        // the second.
        engine::LogCapture log;
        if (c.dropPrefab)
            settings.DialogPrefab = nullptr;
        DialogButtons buttons {Button("A")};
        if (c.nullEntry)
            buttons.push_back(nullptr);
        // Counted before Show, so a window created and then abandoned would raise the number.
        const size_t roots = player.scenes().GetActiveScene().rootCount();

        EXPECT_FALSE(dialogs->Show("Broken", buttons));

        EXPECT_TRUE(log.Contains(engine::LogType::Error, TextConstants::DialogFailedLog));
        EXPECT_EQ(player.scenes().GetActiveScene().rootCount(), roots) << "nothing half-made is left behind";
        // Puts the prefab back, because the next case must fail on its null button alone.
        settings.DialogPrefab = &ui::ShellPrefabs::BuildDialogWindow();
    }
}

// The content downloader's form, bound to the same service: choices in, the window as a component
// out, closed by destroying its object.
TEST_F(DialogServiceTest, ServesTheFoundationsDialogPresenter)
{
    container.Bind<foundation::IDialogPresenter>().FromMethodRef(
        [](engine::Container& c) -> foundation::IDialogPresenter& { return c.Resolve<DialogService>(); });
    foundation::IDialogPresenter& presenter = container.Resolve<foundation::IDialogPresenter>();
    // The cast converts the service pointer to its presenter base, so both sides compare the same
    // subobject address.
    EXPECT_EQ(&presenter, static_cast<foundation::IDialogPresenter*>(dialogs)) << "one service behind both";
    Ref<engine::Component> shown;
    int quits = 0;
    // The quit action captures shown by reference because the Ref is filled only when Show
    // returns. A copy taken here would still be empty at the click.
    shown = presenter.Show("Not enough disk space", {{"Retry", {}}, {"Quit", [&] {
                                                                           ++quits;
                                                                           foundation::DialogCloser(shown).Close();
                                                                       }}});
    // The presenter returns a plain component; As recovers the window type so that its buttons can
    // be reached.
    const Ref<DialogWindow> window = shown.As<DialogWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(Views(*window).at(1)->LabelText->text(), "Quit");

    ClickButton(window, 0);
    EXPECT_TRUE(window) << "retry has no action here";
    ClickButton(window, 1);

    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(window);
}

} // namespace
