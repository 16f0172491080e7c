/*
 * Builds small trees of layout groups and checks the rectangles their children end up with in
 * screen pixels. Children state minimum, preferred and flexible sizes, the group on the parent
 * turns these into positions and sizes, and a fitter can size the parent to the total. A rebuild
 * comes from running a frame, from forcing one on a given rectangle, or from a canvas update after
 * marking. Changes made to a tree show in the rectangles only after one of these. Screen y grows
 * upwards, so rows further down have smaller y values.
 */
#include "UiTestSupport.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using uitest::RectOf;
using uitest::UiScene;

// Corner 0 is the lower left and corner 2 the upper right, which is enough for an unrotated
// rectangle.
Rect WorldRect(const GameObject& object)
{
    const auto corners = static_cast<const RectTransform&>(object.transform()).GetWorldCorners();
    return Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

// Compared side by side with a tolerance for rounding, so a failure names the coordinate that is
// off.
void ExpectRect(const Rect& actual, const Rect& expected)
{
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

// Callers pass -1 for the axis on which they have no preferred size to state.
LayoutElement& Element(GameObject& object, float preferredWidth, float preferredHeight)
{
    LayoutElement& element = object.AddComponent<LayoutElement>();
    element.SetPreferredWidth(preferredWidth);
    element.SetPreferredHeight(preferredHeight);
    return element;
}

class LayoutTest : public UiScene {
protected:
    // A content rectangle 200 wide whose top edge is at screen y 400, centred across.
    GameObject& MakeContent()
    {
        GameObject& content = CreateUIObject("Content", &root());
        RectTransform& rect = RectOf(content);
        // With the pivot on the top edge, a change of height moves only the bottom. The canvas
        // centre is (400, 300), so the top stays at 400 and x runs from 300 to 500.
        rect.SetPivot({ 0.5f, 1 });
        rect.SetSizeDelta({ 200, 10 });
        rect.SetAnchoredPosition({ 0, 100 });
        return content;
    }
};

TEST_F(LayoutTest, VerticalGroupStacksElementsAndATextAtItsWrappedHeight)
{
    GameObject& content = MakeContent();
    auto& group = content.AddComponent<VerticalLayoutGroup>();
    // Left, right, top, bottom: the rows are 200 - 10 - 10 = 180 wide from x 310, and the first
    // starts 20 below the top.
    group.SetPadding({ 10, 10, 20, 5 });
    group.SetSpacing(5);
    group.SetChildForceExpandHeight(false);
    content.AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);

    GameObject& fixed = CreateUIObject("Fixed", &content.transform());
    Element(fixed, -1, 30);
    GameObject& label = CreateUIObject("Label", &content.transform());
    Text& text = label.AddComponent<Text>();
    text.SetFontSize(10);
    // 49 characters; at the inner width of 180 (36 characters) they wrap into two lines.
    text.SetText("aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj");
    // Only a minimum is given, and the row is still 40 tall in the total.
    GameObject& minimum = CreateUIObject("Minimum", &content.transform());
    minimum.AddComponent<LayoutElement>().SetMinHeight(40);
    // This child and the loose one below ask for 500, so counting either by mistake would show at
    // once in the total height.
    GameObject& hidden = CreateUIObject("Hidden", &content.transform());
    Element(hidden, -1, 500);
    hidden.SetActive(false);
    GameObject& loose = CreateUIObject("Loose", &content.transform());
    uitest::Place(loose, { 0, 0 }, { 7, 7 });
    Element(loose, -1, 500).SetIgnoreLayout(true);

    Frame();

    // From the top: 400 - 20 = 380 and less 30 is 350; less 5 and 24 is 321; less 5 and 40 is 276.
    // The label is two lines of 12.
    ExpectRect(WorldRect(fixed), { 310, 350, 180, 30 });
    ExpectRect(WorldRect(label), { 310, 321, 180, 24 });
    ExpectRect(WorldRect(minimum), { 310, 276, 180, 40 });
    // 129 in all. The hidden and the ignoring child add neither height nor spacing.
    EXPECT_FLOAT_EQ(RectOf(content).rect().height, 20 + 30 + 5 + 24 + 5 + 40 + 5) << "the fitter takes the total";
    EXPECT_EQ(RectOf(loose).sizeDelta(), Vector2(7, 7)) << "an ignoring child keeps its own rectangle";

    // A longer text is a taller row on the next rebuild.
    text.SetText(text.text() + " kkkk llll mmmm nnnn oooo");
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(content));
    // 15 words at 7 to a line need three lines, 36 high: 345 - 36 = 309, and the row below moves
    // down by the same 12.
    ExpectRect(WorldRect(label), { 310, 309, 180, 36 });
    ExpectRect(WorldRect(minimum), { 310, 264, 180, 40 });
}

