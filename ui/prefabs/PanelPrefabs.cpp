/*
 * Assembles the map, chat and login panels and the chat's row and button templates as object
 * trees. Each panel function makes a root, puts the behaviour on it, then adds the parts and
 * stores pointers to them in the behaviour's fields, so a part that is added but not stored stays
 * unknown to the panel. Builder gives the parts a common look, while PrefabParts does the
 * placement. Offsets are measured from the given anchor with y pointing up, so parts hung from a
 * top edge have negative y. Positions are plain numbers that fit together: changing one size
 * usually means moving its neighbours.
 */
#include "ui/prefabs/PanelPrefabs.h"

#include "ui/prefabs/PrefabParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/panels/ChatPanel.h"
#include "ui/panels/ChatScreenPanel.h"
#include "ui/widgets/ClickableImage.h"
#include "ui/widgets/ContactRow.h"
#include "ui/panels/LoginScreen.h"
#include "ui/panels/MapPanel.h"
#include "ui/prefabs/ShellPrefabs.h"
#include "ui/widgets/TextBlockRow.h"
#include "ui/TextConstantsPanels.h"

#include <string>
#include <string_view>

namespace ui {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// The panels' own look on PrefabParts' placement: a larger font, light labels on the buttons and
// a larger switch.
class Builder {
public:
    // A label that fills its parent, in the panels' font.
    static engine::Text& Label(GameObject& parent, std::string_view text)
    {
        engine::Text& label = PrefabParts::Label(parent, text);
        label.SetFontSize(kFontSize);
        return label;
    }

    // The image is both the visible background and the graphic the button tints for its states, so
    // it is added before the button refers to it. The label goes on a child object.
    static engine::Button& Button(GameObject& parent, std::string_view name, std::string_view label, Vector2 anchor,
        Vector2 size, Vector2 offset = {})
    {
        GameObject& object = PrefabParts::Element(parent, name, anchor, size, offset);
        auto& image = object.AddComponent<engine::Image>();
        image.SetColor(PrefabParts::ButtonColour);
        auto& button = object.AddComponent<engine::Button>();
        button.SetTargetGraphic(&image);
        Label(object, label);
        return button;
    }

    static engine::InputField& Field(
        GameObject& parent, std::string_view name, Vector2 anchor, Vector2 size, Vector2 offset = {})
    {
        engine::InputField& field = PrefabParts::Field(parent, name, anchor, size, offset);
        // The field comes complete from PrefabParts; this changes the size of the typed text to
        // match the labels.
        field.textComponent()->SetFontSize(kFontSize);
        return field;
    }

    static GameObject& Box(GameObject& parent, std::string_view name, Vector2 anchor, Vector2 size, Vector2 offset)
    {
        GameObject& object = PrefabParts::Element(parent, name, anchor, size, offset);
        object.AddComponent<engine::Image>().SetColor(kBoxColour);
        return object;
    }

    // A switch with its label to the right: a box, and a check mark shown while it is on.
    static engine::Toggle& Switch(
        GameObject& parent, std::string_view name, std::string_view label, Vector2 anchor, Vector2 offset)
    {
        GameObject& object = PrefabParts::Element(parent, name, anchor, kSwitchSize, offset);
        auto& box = object.AddComponent<engine::Image>();
        auto& toggle = object.AddComponent<engine::Toggle>();
        toggle.SetTargetGraphic(&box);
        // The check mark is 21.6 square (36 * 0.6) and centred, so the box stays visible as a
        // border around it.
        GameObject& check
            = PrefabParts::Element(object, TextConstants::SwitchCheckName, {0.5f, 0.5f}, kSwitchSize * 0.6f);
        auto& checkImage = check.AddComponent<engine::Image>();
        checkImage.SetColor(engine::Color::green());
        checkImage.SetRaycastTarget(false);
        // The toggle shows and hides this graphic with its value, while the box set as target
        // graphic stays visible.
        toggle.SetGraphic(&checkImage);
        // The caption starts at 46, which is the box's 36 plus a gap of 10, and so lies outside
        // the switch's own rectangle. With its raycast off, a click on the words does not flip the
        // switch; the box has to be hit.
        GameObject& text = PrefabParts::Element(object, TextConstants::PanelLabelName, {0.0f, 0.5f},
            {300.0f, kSwitchSize.y}, {kSwitchSize.x + 10.0f, 0.0f});
        auto& caption = text.AddComponent<engine::Text>();
        caption.SetText(std::string(label));
        caption.SetFontSize(kFontSize);
        caption.SetRaycastTarget(false);
        return toggle;
    }

