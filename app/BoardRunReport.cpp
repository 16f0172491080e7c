/*
 * Turns the board's state into text lines by comparing each poll with what the last one
 * remembered. Poll first drops that memory if the board has changed, then reports a stop, then
 * lets PollUnits and PollSelection look for differences. Lines go to the callback given at
 * construction, and an unchanged board adds none.
 */
#include "app/BoardRunReport.h"

#include "app/TextConstantsRun.h"
#include "board/BoardCellTag.h"
#include "board/BoardController.h"
#include "board/BoardGridMath.h"
#include "engine/core/GameObject.h"
#include "world/CharacterView.h"


namespace app {

namespace {

std::string CellText(engine::Vector2Int cell)
{
    return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
}

} // namespace

void BoardRunReport::Poll(board::BoardController* board)
{
    if (board != m_board.get()) {
        m_board = board;
        m_running = false;
        m_units.clear();
        m_selectedUnit.clear();
        m_markerCell.clear();
    }
    if (!board)
        return;
    // Compared before the flag is overwritten, so a stop is reported once, on the first poll that
    // finds the board not running.
    if (m_running && !board->IsRunning())
        m_line(TextConstants::ReportBoardStopped);
    m_running = board->IsRunning();
    PollUnits(*board);
    PollSelection(*board);
}

void BoardRunReport::PollUnits(board::BoardController& board)
{
    const std::string prefix(TextConstants::ReportBoard);
    const auto& state = board.CurrentState();
    if (board.IsRunning() && state && state->Units) {
        for (const net::BoardUnitEntry& entry : *state->Units) {
            world::CharacterView* view = board.UnitView(entry.Id);
            const auto cell = board.UnitCell(entry.Id);
            if (!view || !cell)
                continue;
            // A known id keeps its entry, so only a new one gets the arrival line. A unit first
            // seen at (2, 3) and then at (2, 4) gives an arrival line with (2, 3) and a walking
            // line with (2, 4).
            auto [found, added] = m_units.try_emplace(entry.Id, Unit { *view, *cell });
            Unit& unit = found->second;
            if (added) {
                m_line(prefix + entry.Id + std::string(TextConstants::ReportBoardAt) + CellText(*cell));
            } else if (unit.cell != *cell) {
                unit.cell = *cell;
                unit.walking = true;
                m_line(prefix + entry.Id + std::string(TextConstants::ReportBoardWalks) + CellText(*cell));
            }
        }
    }
    for (auto it = m_units.begin(); it != m_units.end();) {
        const std::string& id = it->first;
        Unit& unit = it->second;
        // The last test matters when both views are null, as they would otherwise compare equal.
        const bool onBoard = board.IsRunning() && board.UnitView(id) == unit.view.get() && unit.view;
        // The walk is over once the view has another command (it stands once there).
        if (onBoard && unit.walking && unit.view->Command() != world::CharacterCommand::Walk) {
            unit.walking = false;
            m_line(prefix + id + std::string(TextConstants::ReportBoardReached) + CellText(unit.cell));
        }
        // Leaving a running board counts as a defeat. The flag stops the line from repeating while
        // the view lives on.
        if (!onBoard && board.IsRunning() && unit.view && !unit.defeated) {
            unit.defeated = true;
            m_line(prefix + id + std::string(TextConstants::ReportBoardDefeated));
        }
        if (!onBoard && !unit.view) {
            if (unit.defeated)
                m_line(prefix + id + std::string(TextConstants::ReportBoardGone));
            it = m_units.erase(it);
            continue;
        }
        // A unit already reported as defeated stays after a stop, so its gone line can still
        // follow.
        if (!board.IsRunning() && !unit.defeated) {
            // Stopping removes every unit without a defeat.
            it = m_units.erase(it);
            continue;
        }
        ++it;
    }
}

void BoardRunReport::PollSelection(board::BoardController& board)
{
    const std::string prefix(TextConstants::ReportBoard);
    // Clearing the selection is remembered without a line, so picking the same unit later is
    // reported again.
    if (board.SelectedUnitId() != m_selectedUnit) {
        m_selectedUnit = board.SelectedUnitId();
        if (!m_selectedUnit.empty())
            m_line(prefix + std::string(TextConstants::ReportBoardSelected) + m_selectedUnit);
    }
    const board::BoardCellTag* marker = board.SelectionMarker();
    const std::string markerCell = marker ? CellText(board::BoardGridMath::Unpack(marker->cell)) : std::string();
    if (markerCell != m_markerCell) {
        m_markerCell = markerCell;
        if (!markerCell.empty())
            m_line(prefix + std::string(TextConstants::ReportBoardMarker) + markerCell);
    }
}

} // namespace app
