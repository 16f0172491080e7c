/*
 * Collects the fixed texts of several panels in one place: log messages, storage keys, asset
 * member names, prefab object names and visible labels. They differ in what a change affects: a
 * label or log text is only read by people, while a key, member or object name has to match data
 * kept elsewhere. The TextConstants namespace is shared with other headers, so a constant's name
 * must be unique across all those included together.
 */
#pragma once

#include <array>
#include <string_view>

// Texts of the interface shell's panels: login, map, chat, the panel screens and the world's
// interface callbacks.
namespace TextConstants {

// Chat panel. The sprite tag format takes the sprite's index as its only argument; the partner
// kinds choose the icons (MessageTypeUnit is the first kind).
inline constexpr std::string_view AllPartnersLabel = "Everyone";
// RichTextEscape splits this at "{0}" into "<sprite=" and ">" to recognise a typed tag.
// "<sprite=12>" matches with length 8 + 2 + 1 = 11 and stays a tag; with five digits it does not
// match, and its '<' is escaped. Without the "{0}" no sprite tag would be recognised at all.
inline constexpr std::string_view SpriteTagFormat = "<sprite={0}>";
inline constexpr std::string_view PartnerKindB = "friend";
inline constexpr std::string_view PartnerKindC = "guild";
inline constexpr std::string_view PartnerKindD = "staff";
inline constexpr std::string_view ChatRowsHostMissingLog
    = "The chat panel's coroutine host is missing or inactive: its rows are not rebuilt";
// A complete sentence with no trailing space, unlike texts such as MapIndexOutOfRangeLog, which
// expect a value after them.
inline constexpr std::string_view ChatListNotAListLog = "The chat frame's message list is not a scroll list panel";

// Login screen: the remembered name is a preference; the password and the code live in the
// protected store, under their keys, in its own directory and file below the persistent data path.
inline constexpr std::string_view LoginNameKey = "login.name";
// The key is the identity of the stored value: after a change of spelling, a password saved under
// the old key is no longer found. The same holds for the code's key and for the remembered name.
inline constexpr std::string_view LoginPasswordKey = "login.password";
inline constexpr std::string_view LoginCodeKey = "login.code";
inline constexpr std::string_view ProtectedStoreDirectory = "protected";
// Changing this or the directory name makes the client look in a new place and leaves an existing
// store behind unread.
inline constexpr std::string_view ProtectedStoreFile = "secrets.json";
inline constexpr std::string_view ProtectedStoreNotAFileLog = "The protected store is not a plain file and is ignored";
// The mode is octal: read and write for the owner, nothing for group and others. It is written out
// in the text, so it has to be kept in step with the mode that is really set.
inline constexpr std::string_view ProtectedStoreWidenedLog
    = "The protected store could be read by others; its mode is set back to 0600";
inline constexpr std::string_view ProtectedStoreMalformedLog = "The protected store is unreadable and counts as empty";
inline constexpr std::string_view ProtectedStoreWriteFailedLog = "The protected store could not be written";
// This and the next text name the two possible homes of the store, the desktop's service or the
// file, so the log tells which one is in use.
inline constexpr std::string_view ProtectedStoreUsesKeyringLog = "The protected store uses the desktop's secret service";
inline constexpr std::string_view ProtectedStoreUsesFileLog
    = "No session keyring answers: the protected store uses its owner-only file";
inline constexpr std::string_view ProtectedStoreKeyringReadFailedLog = "The secret service could not be read";
// The secret service's schema and item label; the probe key is never stored.
inline constexpr std::string_view ProtectedStoreSchemaName = "client.game.ProtectedStore";
// The secret service finds items by their attributes, so this name is part of the lookup. Items
// stored under another attribute name would not match.
inline constexpr std::string_view ProtectedStoreKeyAttribute = "key";
// Differs from the login keys, so that asking for it cannot hit a remembered password or code.
inline constexpr std::string_view ProtectedStoreProbeKey = "probe";
// A caption for people who browse their keyring; unlike the attribute, it plays no part in finding
// the item.
inline constexpr std::string_view ProtectedStoreItemLabel = "Game client secret: ";
inline constexpr std::string_view LoginPrefsSaveFailedLog
    = "The remembered login name could not be saved; the login is not sent";
// Kept apart from LoginPrefsSaveFailedLog so that the log shows which of the two places failed,
// the preferences or the protected store.
inline constexpr std::string_view LoginSecretSaveFailedLog
    = "A remembered login secret could not be stored; the login is not sent";

// Map panel.
inline constexpr std::string_view MapIndexOutOfRangeLog = "The map panel has no map picture of index ";
inline constexpr std::string_view MapCoordinatesRefusedLog = "Typed map coordinates are not numbers";

// HUD toggle button and clickable image.
inline constexpr std::string_view HudToggleButtonMissing = "A HUD toggle button has no Button on its object";
inline constexpr std::string_view ClickableImageMissing = "A clickable image has no RawImage on its object";

// Panel screens.
inline constexpr std::string_view PanelGoneLog = "A screen's panel was destroyed and is not switched";
inline constexpr std::string_view PanelNotRegisteredLog = "A screen names a panel that is not registered";

// Members of the world settings asset.
inline constexpr std::string_view WorldSettingsFirstValueMember = "firstValue";
// These spellings have to equal the member names inside the asset, so a rename here needs the same
// rename in the asset's data.
inline constexpr std::string_view WorldSettingsReportDistanceMember = "reportDistance";
inline constexpr std::string_view WorldSettingsValueBMember = "valueB";
inline constexpr std::string_view WorldSettingsValueCMember = "valueC";
inline constexpr std::string_view WorldSettingsRegionRadiusMember = "regionRadius";
inline constexpr std::string_view WorldSettingsValueDMember = "valueD";
inline constexpr std::string_view WorldSettingsSpecialPointMember = "specialPoint";
inline constexpr std::string_view WorldSettingsPointBMember = "pointB";
inline constexpr std::string_view WorldSettingsPointCMember = "pointC";
inline constexpr std::string_view WorldSettingsNumberFormatMember = "numberFormat";

// The unit command controller's action texts that the delayed avatar action answers.
inline constexpr std::string_view WorldActionA = "approach";
// Compared as text with what the controller sends, so both sides must keep the same spelling.
inline constexpr std::string_view WorldActionB = "gather";

// Object names and labels of the panel prefabs.
inline constexpr std::string_view HudToggleName = "HudToggle";
// In this group the constants ending in Name identify objects and those ending in Label are shown
// to the player. Where both have the same text, as with MapChooseName and MapChooseLabel, they
// still stay separate, so a caption can be reworded without touching the prefab.
inline constexpr std::string_view ClickableImageName = "ClickableImage";
inline constexpr std::string_view PanelLabelName = "Label";
inline constexpr std::string_view MapPanelName = "MapPanel";
inline constexpr std::string_view MapPictureName = "Picture";
// The pictures of the images bundle by map index: the four areas, then the terrain.
inline constexpr std::array<std::string_view, 5> MapPictureNames {"Map0", "Map1", "Map2", "Map3", "TerrainMap"};
inline constexpr std::string_view MapOverlayName = "Overlay";
inline constexpr std::string_view MapMarkerName = "PlayerMarker";
inline constexpr std::string_view MapCursorName = "Cursor";
inline constexpr std::string_view MapCloseName = "Close";
inline constexpr std::string_view MapChooseName = "Choose";
// The object of the x coordinate's field; CloseLabel has the same text "X" but is a caption and
// has nothing to do with it.
inline constexpr std::string_view MapXFieldName = "X";
inline constexpr std::string_view MapYFieldName = "Y";
inline constexpr std::string_view MapGoName = "Go";
inline constexpr std::string_view CloseLabel = "X";
inline constexpr std::string_view MapChooseLabel = "Choose";
inline constexpr std::string_view MapGoLabel = "Go";
inline constexpr std::string_view ChatPanelName = "ChatPanel";
inline constexpr std::string_view ChatScreenPanelName = "ChatScreenPanel";
inline constexpr std::string_view ChatPartnerRowName = "PartnerRow";
inline constexpr std::string_view SpriteButtonName = "SpriteButton";
// Object names repeat between panels, here with MapCloseName, so a name identifies an object only
// within its own panel.
inline constexpr std::string_view ChatCloseName = "Close";
inline constexpr std::string_view ChatButtonAName = "Contacts";
inline constexpr std::string_view ChatButtonBName = "Smileys";
inline constexpr std::string_view ChatPartnersName = "Partners";
inline constexpr std::string_view ChatPartnerIconName = "Icon";
inline constexpr std::string_view ChatMessagesName = "Messages";
inline constexpr std::string_view ChatContentName = "Content";
// The letters pair up: button A goes with side panel A (Contacts), button B with side panel B
// (Smileys).
inline constexpr std::string_view ChatSidePanelAName = "ContactsPanel";
inline constexpr std::string_view ChatSidePanelBName = "SmileysPanel";
inline constexpr std::string_view ChatSpriteGridName = "Grid";
inline constexpr std::string_view ChatInputName = "Input";
inline constexpr std::string_view ChatSendName = "Send";
inline constexpr std::string_view ChatButtonALabel = "Contacts";
inline constexpr std::string_view ChatButtonBLabel = "Smileys";
inline constexpr std::string_view ChatSendLabel = "Send";
inline constexpr std::string_view SwitchCheckName = "Check";
inline constexpr std::string_view LoginScreenName = "LoginScreen";
inline constexpr std::string_view LoginNameFieldName = "Name";
inline constexpr std::string_view LoginPasswordFieldName = "Password";
inline constexpr std::string_view LoginRevealName = "Reveal";
inline constexpr std::string_view LoginRememberLoginName = "RememberLogin";
inline constexpr std::string_view LoginRememberCodeName = "RememberCode";
inline constexpr std::string_view LoginCodeName = "Code";
inline constexpr std::string_view LoginPadName = "Pad";
inline constexpr std::string_view LoginClearName = "Clear";
inline constexpr std::string_view LoginSubmitName = "Submit";
inline constexpr std::string_view LoginRevealLabel = "Show";
// One choice covers the name and the password together, although they are kept in different
// places; the code has a choice of its own.
inline constexpr std::string_view LoginRememberLoginLabel = "Remember name and password";
inline constexpr std::string_view LoginRememberCodeLabel = "Remember code";
inline constexpr std::string_view LoginClearLabel = "Clear";
// The caption differs from the object's name, which is "Submit"; a search of the prefab for "Sign
// in" finds no object.
inline constexpr std::string_view LoginSubmitLabel = "Sign in";

} // namespace TextConstants
