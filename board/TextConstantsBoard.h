/*
 * Holds the strings the board code shares: object names, shader names, log texts and the sandbox's
 * data. They are constexpr views of literals, valid for the whole run; a call that wants a
 * std::string has to build one, as UnitBoardView::ShowEffect does. Texts with {0} or {1} are
 * filled by position, so the numbers must agree with the order of the arguments at the call. Texts
 * that end in a space or begin with a colon are pieces of a longer message, joined around a value.
 */
#pragma once

#include <string_view>

// Texts of the battle board.
namespace TextConstants {

inline constexpr std::string_view BoardControllerName = "BoardController";
inline constexpr std::string_view BoardCameraName = "BoardCamera";

// The board camera's post-processing (its mouse axes are the world camera's, InputAxisD and C).
inline constexpr std::string_view PostProcessLayerName = "PostProcessing";
inline constexpr std::string_view PostProcessVolumeName = "BoardPostVolume";
inline constexpr std::string_view PostProcessProfileName = "BoardPostProfile";

// The authored tile layout: tiles are named <prefix><x>_<y>, under one root per grid kind.
inline constexpr std::string_view TilePrefixA = "Tile_";
// With x 3 and y 2 this prefix gives Hex_3_2. The underscore belongs to the prefix, so the rest of
// the name is the two numbers and their separator.
inline constexpr std::string_view TilePrefixB = "Hex_";
inline constexpr std::string_view TilePrefixC = "Cell_";
inline constexpr std::string_view OffsetLayoutRootName = "OffsetTiles";
inline constexpr std::string_view ScaledLayoutRootName = "ScaledTiles";
inline constexpr std::string_view BoardLayoutName = "BoardLayout";
inline constexpr std::string_view CellRootName = "BoardCells";
// No separator ends this prefix, so ClipBox, ClipBox1 and ClipBox_a all begin with it.
inline constexpr std::string_view ClipBoxPrefix = "ClipBox";

// Objects the grid builder makes.
inline constexpr std::string_view CellNameFormat = "Cell_{0}_{1}";
// Here and in the formats below, 3 and 2 give Plate_3_2, Outline_3_2 or Ring_3_2: names for the
// same pair of numbers differ only in the word in front.
inline constexpr std::string_view PlateNameFormat = "Plate_{0}_{1}";
inline constexpr std::string_view OutlineNameFormat = "Outline_{0}_{1}";
inline constexpr std::string_view RingNameFormat = "Ring_{0}_{1}";
inline constexpr std::string_view InnerRingNameFormat = "InnerRing_{0}_{1}";
inline constexpr std::string_view OverlayNameFormat = "Overlay_{0}_{1}";
inline constexpr std::string_view CombinedRootName = "CombinedTiles";
inline constexpr std::string_view CombinedInsideName = "CombinedInside";
inline constexpr std::string_view CombinedOutsideName = "CombinedOutside";
inline constexpr std::string_view HexMeshName = "BoardHexagon";
inline constexpr std::string_view RingMeshName = "BoardRing";
inline constexpr std::string_view InnerRingMeshName = "BoardInnerRing";
// Both halves are arguments, so BoardRing and 2 give BoardRing_2.
inline constexpr std::string_view RingMeshNameFormat = "{0}_{1}";
inline constexpr std::string_view ClipMaterialName = "BoardTileClip";

// Shaders and their properties.
inline constexpr std::string_view ClipShaderName = "Board/TileClip";
inline constexpr std::string_view OverlayShaderName = "Board/Overlay";
inline constexpr std::string_view OverlayShaderFallbackName = "Unlit";
inline constexpr std::string_view OverlayShaderLastName = "Sprite";
inline constexpr std::string_view ColorPropertyName = "_Color";
inline constexpr std::string_view BaseColorPropertyName = "_BaseColor";
// A shader property is looked up by its exact string, so a change here needs the same change in
// the shader that declares it.
inline constexpr std::string_view ClipCountProperty = "_ClipCount";
inline constexpr std::string_view ClipMatrixProperty = "_ClipMatrices";
inline constexpr std::string_view ClipExtentProperty = "_ClipExtents";

// Log texts; every formatted one takes BoardLogPrefix as {0}.
inline constexpr std::string_view BoardLogPrefix = "[Board]";
// Carries the prefix in its own text and has no placeholder, so putting BoardLogPrefix in front
// would print [Board] twice.
inline constexpr std::string_view BoardCellPrefabMissing = "[Board] no cell prefab: the board is not built";
inline constexpr std::string_view BoardLayoutMissing = "[Board] no tiles under the board layout: the board is not built";
// Unlike the text above, which reports that no board is built, this one announces a switch to the
// scaled grid.
inline constexpr std::string_view BoardOffsetLayoutMissing
    = "[Board] no tiles under the offset-row layout: building the scaled grid instead";
inline constexpr std::string_view BoardRegionNotFoundFormat = "{0} no block of {1} x {2} cells covers any tile";
inline constexpr std::string_view BoardRegionEmptyFormat = "{0} the block of {1} x {2} cells holds no tile";
// Five values: the prefix, 45, 48, 2 and 4 give "[Board] the block covers 45 of 48 cells at origin
// (2, 4)".
inline constexpr std::string_view BoardRegionShortFormat = "{0} the block covers {1} of {2} cells at origin ({3}, {4})";
inline constexpr std::string_view BoardNoCellsFormat = "{0} the block of {1} x {2} cells made no cell";
inline constexpr std::string_view BoardOddOriginFormat
    = "{0} the best block starts on odd row {1} ({2} x {3} cells, {4} covered)";
// Takes eight values, {0} to {7}; the covered count at {5} stands alone, without the total it is
// measured against.
inline constexpr std::string_view BoardScaledSummaryFormat
    = "{0} scaled grid {1} x {2} at ({3}, {4}): {5} covered, scale {6}, {7} cells";
// Takes nine values, {0} to {8}. Its first six match the scaled summary, but {6} is the total here
// and the scale there, so the two argument lists can't be exchanged.
inline constexpr std::string_view BoardOffsetSummaryFormat
    = "{0} offset-row grid {1} x {2} at ({3}, {4}): {5} of {6} covered, {7} cells, odd origin row {8}";
inline constexpr std::string_view FitScaleFailedFormat = "{0} the layout's free area is unknown: scale {1}";
// The board controller: its objects and its log texts.
inline constexpr std::string_view BoardTypeMismatchFormat = "[Board] {0} is {1}";
// Fits {0} of the format above. Joined with the two pieces below, the message reads "[Board]
// offsetRowModel is true, but the grid builder's offset rows are false: the board model may not
// match its grid".
inline constexpr std::string_view BoardTypeMismatchLabel = "offsetRowModel";
// Numbering starts again at {0}, so this piece is formatted by itself with one value, not together
// with the piece before it.
inline constexpr std::string_view BoardTypeMismatchFormatB = ", but the grid builder's offset rows are {0}";
inline constexpr std::string_view BoardTypeMismatchTail = ": the board model may not match its grid";
inline constexpr std::string_view BoardModelMissing = "[Board] no board model prefab for the ";
inline constexpr std::string_view BoardModelNameA = "scaled layout";
inline constexpr std::string_view BoardModelNameB = "offset-row layout";
// Closes the sentence after one of the two layout names: "[Board] no board model prefab for the
// scaled layout: the board has no model".
inline constexpr std::string_view BoardModelMissingSuffix = ": the board has no model";
inline constexpr std::string_view BoardAreaMissing = "[Board] the board model ";
// The leading space matters: a model's name stands directly before it.
inline constexpr std::string_view BoardAreaMissingSuffix = " has no board layout: one is added";
inline constexpr std::string_view BoardBoundsChildName = "Bounds";
inline constexpr std::string_view BoundsExcludedNameA = "Sky";
// Skybox has its own entry although it begins with Sky, so the list also works when whole names
// are compared; a prefix test on Sky would take in names such as SkyBridge.
inline constexpr std::string_view BoundsExcludedNameB = "Skybox";
inline constexpr std::string_view BoundsExcludedNameC = "Ground";
inline constexpr std::string_view BoundsExcludedNameD = "Water";
inline constexpr std::string_view BoundsExcludedNameE = "Backdrop";
inline constexpr std::string_view BoundsExcludedNameF = "Horizon";
inline constexpr std::string_view BoundsExcludedPrefixA = "Fx_";
inline constexpr std::string_view BoundsExcludedPrefixB = "Light_";
inline constexpr std::string_view BoundsExcludedPrefixC = "Far_";
inline constexpr std::string_view BoundsExcludedPrefixD = "Cloud";
// Without an underscore, a prefix test on Tree also takes in Trees and TreeHouse, while Decor_
// leaves out Decoration.
inline constexpr std::string_view BoundsExcludedPrefixE = "Tree";
inline constexpr std::string_view BoundsExcludedPrefixF = "Mountain";
inline constexpr std::string_view BoundsExcludedPrefixG = "Decor_";
inline constexpr std::string_view BoundsExcludedPrefixH = "Hidden_";
inline constexpr std::string_view BoardModelObjectName = "BoardModel";
inline constexpr std::string_view SelectionMarkerName = "SelectionMarker";
inline constexpr std::string_view BoardFallbackObjectName = "BoardObject";
// The unit marker's objects.
inline constexpr std::string_view MarkerRootName = "UnitMarker";
inline constexpr std::string_view MarkerBackgroundName = "MarkerBackground";
inline constexpr std::string_view MarkerFillName = "MarkerFill";
inline constexpr std::string_view MarkerIconName = "MarkerIcon";
// Participant display names that never show the marker icon.
inline constexpr std::string_view ParticipantNamePattern = "^(?:[Bb]ot|[Gg]uest)[ _-]?[0-9]*$";
// What the board did with a reported action (written with the actor and target ids).
inline constexpr std::string_view PairLogEmptyIds = "board action: an id is empty";
inline constexpr std::string_view PairLogActorMissing = "board action: no such actor";
inline constexpr std::string_view PairLogNoTarget = "board action: no target and no opponent";
// Ends in a space so that one of the two texts below completes it, as in "board action: played
// towards the nearest opponent".
inline constexpr std::string_view PairLogActionPrefix = "board action: played towards ";
inline constexpr std::string_view PairLogTargetFound = "the target";
inline constexpr std::string_view PairLogNearestFound = "the nearest opponent";
inline constexpr std::string_view UnitEffectKeyB = "UnitEffectB";
inline constexpr std::string_view BoardCellOffGrid = "[Board] not on the grid, skipped: ";

// The unit board view's log lines.
inline constexpr std::string_view UnitBoardTooLargeFormat = "[UnitBoardView] a board of {0} x {1} is too large to show";
// UnitBoardView::HandleClick fills this with the column and the row unpacked from the clicked tag;
// column 3 and row 2 end the line with (3, 2).
inline constexpr std::string_view UnitBoardObjectClickedFormat = "[UnitBoardView] board object at ({0}, {1})";
// The effect of a unit with status 1.
inline constexpr std::string_view UnitEffectKeyA = "UnitEffectA";

// The board sandbox: its state, its six units, its log lines and its panel.
inline constexpr std::string_view SandboxStateId = "sandbox";
// The six ids must stay different: a view that matches units by id between states, as
// UnitBoardView does, would otherwise mix up their old cells.
inline constexpr std::string_view SandboxUnitId1 = "sandbox-unit-1";
inline constexpr std::string_view SandboxUnitId2 = "sandbox-unit-2";
inline constexpr std::string_view SandboxUnitId3 = "sandbox-unit-3";
inline constexpr std::string_view SandboxUnitId4 = "sandbox-unit-4";
inline constexpr std::string_view SandboxUnitId5 = "sandbox-unit-5";
inline constexpr std::string_view SandboxUnitId6 = "sandbox-unit-6";
inline constexpr std::string_view SandboxUnitName1 = "Warden";
inline constexpr std::string_view SandboxUnitName2 = "Archer";
inline constexpr std::string_view SandboxUnitName3 = "Mystic";
inline constexpr std::string_view SandboxUnitName4 = "Raider";
inline constexpr std::string_view SandboxUnitName5 = "Hunter";
inline constexpr std::string_view SandboxUnitName6 = "Imp";
inline constexpr std::string_view SandboxLogTag = "[BoardSandbox]";
// Has the sandbox tag written in, unlike SandboxBuiltFormat, which takes the tag as {0}.
inline constexpr std::string_view SandboxNoPrefab = "[BoardSandbox] no board controller and no controller prefab";
inline constexpr std::string_view SandboxNoController = "[BoardSandbox] the controller prefab carries no board controller";
inline constexpr std::string_view SandboxNoUnitSource = "[BoardSandbox] no unit catalogue: the units are not placed";
// {0} the log tag, {1} the grid type, {2} the width, {3} the height.
inline constexpr std::string_view SandboxBuiltFormat = "{0} built grid type {1}, {2} x {3}";
// {0} the grid type, {1} the width, {2} the height, {3} offset rows expected, {4} units spawned.
inline constexpr std::string_view SandboxDescribeFormat = "grid {0}, {1} x {2}, offset rows {3}, units {4}";
inline constexpr std::string_view SandboxPanelName = "BoardSandboxPanel";
inline constexpr std::string_view SandboxPanelTitle = "Board sandbox";
inline constexpr std::string_view SandboxGridTypeFormat = "Grid type: {0}";
// Shown while the grid type is 1 (square), else the other.
inline constexpr std::string_view SandboxGridTypeButtonA = "Switch to offset rows";
// The button names the layout a press leads to, not the one on show.
inline constexpr std::string_view SandboxGridTypeButtonB = "Switch to square cells";
inline constexpr std::string_view SandboxWidthFormat = "Width: {0}";
inline constexpr std::string_view SandboxHeightFormat = "Height: {0}";
inline constexpr std::string_view SandboxRebuild = "Rebuild";

} // namespace TextConstants
