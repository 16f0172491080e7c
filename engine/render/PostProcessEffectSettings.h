#pragma once

#include <memory>
#include <string>

namespace engine {

// One value of an effect: it takes part in volume blending only when overrideState is set.
template<typename T>
struct Parameter {
    T value {};
    bool overrideState = false;

    Parameter() = default;
    Parameter(T initial)
        : value(std::move(initial))
    {
    }
    // Sets the value and marks it as overriding.
    void Override(T newValue)
    {
        value = std::move(newValue);
        overrideState = true;
    }
};

// The base of the post-processing effects a profile holds (colour grading, bloom, vignette...).
// Plain data for a renderer to apply.
class PostProcessEffectSettings {
public:
    virtual ~PostProcessEffectSettings() = default;
    virtual std::unique_ptr<PostProcessEffectSettings> Clone() const = 0;
    virtual std::string name() const = 0;

    // Whether the effect runs at all.
    Parameter<bool> enabled {true};
    bool active = true;

protected:
    PostProcessEffectSettings() = default;
    PostProcessEffectSettings(const PostProcessEffectSettings&) = default;
};

// Gives an effect its copy and its name.
template<typename Derived>
class PostProcessEffect : public PostProcessEffectSettings {
public:
    std::unique_ptr<PostProcessEffectSettings> Clone() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    std::string name() const override { return Derived::kName; }
};

} // namespace engine
