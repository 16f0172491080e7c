#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/core/Transient.h"

#include <memory>

namespace engine {

class Image;
class Sprite;

// The base of the widgets a pointer or the keyboard works: whether it takes input, how it
// shows its state on its target graphic, and selection. A widget takes input when it is
// interactable, active and enabled, and no canvas group above it turns interaction off.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap, Animation };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable() const { return m_interactable; }
    void SetInteractable(bool value);
    bool IsInteractable() const;
    Transition transition() const { return m_transition; }
    void SetTransition(Transition transition);
    Graphic* targetGraphic() const { return m_targetGraphic.get(); }
    void SetTargetGraphic(Graphic* graphic);
    // The target graphic when it is an image.
    Image* image() const;
    const ColorBlock& colors() const { return m_colors; }
    void SetColors(const ColorBlock& colors);
    // Sprites of a sprite-swap transition; null keeps the image's own sprite.
    void SetStateSprites(std::shared_ptr<Sprite> highlighted, std::shared_ptr<Sprite> pressed,
        std::shared_ptr<Sprite> selected, std::shared_ptr<Sprite> disabled);

    SelectionState currentSelectionState() const;
    // Makes this the event system's selected object.
    virtual void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // Shows the current state on the target graphic.
    void UpdateTransition();

private:
    struct PointerState {
        bool pointerInside = false;
        bool pointerDown = false;
        bool hasSelection = false;
    };

    bool m_interactable = true;
    Transition m_transition = Transition::ColorTint;
    Ref<Graphic> m_targetGraphic;
    ColorBlock m_colors;
    std::shared_ptr<Sprite> m_highlightedSprite;
    std::shared_ptr<Sprite> m_pressedSprite;
    std::shared_ptr<Sprite> m_selectedSprite;
    std::shared_ptr<Sprite> m_disabledSprite;
    Transient<PointerState> m_pointer;
};

} // namespace engine
