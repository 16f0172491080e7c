/*
 * Drives simulated mouse and touch input through a UI scene and checks which objects receive
 * pointer events and in what order. Input is queued first and takes effect when a frame runs, so a
 * frame or a helper that runs one stands between an action and its check. Probes write what they
 * receive into one shared journal, which makes the order across several objects visible. The click
 * cases vary what lies over a button, and the other tests follow hovering, dragging, touches and a
 * direct raycast.
 */
#include "UiTestSupport.h"

#include "engine/core/Behaviour.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace engine;
using uitest::AddPanel;
using uitest::RectOf;
using uitest::UiScene;

// Records the pointer events it receives as "<label>.<event>".
class Probe : public Behaviour,
              public IPointerEnterHandler,
              public IPointerExitHandler,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler,
              public IDropHandler {
public:
    // The journal is shared: probes may still record while the scene is torn down.
    Probe(std::string label, std::shared_ptr<std::vector<std::string>> journal)
        : m_label(std::move(label))
        , m_journal(std::move(journal))
    {
    }

    // Both callbacks are optional and run after the event has been recorded, so the journal has
    // its entry whatever the callback does.
    std::function<void(PointerEventData&)> onDrag;
    std::function<void(PointerEventData&)> onDrop;
    // Holds the count of the latest click, so a test reads it after the last press it cares about.
    int lastClickCount = 0;

    void OnPointerEnter(PointerEventData&) override { Record("Enter"); }
    void OnPointerExit(PointerEventData&) override { Record("Exit"); }
    void OnPointerDown(PointerEventData&) override { Record("Down"); }
    void OnPointerUp(PointerEventData&) override { Record("Up"); }
    void OnPointerClick(PointerEventData& data) override
    {
        lastClickCount = data.clickCount;
        Record("Click");
    }
    void OnBeginDrag(PointerEventData&) override { Record("BeginDrag"); }
    void OnDrag(PointerEventData& data) override
    {
        Record("Drag");
        // Calling an empty std::function throws, and probes without a callback receive drags too.
        if (onDrag)
            onDrag(data);
    }
    void OnEndDrag(PointerEventData&) override { Record("EndDrag"); }
    void OnDrop(PointerEventData& data) override
    {
        Record("Drop");
        if (onDrop)
            onDrop(data);
    }

private:
    void Record(const char* what) { m_journal->push_back(m_label + "." + what); }

    std::string m_label;
    // Shared by several probes, so entries from different objects appear in the order the events
    // arrived.
    std::shared_ptr<std::vector<std::string>> m_journal;
};

using EventSystemTest = UiScene;

// The name describes the case and also becomes part of the test's name, so names must still differ
// after everything but letters and digits is replaced.
struct ClickCase {
    const char* name;
    // Sets up what lies over (or around) the button, which covers 100..300 x 100..200.
    std::function<void(Transform& canvas, GameObject& button)> arrange;
    bool clicked;
};

// Directly under a canvas the cover spans 150..250 x 120..180. That includes the click at (200,
// 150) and lies wholly within the button. The parent decides whether it is drawn above the button.
Image& Cover(Transform& parent)
{
    GameObject& cover = AddPanel(parent, "Cover", { 150, 120 }, { 100, 60 });
    return cover.AddComponent<Image>();
}

class ClickThroughTest : public EventSystemTest, public ::testing::WithParamInterface<ClickCase> { };

TEST_P(ClickThroughTest, ClickReachesTheButtonOnlyWhenNothingAboveTakesIt)
{
    const ClickCase& c = GetParam();
    GameObject& buttonObject = AddPanel(root(), "Button", { 100, 100 }, { 200, 100 });
    buttonObject.AddComponent<Image>();
    Button& button = buttonObject.AddComponent<Button>();
    // The listener captures this by reference, so it has to outlive the click below.
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    // Runs after the button is made, so a cover added to the same canvas becomes a later sibling
    // and is drawn above it unless the case moves it.
    c.arrange(root(), buttonObject);
    Frame();

    Click({ 200, 150 });
    EXPECT_EQ(clicks, c.clicked ? 1 : 0);
    // When the cover lets the pointer through, the button's own image is hit instead. A disabled
    // button still has that image, so the pointer counts as over the interface even though no
    // click follows.
    EXPECT_TRUE(eventSystem->IsPointerOverGameObject()) << "something takes the pointer in every case";
}

