#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

// A key of a curve: the value at a time and the slopes (value per second) on either side. An
// infinite tangent makes the curve step: it holds the key's value up to the next key.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float keyTime, float keyValue)
        : time(keyTime)
        , value(keyValue)
    {
    }
    constexpr Keyframe(float keyTime, float keyValue, float in, float out)
        : time(keyTime)
        , value(keyValue)
        , inTangent(in)
        , outTangent(out)
    {
    }
};

// A float over time through keys kept sorted by time (at most one key per time). Between two
// keys the curve is the cubic Hermite spline of their values and tangents; before the first key
// and after the last it holds their values. A plain value.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Sorts the keys; of keys with the same time the first is kept.
    explicit AnimationCurve(std::vector<Keyframe> keys);
    AnimationCurve(std::initializer_list<Keyframe> keys)
        : AnimationCurve(std::vector<Keyframe>(keys))
    {
    }

    // A straight line between two keys (one key when the times are equal).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat at both ends, an S between.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // 0 for a curve without keys. A NaN time gives the first key's value.
    float Evaluate(float time) const;

    // The index of the new key, or -1 when a key already has that time (nothing changes).
    int AddKey(Keyframe key);
    // The new key's tangents follow the slope between its neighbours.
    int AddKey(float time, float value);
    // Replaces the key and returns its index after re-sorting; -1 with a logged error for an
    // index outside the keys or a time another key holds.
    int MoveKey(int index, Keyframe key);
    // An index outside the keys is refused with a logged error.
    void RemoveKey(int index);

    const std::vector<Keyframe>& keys() const { return m_keys; }
    void SetKeys(std::vector<Keyframe> keys) { *this = AnimationCurve(std::move(keys)); }
    int length() const { return static_cast<int>(m_keys.size()); }

private:
    std::vector<Keyframe> m_keys;
};

} // namespace engine
