/*
 * Holds the fixed texts of the inventory and item list screens as views over string literals, so
 * they cost no allocation and stay valid for the whole run. There is no logic and no order of use
 * here, but the texts play different parts. Object names and name markers have to match the
 * objects of the screens, and member names have to match the server's reply, so neither can be
 * changed here alone. Labels and log texts are only read by people and can be reworded freely.
 */
#pragma once

#include <string_view>

// Texts of the inventory and item screens.
namespace TextConstants {

// Objects of the inventory screen.
inline constexpr std::string_view InventoryScreenName = "InventoryScreen";
inline constexpr std::string_view InventoryHeaderName = "Header";
inline constexpr std::string_view InventoryDetailsName = "Details";
inline constexpr std::string_view InventoryBackName = "Back";
// Equal to InventoryBackName for now, yet separate: the label can be reworded while the object
// keeps its name.
inline constexpr std::string_view InventoryBackLabel = "Back";
inline constexpr std::string_view InventoryActionName = "Open";
inline constexpr std::string_view InventoryActionLabel = "Open";
inline constexpr std::string_view InventoryPanelButtonAName = "ShowItems";
inline constexpr std::string_view InventoryPanelButtonALabel = "Items";
inline constexpr std::string_view InventoryPanelButtonBName = "ShowDetails";
inline constexpr std::string_view InventoryPanelButtonBLabel = "Details";
inline constexpr std::string_view InventoryPanelAName = "ItemsPanel";
inline constexpr std::string_view InventoryPanelBName = "DetailsPanel";
inline constexpr std::string_view DetailRowsName = "DetailRows";
inline constexpr std::string_view SlotsRootName = "Slots";
inline constexpr std::string_view BagGridName = "Bag";
inline constexpr std::string_view BagViewportName = "Viewport";
inline constexpr std::string_view BagContentName = "Content";
inline constexpr std::string_view CategoryTabsName = "Tabs";
inline constexpr std::string_view InitHiddenChildA = "SlotsHint";
inline constexpr std::string_view InitHiddenChildB = "BagHint";
inline constexpr std::string_view CellTemplateName = "CellTemplate";
inline constexpr std::string_view DetailsIconHolderName = "DetailsIcon";
inline constexpr std::string_view DragIconName = "DragIcon";
// Children of the cells.
inline constexpr std::string_view SlotIconChildName = "SlotIcon";
// This and "SlotIcon" hold the text of SlotViewMarker too. They are not taken for slot views
// because only direct children of the slots root are tested.
inline constexpr std::string_view ChildObjectName = "SlotFrame";
inline constexpr std::string_view CellFrameChildName = "Frame";
inline constexpr std::string_view CellIconChildName = "Icon";
// A direct child of the slots root whose name holds this is a slot view.
inline constexpr std::string_view SlotViewMarker = "Slot";

// A slot's group comes from the first of these its name holds (see ItemSlotView::Bind); the
// marker makes a slot of groups 6, 10 and 11 the second cell.
inline constexpr std::string_view SlotKeyword01 = "Helmet";
// None of the twelve keywords contains another, so their order matters only for a name that holds
// two of them: one with both "Hand" and "Shield" goes by "Hand".
inline constexpr std::string_view SlotKeyword02 = "Armour";
inline constexpr std::string_view SlotKeyword03 = "Gloves";
inline constexpr std::string_view SlotKeyword04 = "Boots";
inline constexpr std::string_view SlotKeyword05 = "Belt";
inline constexpr std::string_view SlotKeyword06 = "Hand";
inline constexpr std::string_view SlotKeyword07 = "Ring";
inline constexpr std::string_view SlotKeyword08 = "Amulet";
inline constexpr std::string_view SlotKeyword09 = "Cloak";
inline constexpr std::string_view SlotKeyword10 = "Shield";
inline constexpr std::string_view SlotKeyword11 = "Mount";
inline constexpr std::string_view SlotKeyword12 = "Trophy";
// Holds none of the keywords itself, so adding it to a slot's name leaves the group as it was:
// "SecondHand" still goes by "Hand".
inline constexpr std::string_view NameMarker = "Second";

// A category tab is named this prefix and its number, 0 to 28 ("Category7").
inline constexpr std::string_view CategoryTabPrefix = "Category";

// Texts shown.
inline constexpr std::string_view ItemTextPrefix = "";
inline constexpr std::string_view DescriptionSuffix = "";
// The line break puts the text after it on a line of its own.
inline constexpr std::string_view DescriptionSeparator = "\n";
inline constexpr std::string_view InventoryHeaderPrefix = "";
// Brings its own spaces, so the two parts are joined without adding more: "A" and "B" give "A -
// B".
inline constexpr std::string_view InventoryHeaderSeparator = " - ";
inline constexpr std::string_view DefaultRowIconPath = "Textures/DetailRow";

// Members of the inventory reply the detail rows leave out.
inline constexpr std::string_view DetailSkipKey1 = "id";
// The same text as ItemNameMember, but a constant of its own: if the server renames the member,
// both need the new text.
inline constexpr std::string_view DetailSkipKey2 = "name";
inline constexpr std::string_view DetailSkipKey3 = "icon";
// The numbering goes from 3 to 5; there is no fourth key among these constants.
inline constexpr std::string_view DetailSkipKey5 = "tag";

// Log texts.
inline constexpr std::string_view UnknownTabLogPrefix = "Inventory: a category tab with an unknown name: ";
inline constexpr std::string_view MissingGridLog = "Inventory: the screen has no bag grid";
// A complete message, unlike the log texts ending in a colon and a space, which expect a detail
// behind them.
inline constexpr std::string_view DetailRowErrorLog = "Inventory: a detail row has fewer than three values";
inline constexpr std::string_view InventoryUnreadableLog = "Inventory: the inventory reply cannot be read: ";
inline constexpr std::string_view IconAddressRefusedLog = "Inventory: an icon address that is not http or https is not fetched: ";

// Members of the inventory reply and its records.
inline constexpr std::string_view InventoryHeaderAMember = "headerA";
inline constexpr std::string_view InventoryHeaderBMember = "headerB";
inline constexpr std::string_view InventoryCategoriesMember = "categories";
inline constexpr std::string_view InventoryEquippedMember = "equipped";
inline constexpr std::string_view InventoryBagMember = "bag";
inline constexpr std::string_view ItemNameMember = "name";
inline constexpr std::string_view ItemPlacementMember = "placement";
inline constexpr std::string_view ItemIconMember = "icon";
inline constexpr std::string_view ItemKindMember = "kind";
// The text is "itemType" and not "type", although the constant's name suggests the shorter form.
inline constexpr std::string_view ItemTypeMember = "itemType";
inline constexpr std::string_view ItemExtraMember = "extra";
inline constexpr std::string_view ItemIdMember = "id";
inline constexpr std::string_view ItemStatusMember = "status";
inline constexpr std::string_view PlacementHeightMember = "height";
// Rows count downwards while an entry's position holds the negated row: row 2 and column 3 become
// (3, -2) in EquippedItemEntry.
inline constexpr std::string_view PlacementRowMember = "row";
inline constexpr std::string_view PlacementWidthMember = "width";
inline constexpr std::string_view PlacementColumnMember = "column";
inline constexpr std::string_view PlacementLayerMember = "layer";

// Objects of the item list screen.
inline constexpr std::string_view ItemListScreenName = "ItemListScreen";
// The same text as CategoryTabPrefix but without a number, so it is not a tab name:
// SlotAssignment::CategoryFromTabName gives -1 for it.
inline constexpr std::string_view ItemListDropdownName = "Category";
inline constexpr std::string_view ItemRowsName = "Rows";
// Differs from InventoryEquippedMember only in its capital letter; this one names an object and
// the other a member of the reply, so they cannot stand in for each other.
inline constexpr std::string_view IconGridName = "Equipped";
inline constexpr std::string_view ItemListDetailsImageName = "DetailsImage";
inline constexpr std::string_view ItemListOpenName = "Open";
inline constexpr std::string_view ItemListOpenLabel = "Open";
inline constexpr std::string_view ItemListEquipName = "Equip";
inline constexpr std::string_view ItemListEquipLabel = "Equip";
inline constexpr std::string_view ItemListUnequipName = "Unequip";
// Differs from the object's name "Unequip", so a search for the object must use
// ItemListUnequipName and never this text.
inline constexpr std::string_view ItemListUnequipLabel = "Take off";
inline constexpr std::string_view ItemListSecondEquipName = "EquipSecond";
inline constexpr std::string_view ItemListSecondEquipLabel = "Second hand";

} // namespace TextConstants
