/*
 * Maps a kind to its prefab slot, then reads the live prefab from it, with a fallback to the
 * default where the caller asks for one.
 */
#include "board/BoardPrefabCatalog.h"

#include "engine/core/GameObject.h"

namespace board {

const engine::Ref<engine::GameObject>* BoardPrefabCatalog::SlotForKind(std::uint8_t kind) const
{
    if (kind == 1)
        return &prefabA;
    if (kind == 3 || kind == 4)
        return &prefabB;
    if (kind >= 5 && kind <= 8)
        return &prefabC;
    // Must come before the range 9 to 30, which also contains 23; tested later, kind 23 would get
    // prefabD. The other tests do not overlap, so their order is free.
    if (kind == 23)
        return &prefabE;
    if (kind >= 9 && kind <= 30)
        return &prefabD;
    if (kind == 32 || kind == 48 || (kind >= 52 && kind <= 57))
        return &prefabF;
    if (kind >= 33 && kind <= 47)
        return &prefabG;
    if (kind == 49 || kind == 50)
        return &prefabH;
    if (kind == 51)
        return &prefabI;
    return nullptr;
}

engine::GameObject* BoardPrefabCatalog::PrefabForKind(std::uint8_t kind) const
{
    const engine::Ref<engine::GameObject>* slot = SlotForKind(kind);
    return slot ? slot->get() : nullptr;
}

engine::GameObject* BoardPrefabCatalog::PrefabForKindOrDefault(std::uint8_t kind) const
{
    if (engine::GameObject* prefab = PrefabForKind(kind))
        return prefab;
    return defaultPrefab.get();
}

engine::GameObject* BoardPrefabCatalog::ExtraPrefabOrDefault() const
{
    return extraPrefab ? extraPrefab.get() : defaultPrefab.get();
}

} // namespace board
