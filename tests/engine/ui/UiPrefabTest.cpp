/*
 * Checks that a copy made from a prefab keeps its settings and layout but refers to its own child
 * label, not the prefab's. The prefab is an input field with a label below it; the copy goes into
 * a 300 x 200 list at the screen centre, which spans x 250 to 550 and y 200 to 400.
 */
#include "UiTestSupport.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using uitest::RectOf;
using uitest::UiScene;

using UiPrefabTest = UiScene;

TEST_F(UiPrefabTest, AnInstanceKeepsItsSettingsAndPointsAtItsOwnParts)
{
    GameObject& prefab = GameObject::CreatePrefab("Row");
    RectTransform& prefabRect = prefab.AddComponent<RectTransform>();
    prefabRect.SetAnchorMin({ 0, 1 });
    prefabRect.SetAnchorMax({ 1, 1 });
    prefabRect.SetPivot({ 0.5f, 1 });
    prefabRect.SetSizeDelta({ -20, 40 });
    prefabRect.SetAnchoredPosition({ 0, -10 });
    prefab.AddComponent<Image>();
    InputField& prefabField = prefab.AddComponent<InputField>();
    prefabField.SetCharacterLimit(5);
    Text& prefabLabel = CreateUIObject("Label", &prefab.transform()).AddComponent<Text>();
    // This reference points inside the prefab's own hierarchy, so the copy must have it redirected
    // to the matching child. Otherwise typing in a copy would change the prefab's label.
    prefabField.SetTextComponent(&prefabLabel);
    int prefabEdits = 0;
    prefabField.onValueChanged.AddListener([&](const std::string&) { ++prefabEdits; });

    GameObject& list = CreateUIObject("List", &root());
    RectOf(list).SetSizeDelta({ 300, 200 });
    // Passing the component copies its whole object and returns the matching component on the
    // copy.
    InputField& copy = GameObject::Instantiate(prefabField, &list.transform());

    ASSERT_NE(copy.textComponent(), nullptr);
    EXPECT_NE(copy.textComponent(), &prefabLabel);
    EXPECT_TRUE(copy.textComponent()->transform().IsChildOf(copy.transform()));
    copy.SetText("abcdefgh");
    EXPECT_EQ(copy.textComponent()->text(), "abcde") << "the limit came along, the label is the copy's own";
    EXPECT_EQ(prefabEdits, 0) << "listeners stay with the original";

    // Placed by its anchors in the new parent: the full width less 20, 10 below the top.
    const auto corners = RectOf(copy.gameObject()).GetWorldCorners();
    // Corner 0 is the lower left, 1 the upper left and 2 the upper right. The negative width delta
    // of -20 is split evenly by the centred pivot, 10 on each side.
    EXPECT_FLOAT_EQ(corners[1].x, 250 + 10);
    EXPECT_FLOAT_EQ(corners[2].x, 550 - 10);
    EXPECT_FLOAT_EQ(corners[1].y, 400 - 10);
    EXPECT_FLOAT_EQ(corners[1].y - corners[0].y, 40);
}

} // namespace
