#pragma once

#include "foundation/content/IPrefabCatalogue.h"

namespace world {

// The prefabs of one kind of placed object: every name of the kind (its letter and a variant) is
// the asset name of its prefab in the kind's content.
class WorldObjectCatalogue final : public foundation::IPrefabCatalogue {
public:
    explicit WorldObjectCatalogue(char letter)
        : m_letter(letter)
    {
    }

    // The name itself when it begins with the kind's letter (compared exactly); nothing else.
    std::optional<std::string> FindAssetName(std::string_view objectName) const override;

private:
    char m_letter;
};

} // namespace world
