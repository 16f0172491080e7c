/*
 * Measures a building from the renderers of its cell objects, moves it into place and shapes its
 * trigger box, then periodically switches off foreign cell objects found around the middle of that
 * box. Fit has to run first for the check to work with the building's size; Update merely limits
 * how often the check runs.
 */
#include "world/BuildingFootprint.h"

#include "world/MapCellObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"

namespace world {


void BuildingFootprint::Fit(engine::Vector3 position)
{
    m_bounds = engine::Bounds(engine::Vector3::zero(), engine::Vector3::zero());
    for (MapCellObject* cell : gameObject().GetComponentsInChildren<MapCellObject>(true)) {
        if (auto* renderer = cell->gameObject().GetComponentInChildren<engine::Renderer>(true))
            m_bounds->Encapsulate(renderer->bounds());
    }
    // A building 2 high lands between 2.01 and 2.06.
    transform().SetPosition({ position.x, m_bounds->size().y + engine::Random::Range(0.01f, 0.06f), position.z });
    if (auto* box = GetComponent<engine::BoxCollider>()) {
        box->SetCenter(m_bounds->center - engine::Vector3 { 0.0f, SinkDepth, 0.0f });
        box->SetSize(m_bounds->size());
        box->SetIsTrigger(true);
    }
}

void BuildingFootprint::Remove() { engine::Object::Destroy(gameObject()); }

void BuildingFootprint::Update()
{
    const float now = engine::Time::time();
    if (!checkEnabled || now - m_lastCheck < CheckPeriod)
        return;
    m_lastCheck = now;
    HideOverlappedCells();
}

void BuildingFootprint::HideOverlappedCells()
{
    const auto* box = GetComponent<engine::BoxCollider>();
    if (!box)
        return;
    const engine::Vector3 centre = transform().TransformPoint(box->center() - engine::Vector3 { 0.0f, SinkDepth, 0.0f });
    // The half height of 100 reaches far above and below, so in practice width and depth narrow
    // the check.
    const engine::Vector3 half { box->size().x * CheckShare, 100.0f, box->size().z * CheckShare };
    for (engine::Collider* collider : engine::Physics::OverlapBox(centre, half)) {
        // The building's own parts are never hidden, wherever the building hangs.
        if (&collider->transform() == &transform() || collider->transform().IsChildOf(transform()))
            continue;
        // The collider may sit on a child of the cell object, hence the search through parents.
        // Nothing in this class shows a hidden cell again.
        if (auto* cell = collider->gameObject().GetComponentInParent<MapCellObject>(true))
            cell->gameObject().SetActive(false);
    }
}

} // namespace world