    // A small mark that never takes the pointer.
    static RectTransform& Mark(GameObject& parent, std::string_view name, Vector2 size, engine::Color colour)
    {
        GameObject& object = PrefabParts::Element(parent, name, {0.0f, 0.0f}, size);
        // With the pivot in the middle, a position given to the mark is where its centre lands,
        // not its lower-left corner.
        RectTransform& rect = PrefabParts::RectOf(object);
        rect.SetPivot({0.5f, 0.5f});
        auto& image = object.AddComponent<engine::Image>();
        image.SetColor(colour);
        image.SetRaycastTarget(false);
        return rect;
    }

    static constexpr float kFontSize = 24.0f;
    static constexpr Vector2 kSwitchSize {36.0f, 36.0f};
    static constexpr engine::Color kBoxColour {0.2f, 0.2f, 0.25f, 1.0f};
};

constexpr Vector2 kMapPanelSize {760.0f, 560.0f};
constexpr Vector2 kMapPictureSize {500.0f, 500.0f};
constexpr Vector2 kMapButtonSize {180.0f, 44.0f};
constexpr Vector2 kMapMarkSize {16.0f, 16.0f};
constexpr float kMapColumn = -20.0f;
constexpr float kMapMargin = 30.0f;

constexpr Vector2 kChatPanelSize {760.0f, 560.0f};
constexpr Vector2 kChatTabSize {140.0f, 44.0f};
constexpr Vector2 kChatAreaSize {740.0f, 380.0f};
constexpr Vector2 kChatSideSize {300.0f, 380.0f};
constexpr Vector2 kChatAreaOffset {10.0f, -64.0f};
constexpr Vector2 kSpriteButtonSize {140.0f, 140.0f};
constexpr float kSpriteGridScale = 0.5f;
constexpr float kChatRowPadding = 8.0f;
constexpr float kContactRowPadding = 12.0f;
constexpr Vector2 kLoginSize {520.0f, 580.0f};
constexpr Vector2 kLoginFieldSize {360.0f, 44.0f};
constexpr Vector2 kPadCell {70.0f, 50.0f};
constexpr Vector2 kPadSpacing {10.0f, 10.0f};
constexpr int kPadColumns = 3;
constexpr int kDigits = 10;
constexpr Vector2 kCloseSize {44.0f, 44.0f};
constexpr Vector2 kCloseOffset {-10.0f, -10.0f};

} // namespace

