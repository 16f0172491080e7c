#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Sprite;

// A choice of one option among a list of texts with optional images. The chosen option is
// shown in captionText and captionImage. The value is kept within the options (0 for an empty
// list; -1, nothing chosen, is allowed only with a placeholder). onValueChanged is raised only
// when the value changes, and not by SetValueWithoutNotify. The open list is a state only:
// without a renderer there is no list to pick from, so choices come through the value.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;

        OptionData() = default;
        explicit OptionData(std::string optionText) : text(std::move(optionText)) { }
        OptionData(std::string optionText, std::shared_ptr<Sprite> optionImage)
            : text(std::move(optionText))
            , image(std::move(optionImage))
        {
        }
    };

    UIEvent<int> onValueChanged;

    const std::vector<OptionData>& options() const { return m_options; }
    // Replaces the list. The value stays, pulled into the new list without raising onValueChanged.
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& options);
    void AddOptions(const std::vector<OptionData>& options);
    void AddOptions(const std::vector<std::shared_ptr<Sprite>>& options);
    // Empties the list and sets the value to 0 without raising onValueChanged.
    void ClearOptions();

    int value() const { return m_value; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    // Shows the chosen option's text and image in the caption (the placeholder when none).
    void RefreshShownValue();

    Text* captionText() const { return m_captionText.get(); }
    void SetCaptionText(Text* text);
    Image* captionImage() const { return m_captionImage.get(); }
    void SetCaptionImage(Image* image);
    Graphic* placeholder() const { return m_placeholder.get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool IsExpanded() const { return m_expanded; }
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;
    void OnEnable() override;

private:
    void Set(int value, bool notify);
    int Clamp(int value) const;

    std::vector<OptionData> m_options;
    int m_value = 0;
    Ref<Text> m_captionText;
    Ref<Image> m_captionImage;
    Ref<Graphic> m_placeholder;
    bool m_expanded = false;
};

} // namespace engine
