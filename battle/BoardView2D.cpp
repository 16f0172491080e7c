/*
 * Draws a battle state as a scrollable board of cells with unit and object tokens, and turns
 * clicks into calls on the battle request gate. Construct subscribes to the gate; each readable
 * state then runs through Refresh, which rebuilds the cells first and places the tokens on them.
 * Clicks on units select them, clicks on objects answer a cell command, and clicks on free cells
 * bring up an action button that sends the cell action. The selected unit is remembered by its id,
 * as the tokens themselves are replaced with each state.
 */
#include "battle/BoardView2D.h"

#include "battle/CellView.h"
#include "battle/ObjectTokenView.h"
#include "battle/TextConstantsBattle.h"
#include "battle/UnitTokenView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/text/CompositeFormat.h"
#include "net/BattleRequestGate.h"
#include "ui/ports/IBoardResetHook.h"
#include "ui/prefabs/PrefabParts.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace battle {

namespace {

using engine::GameObject;
using engine::Vector2;
using ui::PrefabParts;

// A template root: a coloured button of that size, its top-left corner on its position.
GameObject& ButtonTemplate(std::string_view name, Vector2 size, engine::Color colour)
{
    GameObject& root = PrefabParts::BareRoot(name);
    PrefabParts::Place(root, {0.0f, 1.0f}, size);
    auto& image = root.AddComponent<engine::Image>();
    image.SetColor(colour);
    root.AddComponent<engine::Button>().SetTargetGraphic(&image);
    return root;
}

// Builds a unit token on the button template and adds a small marker picture in its top-right
// corner. The token keeps a reference to the marker; both sides use the same layout and differ
// only in name and colour.
UnitTokenView& UnitTemplate(std::string_view name, engine::Color colour)
{
    GameObject& root = ButtonTemplate(name, BoardView2D::TokenSize, colour);
    auto& token = root.AddComponent<UnitTokenView>();
    GameObject& marker = PrefabParts::Picture(root, TextConstants::BoardMarkerName, {1.0f, 1.0f}, {12.0f, 12.0f});
    marker.AddComponent<engine::Image>().SetColor(engine::Color(1.0f, 0.85f, 0.2f, 1.0f));
    token.Marker = marker;
    return token;
}

std::string CellText(engine::Vector2Int cell)
{
    return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
}

// The game objects of the tokens, for destruction after the walk over them.
template<typename Views>
void DestroyTokens(Views& views)
{
    for (auto& view : views) {
        if (view.token)
            engine::Object::Destroy(view.token->gameObject());
    }
    views.clear();
}

} // namespace

GameObject& BoardView2D::CreatePrefab()
{
    GameObject& root = PrefabParts::OverlayRoot(TextConstants::BoardViewName);
    auto& view = root.AddComponent<BoardView2D>();
    GameObject& scroll = PrefabParts::Element(root, TextConstants::BoardViewScrollName, {0.0f, 0.5f},
        {520.0f, 360.0f}, {20.0f, -20.0f});
    scroll.AddComponent<engine::Image>().SetColor(engine::Color(0.08f, 0.1f, 0.12f, 0.8f));
    scroll.AddComponent<engine::RectMask2D>();
    auto& scrollRect = scroll.AddComponent<engine::ScrollRect>();
    // Starts with no size; BuildCells sets it to fit the cells of each state.
    GameObject& content
        = PrefabParts::Element(scroll, TextConstants::BoardViewContentName, {0.0f, 1.0f}, {0.0f, 0.0f});
    view.Content = &PrefabParts::RectOf(content);
    scrollRect.SetContent(view.Content.get());
    // The scroll box is its own viewport, and its RectMask2D clips the part of the board that lies
    // outside it.
    scrollRect.SetViewport(&PrefabParts::RectOf(scroll));
    view.ScrollView = scrollRect;

    GameObject& cell = ButtonTemplate(TextConstants::BoardCellName, CellSize, engine::Color(0.35f, 0.45f, 0.35f, 1.0f));
    view.CellPrefab = cell.AddComponent<CellView>();
    view.UnitPrefabFirst = UnitTemplate(TextConstants::BoardUnitFirstName, engine::Color(0.3f, 0.5f, 0.95f, 1.0f));
    view.UnitPrefabSecond = UnitTemplate(TextConstants::BoardUnitSecondName, engine::Color(0.9f, 0.3f, 0.3f, 1.0f));
    GameObject& object = ButtonTemplate(TextConstants::BoardObjectName, TokenSize, engine::Color(0.6f, 0.45f, 0.25f, 1.0f));
    view.ObjectPrefab = object.AddComponent<ObjectTokenView>();
    GameObject& action = ButtonTemplate(TextConstants::BoardActionName, CellSize, engine::Color(0.95f, 0.8f, 0.3f, 0.9f));
    PrefabParts::Label(action, TextConstants::BoardActionLabel).SetColor(engine::Color::black());
    view.ActionButtonPrefab = action.GetComponent<engine::Button>();
    // Hidden until a battle screen shows it.
    root.SetActive(false);
    return root;
}

