#include "engine/render/Gradient.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {
namespace {

template<typename Key>
void Normalise(std::vector<Key>& keys)
{
    for (Key& key : keys)
        key.time = std::isnan(key.time) ? 0.0f : Mathf::Clamp01(key.time);
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The keys' value at a time, by the gradient's mode; `value` reads a key and `mix` blends two
// values.
template<typename Key, typename Value, typename Mix>
auto Sample(const std::vector<Key>& keys, float time, GradientMode mode, Value value, Mix mix)
{
    auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time >= time; });
    if (next == keys.end())
        return value(keys.back());
    if (next == keys.begin() || mode == GradientMode::Fixed)
        return value(*next);
    const Key& previous = *(next - 1);
    const float span = next->time - previous.time;
    return mix(value(previous), value(*next), span > 0.0f ? (time - previous.time) / span : 1.0f);
}

} // namespace

Gradient::Gradient()
    : m_colorKeys {{Color::white(), 0.0f}, {Color::white(), 1.0f}}
    , m_alphaKeys {{1.0f, 0.0f}, {1.0f, 1.0f}}
{
}

bool Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys)
{
    const auto bad = [](size_t count) { return count == 0 || count > kMaxKeys; };
    if (bad(colorKeys.size()) || bad(alphaKeys.size())) {
        Debug::LogError("Gradient.SetKeys: " + std::to_string(colorKeys.size()) + " colour and "
            + std::to_string(alphaKeys.size()) + " alpha keys; each needs 1 to " + std::to_string(kMaxKeys));
        return false;
    }
    Normalise(colorKeys);
    Normalise(alphaKeys);
    m_colorKeys = std::move(colorKeys);
    m_alphaKeys = std::move(alphaKeys);
    return true;
}

Color Gradient::Evaluate(float time) const
{
    time = std::isnan(time) ? 0.0f : Mathf::Clamp01(time);
    Color color = Sample(
        m_colorKeys, time, m_mode, [](const GradientColorKey& key) { return key.color; },
        [](Color a, Color b, float t) { return Color::Lerp(a, b, t); });
    color.a = Sample(
        m_alphaKeys, time, m_mode, [](const GradientAlphaKey& key) { return key.alpha; },
        [](float a, float b, float t) { return Mathf::Lerp(a, b, t); });
    return color;
}

} // namespace engine
