#pragma once

#include "net/BoardState.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"

#include <string>
#include <vector>

namespace engine {
class Component;
class GameObject;
class ImmediateGui;
} // namespace engine

namespace world {
class CharacterView;
}

namespace board {

class BoardController;
class BoardGridBuilder;

// Runs the battle board with no server: it makes up a battle state of its own (the board size,
// the grid type and six fixed units), starts the board controller with it as a received state
// would, switches the board camera on and stands a model of each unit on its cell. A small panel
// switches the grid type and the size; its changes take effect at the next rebuild. It answers no
// cell actions. The controller places the state's units too, so both sets may stand on the board.
class BoardSandbox final : public engine::Behaviour {
public:
    static constexpr int MinSide = 4;
    static constexpr int MaxSide = 20;
    static constexpr int SquareGrid = 1;
    static constexpr int OffsetRowGrid = 0;
    // The panel's area, in panel space (from the screen's top-left).
    static constexpr float PanelX = 12.0f;
    static constexpr float PanelY = 12.0f;
    static constexpr float PanelWidth = 280.0f;
    static constexpr float PanelHeight = 220.0f;
    // The state's round and countdown.
    static constexpr int StateRound = 1;
    static constexpr int StateSecondsLeft = 30;

    // The controller driven; found among the children, else made from controllerPrefab.
    engine::Ref<BoardController> controller;
    engine::Ref<engine::GameObject> controllerPrefab;
    // Copied into the controller's offsetRowModel before each build.
    bool expectOffsetRows = true;
    // Holds the UnitPrefabCatalog the unit models come from.
    engine::Ref<engine::Component> unitSource;
    // Off: the state carries no units and no model is placed.
    bool spawnUnits = true;
    // 1 square cells, anything else offset rows.
    int gridType = SquareGrid;
    // Cells per side, kept within MinSide .. MaxSide at each build.
    int width = 8;
    int height = 8;
    bool buildOnStart = true;
    bool showPanel = true;
    // The models placed by the sandbox; a clone places its own.
    engine::Transient<std::vector<engine::Ref<world::CharacterView>>> spawned;
    // The settings of the last build (Describe).
    std::string lastDescription;
    // The controller was made by the sandbox (and goes with it).
    bool createdController = false;

    BoardSandbox() = default;
    BoardSandbox(const BoardSandbox&) = default;

    // The six units of a board of w x h cells: three on the first cells, three on the far corner.
    static std::vector<net::BoardUnitEntry> DefaultUnits(int w, int h);

    // Rebuilds the board from the current settings.
    void Build();
    // Finds the controller among the children or makes it from the prefab; false without one.
    // The missing prefab is logged only when asked.
    enum class ReportMissing { No, Yes };
    bool EnsureController(ReportMissing report = ReportMissing::Yes);
    void PlaceUnits(const std::vector<net::BoardUnitEntry>& units);
    void ClearUnits();
    std::string Describe() const;
    void EnableBoardCamera();
    bool HasUnitSource() const;
    // The settings changed from outside: rebuilds while playing when they differ from the last build.
    void OnValidate();
    // Draws the panel (while showPanel is on and the application plays).
    void OnGUI(engine::ImmediateGui& gui);

    // The state the last build handed to the controller.
    const net::BoardState& LastState() const { return *m_lastState; }
    engine::ImmediateGui* Panel() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    BoardGridBuilder* GridBuilder() const;
    net::BoardState MakeState(const std::vector<net::BoardUnitEntry>& units) const;

    engine::Transient<engine::Ref<engine::ImmediateGui>> m_panel;
    engine::Transient<net::BoardState> m_lastState;
    engine::Subscriptions m_subscriptions;
};

} // namespace board