GameObject& PanelPrefabs::BuildMapPanel()
{
    GameObject& root = PrefabParts::Root(TextConstants::MapPanelName, kMapPanelSize);
    auto& panel = root.AddComponent<MapPanel>();
    panel.MapNames.assign(TextConstants::MapPictureNames.begin(), TextConstants::MapPictureNames.end());

    ClickableImage& picture = ClickableImage::Create(root.transform());
    picture.gameObject().SetName(std::string(TextConstants::MapPictureName));
    RectTransform& pictureRect = PrefabParts::Place(picture.gameObject(), {0.0f, 0.5f}, kMapPictureSize);
    // The picture's own space has its origin at its middle: the cell arithmetic relies on it.
    pictureRect.SetPivot({0.5f, 0.5f});
    // Set after the pivot, because the anchored position is that of the pivot. The centre goes to
    // 30 + 250 = 280, so the picture spans 30 to 530 and leaves the right side of the 760 wide
    // panel to the buttons.
    pictureRect.SetAnchoredPosition({kMapMargin + kMapPictureSize.x / 2, 0.0f});
    panel.MapImage = &picture;

    // The overlay has the picture's size and centre, so it covers it exactly; with its raycast
    // off, clicks still reach the picture below.
    GameObject& overlay
        = PrefabParts::Element(picture.gameObject(), TextConstants::MapOverlayName, {0.5f, 0.5f}, kMapPictureSize);
    overlay.AddComponent<engine::RawImage>().SetRaycastTarget(false);
    overlay.SetActive(false);
    panel.Overlay = &overlay;
    panel.PlayerMarker
        = &Builder::Mark(picture.gameObject(), TextConstants::MapMarkerName, kMapMarkSize, engine::Color::yellow());
    panel.Cursor
        = &Builder::Mark(picture.gameObject(), TextConstants::MapCursorName, kMapMarkSize, engine::Color::red());
    panel.Cursor->gameObject().SetActive(false);

    const Vector2 topRight {1.0f, 1.0f};
    panel.CloseButton = &Builder::Button(
        root, TextConstants::MapCloseName, TextConstants::CloseLabel, topRight, kCloseSize, kCloseOffset);
    panel.ChooseButton = &Builder::Button(root, TextConstants::MapChooseName, TextConstants::MapChooseLabel, topRight,
        kMapButtonSize, {kMapColumn, -80.0f});
    panel.ChooseButton->gameObject().SetActive(false);
    // The fields and the go button step down by 54: a height of 44 plus a gap of 10.
    panel.XField = &Builder::Field(root, TextConstants::MapXFieldName, topRight, kMapButtonSize, {kMapColumn, -160.0f});
    panel.YField = &Builder::Field(root, TextConstants::MapYFieldName, topRight, kMapButtonSize, {kMapColumn, -214.0f});
    panel.GoButton = &Builder::Button(
        root, TextConstants::MapGoName, TextConstants::MapGoLabel, topRight, kMapButtonSize, {kMapColumn, -268.0f});
    return root;
}

