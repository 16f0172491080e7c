#pragma once

#include "engine/core/Object.h"
#include "engine/render/PostProcessEffectSettings.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// The post-processing effects a volume applies, at most one of each type. An asset shared
// through std::shared_ptr; a copy (copy constructor) copies every effect.
class PostProcessProfile : public Object {
public:
    PostProcessProfile();
    explicit PostProcessProfile(std::string name);
    PostProcessProfile(const PostProcessProfile& source);
    ~PostProcessProfile() override;

    // Adds an effect of the type; when the profile has one already, that one is returned and a
    // warning logged.
    template<typename T>
    T& AddSettings();
    template<typename T>
    T* GetSetting() const;
    template<typename T>
    bool TryGetSettings(T*& out) const
    {
        out = GetSetting<T>();
        return out != nullptr;
    }
    template<typename T>
    bool HasSettings() const
    {
        return GetSetting<T>() != nullptr;
    }
    template<typename T>
    void RemoveSettings()
    {
        std::erase_if(m_settings, [](const auto& effect) { return dynamic_cast<T*>(effect.get()) != nullptr; });
    }

    const std::vector<std::unique_ptr<PostProcessEffectSettings>>& settings() const { return m_settings; }

protected:
    void DestroyNow() override;

private:
    void WarnDuplicate(const std::string& effect) const;

    std::vector<std::unique_ptr<PostProcessEffectSettings>> m_settings;
};

template<typename T>
T* PostProcessProfile::GetSetting() const
{
    for (const auto& effect : m_settings) {
        if (auto* match = dynamic_cast<T*>(effect.get()))
            return match;
    }
    return nullptr;
}

template<typename T>
T& PostProcessProfile::AddSettings()
{
    if (T* existing = GetSetting<T>()) {
        WarnDuplicate(existing->name());
        return *existing;
    }
    auto effect = std::make_unique<T>();
    T& result = *effect;
    m_settings.push_back(std::move(effect));
    return result;
}

} // namespace engine
