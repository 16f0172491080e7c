#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

// Overrides the sizes the other components of its object report to a layout group (it has
// priority 1). A value below 0 leaves that size to the others; ignoreLayout takes the object out
// of its parent's group.
class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return m_ignoreLayout; }
    void SetIgnoreLayout(bool value) { m_ignoreLayout = value; }
    float minWidth() const override { return m_minWidth; }
    void SetMinWidth(float value) { m_minWidth = value; }
    float minHeight() const override { return m_minHeight; }
    void SetMinHeight(float value) { m_minHeight = value; }
    float preferredWidth() const override { return m_preferredWidth; }
    void SetPreferredWidth(float value) { m_preferredWidth = value; }
    float preferredHeight() const override { return m_preferredHeight; }
    void SetPreferredHeight(float value) { m_preferredHeight = value; }
    float flexibleWidth() const override { return m_flexibleWidth; }
    void SetFlexibleWidth(float value) { m_flexibleWidth = value; }
    float flexibleHeight() const override { return m_flexibleHeight; }
    void SetFlexibleHeight(float value) { m_flexibleHeight = value; }
    int layoutPriority() const override { return m_layoutPriority; }
    void SetLayoutPriority(int value) { m_layoutPriority = value; }

private:
    bool m_ignoreLayout = false;
    float m_minWidth = -1.0f;
    float m_minHeight = -1.0f;
    float m_preferredWidth = -1.0f;
    float m_preferredHeight = -1.0f;
    float m_flexibleWidth = -1.0f;
    float m_flexibleHeight = -1.0f;
    int m_layoutPriority = 1;
};

} // namespace engine