GameObject& PanelPrefabs::BuildChatPanel()
{
    GameObject& root = PrefabParts::Root(TextConstants::ChatPanelName, kChatPanelSize);
    auto& panel = root.AddComponent<ChatPanel>();
    panel.CoroutineHost = &panel;

    const Vector2 topLeft {0.0f, 1.0f};
    const Vector2 topRight {1.0f, 1.0f};
    panel.CloseButton = &Builder::Button(
        root, TextConstants::ChatCloseName, TextConstants::CloseLabel, topRight, kCloseSize, kCloseOffset);
    panel.ButtonA = &Builder::Button(
        root, TextConstants::ChatButtonAName, TextConstants::ChatButtonALabel, topLeft, kChatTabSize, {10.0f, -10.0f});
    // The top row runs left to right with gaps of 10: button A covers 10 to 150, button B 160 to
    // 300, and the partner dropdown starts at 310.
    panel.ButtonB = &Builder::Button(
        root, TextConstants::ChatButtonBName, TextConstants::ChatButtonBLabel, topLeft, kChatTabSize, {160.0f, -10.0f});

    GameObject& dropdownObject
        = PrefabParts::Element(root, TextConstants::ChatPartnersName, topLeft, {260.0f, 44.0f}, {310.0f, -10.0f});
    auto& dropdownImage = dropdownObject.AddComponent<engine::Image>();
    auto& dropdown = dropdownObject.AddComponent<engine::Dropdown>();
    dropdown.SetTargetGraphic(&dropdownImage);
    engine::Text& caption = Builder::Label(dropdownObject, {});
    caption.SetRichText(false); // partner names are other players' texts
    dropdown.SetCaptionText(&caption);
    // The dropdown fills this image from the selected option, as it does the caption text. The
    // icon is 32 high in a 44 high box, which leaves 6 above and below to match the 6 at its left.
    GameObject& icon = PrefabParts::Picture(
        dropdownObject, TextConstants::ChatPartnerIconName, {0.0f, 0.5f}, {32.0f, 32.0f}, {6.0f, 0.0f});
    dropdown.SetCaptionImage(icon.GetComponent<engine::Image>());
    panel.PartnerDropdown = &dropdown;

    GameObject& messages = Builder::Box(root, TextConstants::ChatMessagesName, topLeft, kChatAreaSize, kChatAreaOffset);
    GameObject& messageContent = PrefabParts::Child(messages, TextConstants::ChatContentName);
    panel.MessageContent = &PrefabParts::TopStrip(messageContent, 0.0f);
    auto& messageScroll = messages.AddComponent<engine::ScrollRect>();
    // The strip the panel fills with message rows is also the scroll's content, so scrolling moves
    // the rows together.
    messageScroll.SetContent(panel.MessageContent.get());
    messageScroll.SetHorizontal(false);
    panel.MessageScroll = &messageScroll;

    // Side panel A lies over the right part of the message area: that area spans 10 to 750, and
    // this panel covers 450 to 750 at the same height.
    GameObject& sideA
        = Builder::Box(root, TextConstants::ChatSidePanelAName, topRight, kChatSideSize, {-10.0f, -64.0f});
    GameObject& partnerContent = PrefabParts::Child(sideA, TextConstants::ChatContentName);
    panel.PartnerContent = &PrefabParts::TopStrip(partnerContent, 0.0f);
    sideA.SetActive(false);
    panel.SidePanelA = &sideA;

    // Side panel B shares the message area's size and offset, so it covers the messages completely
    // while shown.
    GameObject& sideB = Builder::Box(root, TextConstants::ChatSidePanelBName, topLeft, kChatAreaSize, kChatAreaOffset);
    GameObject& grid
        = PrefabParts::Element(sideB, TextConstants::ChatSpriteGridName, topLeft, {0.0f, 0.0f}, {10.0f, -10.0f});
    // Eight buttons of 140 take 1120 at full size, too wide for the 740 box; at half scale they
    // take 560, gaps not counted.
    grid.transform().SetLocalScale({kSpriteGridScale, kSpriteGridScale, 1.0f});
    panel.SpriteGridContent = &grid.transform();
    sideB.SetActive(false);
    panel.SidePanelB = &sideB;

    const Vector2 bottomLeft {0.0f, 0.0f};
    // The bottom row shares the width: the input covers 10 to 570, and the send button, 170 wide
    // and 10 in from the right, covers 580 to 750.
    panel.Input = &Builder::Field(root, TextConstants::ChatInputName, bottomLeft, {560.0f, 50.0f}, {10.0f, 10.0f});
    panel.SendButton = &Builder::Button(root, TextConstants::ChatSendName, TextConstants::ChatSendLabel, {1.0f, 0.0f},
        {170.0f, 50.0f}, {-10.0f, 10.0f});

    auto* messageRow = ShellPrefabs::BuildTextBlockRow().GetComponent<TextBlockRow>();
    // Padding is set on the template, so that rows copied from it start with this value.
    messageRow->Padding = kChatRowPadding;
    panel.MessageRowTemplate = messageRow;
    panel.PartnerRowTemplate = BuildContactRow().GetComponent<ContactRow>();
    panel.SpriteButtonTemplate = BuildSpriteButton().GetComponent<engine::Button>();
    return root;
}

GameObject& PanelPrefabs::BuildContactRow()
{
    GameObject& root = PrefabParts::BareRoot(TextConstants::ChatPartnerRowName);
    // The height comes from ContactRow itself, so the template and the row class agree on it.
    PrefabParts::TopStrip(root, ContactRow::PreferredHeight);
    auto& image = root.AddComponent<engine::Image>();
    auto& button = root.AddComponent<engine::Button>();
    button.SetTargetGraphic(&image);
    auto& row = root.AddComponent<ContactRow>();
    row.Body = &Builder::Label(root, {});
    // Markup typed into a contact's name shows as plain characters instead of changing how the row
    // looks.
    row.Body->SetRichText(false);
    row.Padding = kContactRowPadding;
    return root;
}

GameObject& PanelPrefabs::BuildSpriteButton()
{
    GameObject& root = PrefabParts::BareRoot(TextConstants::SpriteButtonName);
    // At the sprite grid's half scale this 140 square is drawn 70 wide.
    PrefabParts::Place(root, {0.0f, 1.0f}, kSpriteButtonSize);
    auto& image = root.AddComponent<engine::Image>();
    root.AddComponent<engine::Button>().SetTargetGraphic(&image);
    return root;
}

