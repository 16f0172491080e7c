/*
 * Builds curves from keys and evaluates them as cubic Hermite pieces. Construction and insertion
 * keep the keys sorted with unique times; evaluation relies on this for its binary search and for
 * a non-zero span between neighbours.
 */
#include "engine/render/AnimationCurve.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {
namespace {

bool Earlier(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

float Hermite(const Keyframe& from, const Keyframe& to, float time)
{
    // Tangents are slopes per second, so they are scaled by the span to fit the 0..1 parameter s.
    // An infinite tangent on either side of the segment stays infinite here and turns the whole
    // segment into a step.
    const float span = to.time - from.time;
    const float m0 = from.outTangent * span;
    const float m1 = to.inTangent * span;
    if (!std::isfinite(m0) || !std::isfinite(m1))
        return from.value;
    const float s = (time - from.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2.0f * s3 - 3.0f * s2 + 1.0f) * from.value + (s3 - 2.0f * s2 + s) * m0 + (-2.0f * s3 + 3.0f * s2) * to.value
        + (s3 - s2) * m1;
}

bool CheckIndex(int index, size_t count, const char* operation)
{
    if (index >= 0 && static_cast<size_t>(index) < count)
        return true;
    Debug::LogError(std::string("AnimationCurve.") + operation + ": key " + std::to_string(index) + " does not exist ("
        + std::to_string(count) + " keys)");
    return false;
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys)
    : m_keys(std::move(keys))
{
    // The stable sort keeps equal times in their given order, and unique, which compares only
    // adjacent keys, then keeps the first of them.
    std::stable_sort(m_keys.begin(), m_keys.end(), Earlier);
    m_keys.erase(std::unique(m_keys.begin(), m_keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
        m_keys.end());
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    // With both inner tangents equal to the slope the cubic becomes a straight line: from (0, 0)
    // to (2, 10) the slope is 5, and time 1 gives 5.
    const float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.0f;
    return AnimationCurve {
        Keyframe(timeStart, valueStart, 0.0f, slope),
        Keyframe(timeEnd, valueEnd, slope, 0.0f),
    };
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    // Tangents default to zero, which makes the S: between values 0 and 10, a quarter of the way
    // gives 1.5625 and halfway gives 5.
    return AnimationCurve {Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value)
{
    return AnimationCurve {Keyframe(timeStart, value), Keyframe(timeEnd, value)};
}

float AnimationCurve::Evaluate(float time) const
{
    if (m_keys.empty())
        return 0.0f;
    if (std::isnan(time) || time <= m_keys.front().time)
        return m_keys.front().value;
    if (time >= m_keys.back().time)
        return m_keys.back().value;
    // The first key after `time`; its predecessor exists because time is past the first key.
    auto next = std::upper_bound(m_keys.begin(), m_keys.end(), Keyframe(time, 0.0f), Earlier);
    // On a key's exact time that key is the predecessor and s is 0, so a step changes value right
    // at its key.
    return Hermite(*(next - 1), *next, time);
}

int AnimationCurve::AddKey(Keyframe key)
{
    auto at = std::lower_bound(m_keys.begin(), m_keys.end(), key, Earlier);
    if (at != m_keys.end() && at->time == key.time)
        return -1;
    return static_cast<int>(m_keys.insert(at, key) - m_keys.begin());
}

int AnimationCurve::AddKey(float time, float value)
{
    const int index = AddKey(Keyframe(time, value));
    if (index < 0)
        return index;
    const size_t i = static_cast<size_t>(index);
    // A missing neighbour is replaced by the new key itself. Adding (1, 5) between (0, 0) and (2,
    // 8) gives slope 4; a lone key has no span and gets 0. The neighbours' own tangents are left
    // alone.
    const Keyframe& previous = m_keys[i > 0 ? i - 1 : i];
    const Keyframe& next = m_keys[i + 1 < m_keys.size() ? i + 1 : i];
    const float span = next.time - previous.time;
    const float slope = span > 0.0f ? (next.value - previous.value) / span : 0.0f;
    m_keys[i].inTangent = slope;
    m_keys[i].outTangent = slope;
    return index;
}

int AnimationCurve::MoveKey(int index, Keyframe key)
{
    if (!CheckIndex(index, m_keys.size(), "MoveKey"))
        return -1;
    const Keyframe old = m_keys[static_cast<size_t>(index)];
    // The old key goes first so that its own time does not count as taken. If the new time
    // clashes, the old key's slot is still free and it returns to the same index.
    m_keys.erase(m_keys.begin() + index);
    const int moved = AddKey(key);
    if (moved < 0) {
        AddKey(old);
        Debug::LogError("AnimationCurve.MoveKey: another key holds time " + std::to_string(key.time));
    }
    return moved;
}

void AnimationCurve::RemoveKey(int index)
{
    if (CheckIndex(index, m_keys.size(), "RemoveKey"))
        m_keys.erase(m_keys.begin() + index);
}

} // namespace engine
