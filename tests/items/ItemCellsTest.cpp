/*
 * Sends pointer events to a bag cell and an item slot and compares the calls that reach a
 * recording host. The fixture builds one small scene in which both views report to the same probe,
 * so the order of calls across the two can be checked as a single list. Each test fills the views
 * or leaves them empty, runs them through DragAndRelease and single clicks, and then reads the
 * probe's strings.
 */
#include "items/BagCellView.h"
#include "items/IInventoryCellHost.h"
#include "items/ItemSlotView.h"

#include "engine/core/GameObject.h"
#include "engine/loop/Player.h"
#include "engine/ui/CreateUIObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records what the cells report.
class HostProbe final : public items::IInventoryCellHost {
public:
    std::vector<std::string> calls;
    void OnCellClick(items::IInventoryItemCell& cell) override { calls.push_back("click " + Id(cell)); }
    void OnDragBegin(items::IInventoryItemCell& cell, engine::PointerEventData&) override
    {
        calls.push_back("begin " + Id(cell));
    }
    void OnDragMove(engine::PointerEventData&) override { calls.push_back("move"); }
    void OnDragEnd(items::IInventoryItemCell& cell, engine::PointerEventData&) override
    {
        calls.push_back("end " + Id(cell));
    }

private:
    static std::string Id(const items::IInventoryItemCell& cell) { return std::to_string(cell.ItemId()); }
};

// A bag cell in a scroll view, and a slot, reporting to the probe.
class ItemCellsTest : public ::testing::Test {
protected:
    ItemCellsTest()
    {
        auto& scroll = root.AddComponent<engine::ScrollRect>();
        engine::GameObject& content = engine::CreateUIObject("Content", &root.transform());
        scroll.SetContent(static_cast<engine::RectTransform*>(&content.transform()));
        engine::GameObject& cellObject = engine::CreateUIObject("Cell", &content.transform());
        items::BagCellView::PrepareCellTemplate(cellObject);
        // The fixture adds no BagCellView itself, so this lookup has to follow
        // PrepareCellTemplate, which leaves one on the object.
        cell = cellObject.GetComponent<items::BagCellView>();
        engine::GameObject& slotObject = engine::CreateUIObject("HandSlot", &root.transform());
        slotObject.AddComponent<engine::RawImage>();
        slot = &slotObject.AddComponent<items::ItemSlotView>();
        slot->Bind(&host);
        slot->Prepare(nullptr);
    }
    // A destructor body runs before the members are destroyed, so the scene goes while the probe
    // that both views point to is still alive.
    ~ItemCellsTest() override { engine::Object::DestroyImmediate(root); }

    // Begin, drag and end a drag on the object, then the click that ends it.
    template<typename Cell>
    void DragAndRelease(Cell& target)
    {
        target.OnBeginDrag(data);
        target.OnDrag(data);
        target.OnEndDrag(data);
        target.OnPointerClick(data);
    }

    engine::Player player;
    engine::GameObject& root = engine::CreateUIObject("Bag", nullptr);
    engine::PointerEventData data {nullptr};
    HostProbe host;
    items::BagCellView* cell = nullptr;
    items::ItemSlotView* slot = nullptr;
};

TEST_F(ItemCellsTest, ADragOnAnEmptyCellNeverReachesTheHost)
{
    // Id 0 makes the cell empty. The extra click after the drag matters, because the first one
    // could have been swallowed merely for ending the drag.
    cell->Init(&host, 0, 0, {}, false, false);
    DragAndRelease(*cell);
    cell->OnPointerClick(data);
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(ItemCellsTest, AClickThatEndsADragSelectsNothingTheNextClickDoes)
{
    cell->Init(&host, 7, 1, "cap", false, false);
    // Adds "begin 7", "move" and "end 7" but no click. The separate click on the next line is the
    // one that gives "click 7".
    DragAndRelease(*cell);
    cell->OnPointerClick(data);
    slot->Show(9, 6, "sword", nullptr, false, true);
    DragAndRelease(*slot);
    slot->OnPointerClick(data);
    EXPECT_EQ(host.calls,
        (std::vector<std::string> {"begin 7", "move", "end 7", "click 7", "begin 9", "move", "end 9", "click 9"}));
}

TEST_F(ItemCellsTest, AnEmptySlotReportsNoDragOrClick)
{
    // The slot was never given an item, so its id is 0 and "end 0" is the one call that gets
    // through.
    DragAndRelease(*slot);
    EXPECT_EQ(host.calls, std::vector<std::string> {"end 0"}) << "only the end of a drag, which the host ignores";
    EXPECT_TRUE(slot->Frame() == nullptr || slot->Frame()->enabled());
    EXPECT_FALSE(slot->Icon()->enabled()) << "an empty slot hides its icon";
}

} // namespace