// May be called again with another gate: the old subscription is dropped first, so one state is
// never handled twice. A null gate leaves the view detached, and the click handlers then send
// nothing.
void BoardView2D::Construct(net::BattleRequestGate* gate, ui::IBoardResetHook* resetHook)
{
    m_resetHook = resetHook;
    DetachGate();
    m_gate = gate;
    if (!m_gate)
        return;
    // The handler checks this reference before use, because the view may be gone by the time a
    // state arrives.
    const engine::Ref<BoardView2D> self(this);
    m_subscriptions += m_gate->StateReceived.Add([self](const net::BoardStateMessage&, const std::string& text) {
        if (!self)
            return;
        // The board is built from the text, not from the message object. When the text cannot be
        // read, the board shown stays as it is.
        if (auto state = net::BoardState::Read(text))
            self->Refresh(*state);
    });
}

void BoardView2D::OnDestroy() { DetachGate(); }

void BoardView2D::DetachGate() { m_subscriptions.Clear(); }

// Hiding also empties the board and forgets the selection, then calls the reset hook if there is
// one. Showing only activates the object, so the board stays blank until a state is read. The gate
// subscription is untouched by either, so a state that arrives while the view is hidden is still
// built.
void BoardView2D::SetVisible(bool visible)
{
    gameObject().SetActive(visible);
    if (visible)
        return;
    Clear();
    if (m_resetHook)
        m_resetHook->ResetBoard();
}

void BoardView2D::Refresh(const net::BoardState& state)
{
    m_state.value = state;
    // An open action button belongs to the previous state, so it goes before the new cells are
    // built.
    ClearActionButton();
    // Cells come before units and objects, which look up their positions through FindCell.
    BuildCells(state.Columns, state.Rows);
    PlaceUnits(state.Units);
    PlaceObjects(state.Objects);
}

// Replaces all cells with a grid of the given size and fits the content to it. Zero or negative
// sizes give an empty board without an error.
void BoardView2D::BuildCells(int columns, int rows)
{
    for (auto& [cell, view] : m_cells.value) {
        if (view)
            engine::Object::Destroy(view->gameObject());
    }
    m_cells->clear();
    if (!CellPrefab || !Content) {
        engine::Debug::LogError(std::string(TextConstants::BoardViewNotSetUpLog));
        return;
    }
    // Multiplied as long long because two large int values would overflow: 70000 by 70000 is
    // 4,900,000,000. A board over the limit is treated as empty, so units and objects in that
    // state find no cell and are logged as missing theirs.
    if (columns > 0 && rows > 0 && static_cast<long long>(columns) * rows > MaxCells) {
        engine::Debug::LogError(foundation::CompositeFormat::Format(
            TextConstants::BoardTooLargeFormat, {std::to_string(columns), std::to_string(rows)}));
        columns = 0;
        rows = 0;
    }
    // The box starts as the point at the origin, as the layout's own origin is part of it.
    Vector2 low {0.0f, 0.0f};
    Vector2 high {0.0f, 0.0f};
    float lift = 0.0f;
    const engine::Ref<BoardView2D> self(this);
    for (int row = 0; row < rows; ++row) {
        Vector2 size {};
        for (int column = 0; column < columns; ++column) {
            auto& cell = GameObject::Instantiate(*CellPrefab, &Content->transform());
            const engine::Vector2Int key {column, row};
            cell.SetCell(key);
            m_tokenSubscriptions += cell.Clicked.Add([self](engine::Vector2Int clicked) {
                if (self)
                    self->OnCellClicked(clicked);
            });
            size = cell.GetSize();
            // Odd rows shift right by half a cell, and lift pulls each row up by a further third
            // of the height, so rows sit two thirds of a height apart. With cells of 60 by 60,
            // column 2 of row 1 lands at x = 120 + 30 = 150 and y = -60 + 20 = -40; row 2 lies at
            // y = -120 + 40 = -80.
            const float x = static_cast<float>(column) * size.x + (row % 2 == 1 ? size.x * 0.5f : 0.0f);
            const float y = -static_cast<float>(row) * size.y + lift;
            cell.SetPosition({x, y});
            // The box grows by half a cell around each centre. Three columns by two rows of 60 by
            // 60 cells reach from -30 to 180 across and from -70 to 30 down, which gives a content
            // size of 210 by 100.
            low = {std::min(low.x, x - size.x * 0.5f), std::min(low.y, y - size.y * 0.5f)};
            high = {std::max(high.x, x + size.x * 0.5f), std::max(high.y, y + size.y * 0.5f)};
            m_cells.value[key] = cell;
        }
        lift += size.y / 3.0f;
    }
    Content->SetSizeDelta({high.x - low.x, high.y - low.y});
    // Back to the top-left corner, which happens with each state because the cells are rebuilt
    // each time.
    if (ScrollView)
        ScrollView->SetNormalizedPosition({0.0f, 1.0f});
}