// Inside one canvas the order of siblings decides what is on top, and between canvases the sort
// order does. Most cases switch off one condition for blocking, so that a click getting through
// can be put down to that condition.
const ClickCase kClickCases[] = {
    { "nothing above", [](Transform&, GameObject&) {}, true },
    { "a raycast-target image drawn above blocks",
        [](Transform& canvas, GameObject&) { Cover(canvas); }, false },
    { "an image that is no raycast target lets it through",
        [](Transform& canvas, GameObject&) { Cover(canvas).SetRaycastTarget(false); }, true },
    { "a canvas group that blocks nothing lets it through",
        [](Transform& canvas, GameObject&) {
            // The cover's image is still a raycast target here, so letting the click through is
            // the work of the group alone.
            Cover(canvas).gameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
        },
        true },
    { "an inactive image lets it through",
        [](Transform& canvas, GameObject&) { Cover(canvas).gameObject().SetActive(false); }, true },
    { "an image drawn before the button lies below it",
        [](Transform& canvas, GameObject&) { Cover(canvas).transform().SetAsFirstSibling(); }, true },
    { "an image of the button's own child passes the click up",
        [](Transform&, GameObject& button) { Cover(button.transform()); }, true },
    { "a canvas sorted above blocks even when made earlier",
        [](Transform&, GameObject&) {
            GameObject& top = CreateCanvasObject("Top", 1);
            // Moving the canvas to the front of its siblings leaves the sort order of 1 as the
            // only thing that can place it above the button.
            top.transform().SetAsFirstSibling();
            Cover(top.transform());
        },
        false },
    { "a canvas sorted below does not block",
        [](Transform&, GameObject&) { Cover(CreateCanvasObject("Below", -1).transform()); }, true },
    { "a canvas without a raycaster takes no pointers",
        [](Transform&, GameObject&) {
            GameObject& top = CreateCanvasObject("Top", 1);
            // The same canvas blocks in an earlier case. With its raycaster disabled, what it
            // holds is no longer found under the pointer.
            top.GetComponent<GraphicRaycaster>()->SetEnabled(false);
            Cover(top.transform());
        },
        true },
    { "a disabled button takes no click",
        [](Transform&, GameObject& button) { button.GetComponent<Button>()->SetEnabled(false); }, false },
    { "a non-interactable canvas group above the button",
        [](Transform& canvas, GameObject&) { canvas.gameObject().AddComponent<CanvasGroup>().SetInteractable(false); },
        false },
};

