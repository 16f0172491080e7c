#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "items/IInventoryCellHost.h"

namespace items {

// A cell's link to its host: a host that is a scene component counts as gone once destroyed.
class CellHostLink {
public:
    CellHostLink() = default;
    explicit CellHostLink(IInventoryCellHost* host)
        : m_host(host)
        , m_component(dynamic_cast<engine::Component*>(host))
        , m_isComponent(m_component.get() != nullptr)
    {
    }

    // Null when there is no host or its component was destroyed.
    IInventoryCellHost* get() const
    {
        if (!m_host)
            return nullptr;
        if (m_isComponent && !m_component)
            return nullptr;
        return m_host;
    }

private:
    IInventoryCellHost* m_host = nullptr;
    engine::Ref<engine::Component> m_component;
    bool m_isComponent = false;
};

} // namespace items