GameObject& PanelPrefabs::BuildChatScreenPanel()
{
    // This frame takes its size and close button placement from the same constants as the chat
    // panel, so a change to them affects both.
    GameObject& root = PrefabParts::Root(TextConstants::ChatScreenPanelName, kChatPanelSize);
    auto& frame = root.AddComponent<ChatScreenPanel>();
    frame.CloseButton = &Builder::Button(
        root, TextConstants::ChatCloseName, TextConstants::CloseLabel, {1.0f, 1.0f}, kCloseSize, kCloseOffset);
    return root;
}

GameObject& PanelPrefabs::BuildLoginScreen()
{
    GameObject& root = PrefabParts::Root(TextConstants::LoginScreenName, kLoginSize);
    auto& login = root.AddComponent<LoginScreen>();
    const Vector2 topLeft {0.0f, 1.0f};

    login.NameField
        = &Builder::Field(root, TextConstants::LoginNameFieldName, topLeft, kLoginFieldSize, {20.0f, -20.0f});
    login.PasswordField
        = &Builder::Field(root, TextConstants::LoginPasswordFieldName, topLeft, kLoginFieldSize, {20.0f, -74.0f});
    // Typed characters are masked from the start. The reveal button sits in the same row: the
    // field ends at 380, and the button covers 390 to 500.
    login.PasswordField->SetContentType(engine::InputField::ContentType::Password);
    login.RevealButton = &Builder::Button(root, TextConstants::LoginRevealName, TextConstants::LoginRevealLabel,
        topLeft, {110.0f, 44.0f}, {390.0f, -74.0f});
    login.RememberLoginToggle = &Builder::Switch(
        root, TextConstants::LoginRememberLoginName, TextConstants::LoginRememberLoginLabel, topLeft, {20.0f, -130.0f});
    login.RememberCodeToggle = &Builder::Switch(
        root, TextConstants::LoginRememberCodeName, TextConstants::LoginRememberCodeLabel, topLeft, {20.0f, -176.0f});

    login.CodeDisplay = &Builder::Field(root, TextConstants::LoginCodeName, topLeft, {230.0f, 44.0f}, {20.0f, -226.0f});
    // The display cannot be typed into or selected, so digits from the keyboard do not get in and
    // the code has to be set by the form.
    login.CodeDisplay->SetReadOnly(true);
    login.CodeDisplay->SetInteractable(false);

    // Ten digits in three columns need four rows, the last with a single button. The size is 3 *
    // 70 + 2 * 10 = 230 wide and 4 * 50 + 3 * 10 = 230 high, as wide as the code display above.
    // The row count 4 is written out, so it must change along with the columns or the digits.
    GameObject& pad = PrefabParts::Element(root, TextConstants::LoginPadName, topLeft,
        {kPadColumns * kPadCell.x + (kPadColumns - 1) * kPadSpacing.x, 4 * kPadCell.y + 3 * kPadSpacing.y},
        {20.0f, -280.0f});
    auto& grid = pad.AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize(kPadCell);
    grid.SetSpacing(kPadSpacing);
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(kPadColumns);
    for (int digit = 0; digit < kDigits; ++digit) {
        const std::string text = std::to_string(digit);
        // Buttons are appended in digit order, so index 7 holds the button labelled 7. The anchor
        // given here has no lasting effect, since the grid layout places its children.
        login.DigitButtons.emplace_back(&Builder::Button(pad, text, text, topLeft, kPadCell));
    }

    const Vector2 bottomRight {1.0f, 0.0f};
    // The two buttons stack in the lower right: submit covers 20 to 70 above the bottom edge and
    // clear 90 to 140. Both start at x 300, clear of the pad, which ends at 250.
    login.ClearButton = &Builder::Button(root, TextConstants::LoginClearName, TextConstants::LoginClearLabel,
        bottomRight, {200.0f, 50.0f}, {-20.0f, 90.0f});
    login.SubmitButton = &Builder::Button(root, TextConstants::LoginSubmitName, TextConstants::LoginSubmitLabel,
        bottomRight, {200.0f, 50.0f}, {-20.0f, 20.0f});
    return root;
}

} // namespace ui