// Each case becomes a test of its own, named after its text.
INSTANTIATE_TEST_SUITE_P(Overlaps, ClickThroughTest, ::testing::ValuesIn(kClickCases),
    [](const ::testing::TestParamInfo<ClickCase>& info) {
        std::string name;
        // GoogleTest allows only letters, digits and underscores in these names, so "nothing
        // above" becomes nothing_above. The cast is needed because std::isalnum is undefined for
        // negative char values.
        for (const char* p = info.param.name; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

// Reads the event system in its Update, as game code that ignores clicks on the interface does.
class PointerWatcher : public Behaviour {
public:
    // Gains one entry for each Update, so its length also shows how many frames ran.
    std::vector<bool> seen;
    void Update() override { seen.push_back(EventSystem::current()->IsPointerOverGameObject()); }
};

TEST_F(EventSystemTest, PointerOverTheInterfaceIsKnownInTheSameFramesUpdate)
{
    AddPanel(root(), "Panel", { 10, 10 }, { 100, 100 }).AddComponent<Image>();
    auto& watcher = GameObject::Create("Watcher").AddComponent<PointerWatcher>();
    Frame(); // the mouse starts at (0, 0)
    MoveTo({ 50, 50 });
    MoveTo({ 500, 500 });
    MoveTo({ 109, 10 });
    // The panel covers 10..110 on both axes. (0, 0) and (500, 500) miss it, (50, 50) hits its
    // inside, and (109, 10) hits it at the very edge. Each value belongs to the frame in which the
    // pointer moved, not to the one after.
    EXPECT_EQ(watcher.seen, (std::vector<bool> { false, true, false, true }));
}

TEST_F(EventSystemTest, EnterExitAndClickGoToTheHitObjectAndItsParents)
{
    auto journal = std::make_shared<std::vector<std::string>>();
    GameObject& panel = AddPanel(root(), "Panel", { 0, 0 }, { 200, 200 });
    panel.AddComponent<Image>();
    panel.AddComponent<Probe>("panel", journal);
    GameObject& child = AddPanel(panel.transform(), "Child", { 0, 0 }, { 50, 50 });
    child.AddComponent<Image>();
    // The child's probe is kept because its click count is read at the end.
    Probe& childProbe = child.AddComponent<Probe>("child", journal);
    Frame();

    MoveTo({ 10, 10 });   // onto the child, inside the panel
    // The panel contains both positions, so it gets neither an exit nor an enter; just the child
    // is left.
    MoveTo({ 150, 150 }); // off the child, still in the panel
    MoveTo({ 20, 20 });
    Click({ 20, 20 });
    MoveTo({ 500, 500 }); // off everything
    // Enter and exit run from the child up to the panel. Down, up and click stop at the child,
    // although the panel has handlers for them too.
    EXPECT_EQ(*journal,
        (std::vector<std::string> { "child.Enter", "panel.Enter", "child.Exit", "child.Enter", "child.Down",
            "child.Up", "child.Click", "child.Exit", "panel.Exit" }));

    // A second press of the same object within 0.3 s counts as a double click.
    player.Step(0.5f);
    // The pause of 0.5 s is longer than the double-click time, so this press starts a new count at
    // 1 and the next one raises it to 2.
    Click({ 20, 20 });
    Click({ 20, 20 });
    EXPECT_EQ(childProbe.lastClickCount, 2);
}

TEST_F(EventSystemTest, DragAndDropBetweenTwoPanels)
{
    auto journal = std::make_shared<std::vector<std::string>>();
    GameObject& source = AddPanel(root(), "Source", { 0, 0 }, { 100, 100 });
    source.AddComponent<Image>();
    Probe& sourceProbe = source.AddComponent<Probe>("source", journal);
    GameObject& target = AddPanel(root(), "Target", { 300, 0 }, { 100, 100 });
    target.AddComponent<Image>();
    Probe& targetProbe = target.AddComponent<Probe>("target", journal);
    // The dragged icon follows the pointer but lets pointers through to what is under it.
    GameObject& icon = AddPanel(root(), "Icon", { 0, 0 }, { 40, 40 });
    icon.AddComponent<Image>();
    // The icon is made last and follows the pointer, so it lies above both panels. Without this
    // group it would take the drop in place of the target.
    icon.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    // Subtracting half of the icon's 40-pixel size keeps its centre under the pointer.
    sourceProbe.onDrag = [&](PointerEventData& data) { RectOf(icon).SetAnchoredPosition(data.position - Vector2(20, 20)); };
    GameObject* dropped = nullptr;
    // The event carries the object being dragged, which lets the target learn where the drop came
    // from.
    targetProbe.onDrop = [&](PointerEventData& data) { dropped = data.pointerDrag.get(); };
    Frame();

    input.MoveMouse({ 50, 50 });
    // The press comes in the same frame as the move onto the source, so enter is recorded just
    // before down.
    input.PressButton(0);
    Frame();
    // The distance is measured from the press at (50, 50): 5 pixels here and 20 at the next move,
    // which brings both BeginDrag and the first Drag.
    MoveTo({ 55, 50 });  // within the 10-pixel threshold: no drag yet
    MoveTo({ 70, 50 });  // past it
    MoveTo({ 350, 50 }); // over the target
    input.ReleaseButton(0);
    Frame();

    // Crossing to the target gives exit and enter before that frame's Drag. On release the source
    // gets Up, then the target gets Drop, and EndDrag closes the sequence. No click is recorded.
    const std::vector<std::string> expected { "source.Enter", "source.Down", "source.BeginDrag", "source.Drag",
        "source.Exit", "target.Enter", "source.Drag", "source.Up", "target.Drop", "source.EndDrag" };
    EXPECT_EQ(*journal, expected);
    EXPECT_EQ(dropped, &source);
    // The last drag was at (350, 50), less (20, 20).
    EXPECT_EQ(RectOf(icon).anchoredPosition(), Vector2(330, 30));
}

TEST_F(EventSystemTest, ATouchTapClicksLikeTheMouse)
{
    GameObject& buttonObject = AddPanel(root(), "Button", { 0, 0 }, { 100, 100 });
    buttonObject.AddComponent<Image>();
    int clicks = 0;
    buttonObject.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
    Frame();
    // The finger id of 3 must be the same in the begin, the end and the queries.
    input.BeginTouch(3, { 50, 50 });
    Frame();
    EXPECT_TRUE(eventSystem->IsPointerOverGameObject(3));
    // A slip of 2 pixels between touching and lifting still counts as a tap.
    input.EndTouch(3, { 52, 50 });
    Frame();
    EXPECT_EQ(clicks, 1);
    // The click arrives in the frame that handles the lift. One more frame runs before the finger
    // is expected to be gone.
    Frame();
    EXPECT_FALSE(eventSystem->IsPointerOverGameObject(3)) << "a lifted finger is forgotten";
}

TEST_F(EventSystemTest, RaycastAllListsEveryHitTopmostFirst)
{
    GameObject& back = AddPanel(root(), "Back", { 0, 0 }, { 100, 100 });
    back.AddComponent<Image>();
    GameObject& front = AddPanel(back.transform(), "Front", { 0, 0 }, { 50, 50 });
    front.AddComponent<Image>();
    GameObject& overlay = CreateCanvasObject("Overlay", 5);
    GameObject& top = AddPanel(overlay.transform(), "Top", { 0, 0 }, { 20, 20 });
    top.AddComponent<Image>();
    // No frame runs in this test, so the canvases are brought up to date by hand before the
    // raycast.
    Canvas::ForceUpdateCanvases();

    PointerEventData data(eventSystem);
    // This point lies inside all three panels, the smallest of which is 20 pixels wide.
    data.position = { 10, 10 };
    // The list starts with a leftover entry. RaycastAll has to replace it, otherwise the size
    // would be 4 instead of 3.
    std::vector<RaycastResult> results { RaycastResult() };
    eventSystem->RaycastAll(data, results);
    ASSERT_EQ(results.size(), 3u);
    // The overlay's sort order of 5 puts its panel first. Within the other canvas the child is
    // drawn above its parent, so front comes before back.
    EXPECT_EQ(results[0].gameObject.get(), &top);
    EXPECT_EQ(results[1].gameObject.get(), &front);
    EXPECT_EQ(results[2].gameObject.get(), &back);
}

} // namespace
