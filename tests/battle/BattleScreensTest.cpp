/*
 * Builds the match screen and the 2D board from their prefabs, shows and hides them, and checks
 * what that does to their buttons, the notice and the board's contents. The player supplies
 * simulated time, which the notice needs to run out and destroyed objects need to disappear.
 */
#include "battle/BoardView2D.h"
#include "battle/MatchScreen.h"
#include "battle/TextConstantsBattle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Player.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/settings/LaunchOptions.h"
#include "foundation/behaviours/TimedNotice.h"
#include "ui/ports/IBoardResetHook.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using foundation::LaunchOptions;

// A missing button counts as not shown. Looks at the button's own active flag, so a hidden parent
// makes no difference.
bool Shown(const engine::Ref<engine::Button>& button) { return button && button->gameObject().activeSelf(); }

class MatchScreenTest : public ::testing::Test {
protected:
    // Returns a screen that is already constructed and hidden, so the test's own SetVisible(true)
    // is its first showing. The options are passed as a pointer, so the caller keeps them alive as
    // long as the screen.
    battle::MatchScreen& MakeScreen(LaunchOptions* options)
    {
        auto* screen = engine::GameObject::Instantiate(m_prefab).GetComponent<battle::MatchScreen>();
        EXPECT_NE(screen, nullptr);
        screen->Construct(options, nullptr, nullptr, nullptr, nullptr, nullptr);
        screen->SetVisible(false);
        return *screen;
    }

    engine::Player player;

private:
    // Declared after the player, so the prefab is made once the player exists.
    engine::GameObject& m_prefab = battle::MatchScreen::CreatePrefab();
};

TEST_F(MatchScreenTest, ShowingAppliesTheLaunchOptionsToTheButtons)
{
    // An option that is on takes buttons away. With options 1 and 4 the choice buttons and button
    // C disappear and B stays; with option 2 alone just B disappears. If the first flag, the
    // board, is off, the others have no effect.
    const struct {
        const char* why;
        std::optional<LaunchOptions::Flags> flags;
        bool choice, screenB, screenC;
    } cases[] = {
        {"no launch options: every feature counts as off", std::nullopt, true, true, true},
        {"no board: every feature is off", LaunchOptions::Flags {false, true, true, true, true}, true, true, true},
        {"board with options 1 and 4", LaunchOptions::Flags {true, true, false, false, true}, false, true, false},
        {"board with option 2 only", LaunchOptions::Flags {true, false, true, false, false}, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::optional<LaunchOptions> options;
        if (c.flags)
            options.emplace(*c.flags);
        battle::MatchScreen& screen = MakeScreen(options ? &*options : nullptr);
        screen.SetVisible(true);
        EXPECT_TRUE(screen.gameObject().activeSelf());
        EXPECT_EQ(Shown(screen.OpenChoiceButton), c.choice);
        EXPECT_EQ(Shown(screen.SendTurnButton), c.choice);
        EXPECT_EQ(Shown(screen.ScreenButtonB), c.screenB);
        EXPECT_EQ(Shown(screen.ScreenButtonC), c.screenC);
        // Removes the screen at once, before the options it was given go out of scope at the end
        // of this pass.
        engine::Object::DestroyImmediate(screen.gameObject());
    }
}

TEST_F(MatchScreenTest, EachShowingShowsTheNoticeForFiveSeconds)
{
    battle::MatchScreen& screen = MakeScreen(nullptr);
    ASSERT_TRUE(screen.Notice);
    EXPECT_FALSE(screen.Notice->gameObject().activeSelf());

    screen.SetVisible(true);
    EXPECT_TRUE(screen.Notice->gameObject().activeInHierarchy());
    EXPECT_EQ(screen.Notice->TextField->text(), TextConstants::MatchOpenedNotice);
    player.StepFrames(49, 0.1f); // 4.9 s
    EXPECT_TRUE(screen.Notice->gameObject().activeSelf());
    // Two more steps make 5.1 s, so rounding in the sum of the 0.1 s steps around 5.0 cannot
    // decide the result.
    player.StepFrames(2, 0.1f);
    EXPECT_FALSE(screen.Notice->gameObject().activeSelf());

    screen.SetVisible(false);
    screen.SetVisible(true);
    EXPECT_TRUE(screen.Notice->gameObject().activeInHierarchy()) << "shown again on the next showing";
}

class ResetProbe final : public ui::IBoardResetHook {
public:
    void ResetBoard() override { ++resets; }
    int resets = 0;
};

TEST(BoardView2D, HidingClearsTheBoardAndRunsTheResetHookShowingDoesNot)
{
    engine::Player player;
    ResetProbe probe;
    engine::GameObject& prefab = battle::BoardView2D::CreatePrefab();
    auto& view = *engine::GameObject::Instantiate(prefab).GetComponent<battle::BoardView2D>();
    view.Construct(nullptr, &probe);
    ASSERT_TRUE(view.Content);
    engine::GameObject::Create("token", &view.Content->transform());
    // Gives the view a state, so that finding none after hiding shows that it was cleared.
    view.Refresh(net::BoardState {});

    view.SetVisible(true);
    EXPECT_TRUE(view.gameObject().activeSelf());
    EXPECT_EQ(probe.resets, 0);

    view.SetVisible(false);
    player.Step(0.1f); // destruction takes effect at the end of the frame
    EXPECT_FALSE(view.gameObject().activeSelf());
    EXPECT_EQ(probe.resets, 1);
    EXPECT_EQ(view.Content->childCount(), 0u);
    EXPECT_FALSE(view.State());

    // Constructs the same view again without a hook; the call after it passes if it gets by
    // without one.
    view.Construct(nullptr, nullptr);
    view.SetVisible(false); // without a hook hiding only hides
}

} // namespace