// Null for a cell outside the board; callers rely on this to skip entries that have no place.
CellView* BoardView2D::FindCell(engine::Vector2Int cell) const
{
    const auto found = m_cells->find(cell);
    return found == m_cells->end() ? nullptr : found->second.get();
}

// Replaces all unit tokens, then selects the remembered unit again if it is still there. An absent
// list removes the tokens and places none.
void BoardView2D::PlaceUnits(const std::optional<std::vector<net::BoardUnitEntry>>& units)
{
    DestroyTokens(m_unitViews.value);
    if (!units || !Content)
        return;
    const engine::Ref<BoardView2D> self(this);
    engine::Ref<UnitTokenView> selected;
    const net::BoardUnitEntry* selectedEntry = nullptr;
    for (const net::BoardUnitEntry& entry : *units) {
        const CellView* cell = FindCell({entry.X, entry.Y});
        if (!cell) {
            // Not placed: a token off the board would stand where no cell is.
            engine::Debug::LogError(
                foundation::CompositeFormat::Format(TextConstants::MissingCellFormat, {CellText({entry.X, entry.Y})}));
            continue;
        }
        // Any side other than 0 uses the second template, so side 2 looks like side 1.
        const engine::Ref<UnitTokenView>& prefab = entry.Side != 0 ? UnitPrefabSecond : UnitPrefabFirst;
        if (!prefab) {
            engine::Debug::LogError(std::string(TextConstants::BoardViewNotSetUpLog));
            return;
        }
        auto& token = GameObject::Instantiate(*prefab, &Content->transform());
        token.Init(entry.Status == 1);
        if (auto* rect = token.GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition(cell->GetPosition());
        m_unitViews->push_back({token, entry});
        const engine::Ref<UnitTokenView> bound(&token);
        m_tokenSubscriptions += token.Clicked.Add([self, bound] {
            if (self && bound)
                self->OnUnitClicked(*bound);
        });
        // The id survives the rebuild while the token does not, so the selection is carried over
        // to the new token here.
        if (entry.Id == m_selectedUnitId)
            selected = bound;
    }
    // The remembered id is kept even when its unit was not placed, so the unit is selected again
    // if a later state brings it back.
    if (!selected)
        return;
    // The entry is looked up only after the loop, when no further push_back can move the stored
    // entries.
    for (const UnitView& view : m_unitViews.value) {
        if (view.token == selected)
            selectedEntry = &view.entry;
    }
    if (selectedEntry && m_gate) {
        m_selectedUnitId = selectedEntry->Id;
        // A copy: a listener of the gate may rebuild the board, and the entry with it.
        const net::BoardUnitEntry entry = *selectedEntry;
        // Sent again with each state, so that the gate holds the unit's current values and not
        // those of the earlier state.
        m_gate->SelectUnit(&entry);
    }
}

void BoardView2D::PlaceObjects(const std::optional<std::vector<net::BoardObjectEntry>>& objects)
{
    // Checked before the old tokens are destroyed: an absent list keeps the objects shown, while
    // an empty one removes them.
    if (!objects)
        return;
    DestroyTokens(m_objectViews.value);
    if (!ObjectPrefab || !Content)
        return;
    const engine::Ref<BoardView2D> self(this);
    for (const net::BoardObjectEntry& entry : *objects) {
        const engine::Vector2Int key {entry.X, entry.Y};
        const CellView* cell = FindCell(key);
        if (!cell) {
            engine::Debug::LogError(
                foundation::CompositeFormat::Format(TextConstants::MissingObjectCellFormat, {CellText(key)}));
            continue;
        }
        auto& token = GameObject::Instantiate(*ObjectPrefab, &Content->transform());
        token.SetPosition(cell->GetPosition());
        m_objectViews->push_back({token, entry});
        // The cell is captured by value, as the entry belongs to the state's list and the click
        // comes later.
        m_tokenSubscriptions += token.Clicked.Add([self, key] {
            if (self && self->m_gate)
                self->m_gate->AnswerCellCommand(key);
        });
    }
}

// Finds the entry behind the clicked token by address, remembers its id and passes the entry to
// the gate. A token that is no longer in the list does nothing.
void BoardView2D::OnUnitClicked(const UnitTokenView& view)
{
    for (const UnitView& unit : m_unitViews.value) {
        if (unit.token.get() != &view)
            continue;
        m_selectedUnitId = unit.entry.Id;
        // A copy: a listener of the gate may rebuild the board, and the entry with it.
        const net::BoardUnitEntry entry = unit.entry;
        if (m_gate)
            m_gate->SelectUnit(&entry);
        // Leaves at once, because the call above may have rebuilt the list this loop walks and
        // destroyed the clicked token.
        return;
    }
}

// Looks at the placed tokens, not at the state, so an entry that was skipped for want of a cell
// does not count.
bool BoardView2D::IsOccupied(engine::Vector2Int cell) const
{
    const auto on = [cell](const auto& view) { return view.entry.X == cell.x && view.entry.Y == cell.y; };
    return std::any_of(m_unitViews->begin(), m_unitViews->end(), on)
        || std::any_of(m_objectViews->begin(), m_objectViews->end(), on);
}

// Opens the action button over a free cell. The button from an earlier click goes first, so at
// most one is open, and a click on an occupied cell just closes it.
void BoardView2D::OnCellClicked(engine::Vector2Int cell)
{
    ClearActionButton();
    if (IsOccupied(cell) || !ActionButtonPrefab || !Content)
        return;
    const CellView* view = FindCell(cell);
    if (!view)
        return;
    auto& button = GameObject::Instantiate(*ActionButtonPrefab, &Content->transform());
    m_actionButton = button;
    if (auto* rect = button.GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(view->GetPosition());
    const engine::Ref<BoardView2D> self(this);
    (void)button.onClick.AddListener([self, cell] {
        if (!self)
            return;
        // Removed before the action is sent, since the gate's listeners may rebuild the board
        // during the call.
        self->ClearActionButton();
        if (self->m_gate)
            self->m_gate->SendCellAction(cell);
    });
}

void BoardView2D::ClearActionButton()
{
    if (m_actionButton)
        engine::Object::Destroy(m_actionButton->gameObject());
    m_actionButton = nullptr;
}

// Empties the view without building anything new. The lists are only forgotten here; the cells,
// tokens and action button are all children of Content and are destroyed with its other children
// below.
void BoardView2D::Clear()
{
    m_state->reset();
    m_selectedUnitId.clear();
    m_cells->clear();
    m_unitViews->clear();
    m_objectViews->clear();
    m_actionButton = nullptr;
    if (!Content)
        return;
    // Collected first, so that destroying a child cannot shift the indices while they are being
    // walked.
    std::vector<GameObject*> children;
    for (std::size_t i = 0; i < Content->childCount(); ++i)
        children.push_back(&Content->GetChild(i).gameObject());
    for (GameObject* child : children)
        engine::Object::Destroy(*child);
}

} // namespace battle