TEST_F(LayoutTest, HorizontalGroupSharesRoomByFlexibleSizesAndSqueezesToMinimums)
{
    struct Case {
        const char* name;
        float groupWidth;
        float flexible[3];
        float expectedWidths[3];
    };
    // Each cell has minimum 20 and preferred 50. In the last case the cells keep their minimums,
    // 60 together, and run past the 30 wide group.
    const Case cases[] = {
        // 150 preferred, 150 left over, shared 1 : 2 : 0.
        { "surplus by flexible size", 300, { 1, 2, 0 }, { 100, 150, 50 } },
        // 90 is between the minimums (60) and the preferred sizes (150): a third of the way.
        { "short of the preferred sizes", 90, { 1, 2, 0 }, { 30, 30, 30 } },
        { "no room at all", 30, { 0, 0, 0 }, { 20, 20, 20 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& row = CreateUIObject("Row", &root());
        uitest::Place(row, { 0, 0 }, { c.groupWidth, 40 });
        auto& group = row.AddComponent<HorizontalLayoutGroup>();
        // Surplus has to go by flexible size alone: the third cell, at 0, must stay at 50.
        group.SetChildForceExpandWidth(false);
        GameObject* cells[3];
        for (int i = 0; i < 3; ++i) {
            cells[i] = &CreateUIObject("Cell", &row.transform());
            LayoutElement& element = Element(*cells[i], 50, -1);
            element.SetMinWidth(20);
            element.SetFlexibleWidth(c.flexible[i]);
        }
        LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(row));
        // No spacing or padding is set, so each cell starts where the last one ended: 0, 100 and
        // 250 in the first case.
        float x = 0;
        for (int i = 0; i < 3; ++i) {
            ExpectRect(WorldRect(*cells[i]), { x, 0, c.expectedWidths[i], 40 });
            x += c.expectedWidths[i];
        }
        // Removed at once, so the next case starts without this row.
        Object::DestroyImmediate(row);
    }
}

TEST_F(LayoutTest, GridFillsRowsFromItsStartCorner)
{
    GameObject& grid = CreateUIObject("Grid", &root());
    uitest::Place(grid, { 0, 0 }, { 300, 200 });
    auto& layout = grid.AddComponent<GridLayoutGroup>();
    layout.SetPadding({ 5, 0, 5, 0 });
    layout.SetCellSize({ 50, 40 });
    layout.SetSpacing({ 10, 5 });
    // The 300 width has room for five columns of 50 with gaps of 10; the constraint holds it to
    // three, so seven cells make three rows.
    layout.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    layout.SetConstraintCount(3);
    std::vector<GameObject*> cells;
    for (int i = 0; i < 7; ++i)
        cells.push_back(&CreateUIObject("Cell", &grid.transform()));

    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(grid));
    // Rows go down from the top (y 200): cell i is in column i % 3, row i / 3.
    ExpectRect(WorldRect(*cells[0]), { 5, 200 - 5 - 40, 50, 40 });
    // A column step is 50 + 10 = 60 and a row step 40 + 5 = 45. Cell 4 is in column 1, row 1, with
    // its bottom at 110.
    ExpectRect(WorldRect(*cells[4]), { 5 + 60, 200 - 5 - 45 - 40, 50, 40 });
    ExpectRect(WorldRect(*cells[6]), { 5, 200 - 5 - 90 - 40, 50, 40 });
    EXPECT_FLOAT_EQ(layout.preferredHeight(), 3 * 40 + 2 * 5 + 5);

    // Only the order within the columns turns round: cell 0 goes to the third column at x 125, not
    // to the right edge of the grid.
    layout.SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(grid));
    SCOPED_TRACE("columns counted from the right");
    ExpectRect(WorldRect(*cells[0]), { 5 + 120, 200 - 5 - 40, 50, 40 });
}

TEST_F(LayoutTest, TheFrameLaysOutChangesNobodyMarked)
{
    GameObject& content = MakeContent();
    RectOf(content).SetSizeDelta({ 200, 100 });
    content.AddComponent<VerticalLayoutGroup>().SetChildForceExpandHeight(false);
    GameObject& first = CreateUIObject("First", &content.transform());
    Element(first, -1, 10);
    GameObject& second = CreateUIObject("Second", &content.transform());
    Element(second, -1, 20);
    Frame();
    EXPECT_FLOAT_EQ(WorldRect(second).y, 400 - 10 - 20);

    // The sibling order changes and nothing here asks for a rebuild; the next frame has to notice
    // by itself.
    second.transform().SetAsFirstSibling();
    Frame();
    EXPECT_FLOAT_EQ(WorldRect(second).y, 400 - 20);
    EXPECT_FLOAT_EQ(WorldRect(first).y, 400 - 20 - 10);
}

TEST_F(LayoutTest, AMarkedTreeOutsideAnyCanvasIsBuiltByTheNextCanvasUpdate)
{
    GameObject& loose = CreateUIObject("Loose", nullptr);
    RectOf(loose).SetSizeDelta({ 100, 100 });
    loose.AddComponent<VerticalLayoutGroup>();
    GameObject& child = CreateUIObject("Child", &loose.transform());
    // The mark is put on the child, while the group that must run is on its parent.
    LayoutRebuilder::MarkLayoutForRebuild(RectOf(child));
    EXPECT_EQ(RectOf(child).sizeDelta(), Vector2(100, 100)) << "nothing happens at once";
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(RectOf(child).rect().size(), Vector2(100, 100));
    // The child's size was 100 x 100 before the update as well, so the changed anchor is what
    // proves that the group ran.
    EXPECT_EQ(RectOf(child).anchorMin(), Vector2(0, 1)) << "the group drives the child now";
}

} // namespace
