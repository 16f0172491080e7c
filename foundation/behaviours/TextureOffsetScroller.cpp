#include "foundation/behaviours/TextureOffsetScroller.h"

#include "engine/core/GameObject.h"
#include "engine/loop/Time.h"
#include "engine/render/Material.h"

#include <cmath>

namespace foundation {

namespace {

constexpr float WrapAt = 10.0f;

} // namespace

void TextureOffsetScroller::Start()
{
    m_renderer = GetComponent<engine::Renderer>();
}

void TextureOffsetScroller::Update()
{
    if (!m_renderer)
        return;
    const auto material = m_renderer->material();
    if (!material)
        return;
    float y = material->mainTextureOffset().y + ScrollSpeed * engine::Time::deltaTime();
    // The same as subtracting 10 for one wrap; also right for a step of 10 or more.
    if (y >= WrapAt)
        y = std::fmod(y, WrapAt);
    material->SetMainTextureOffset(engine::Vector2(0.0f, y));
}

} // namespace foundation
