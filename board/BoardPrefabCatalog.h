#pragma once

#include "engine/core/Ref.h"

#include <cstdint>

namespace engine {
class GameObject;
}

namespace board {

// The prefab of each kind of board object. Kinds 0, 2, 31 and 58 to 255 have no slot; a slot may
// hold a destroyed prefab, which PrefabForKindOrDefault replaces by the default.
struct BoardPrefabCatalog {
    engine::Ref<engine::GameObject> defaultPrefab;
    engine::Ref<engine::GameObject> prefabA; // kind 1
    engine::Ref<engine::GameObject> prefabB; // kinds 3 and 4
    engine::Ref<engine::GameObject> prefabC; // kinds 5 to 8
    engine::Ref<engine::GameObject> prefabD; // kinds 9 to 22 and 24 to 30
    engine::Ref<engine::GameObject> prefabE; // kind 23
    engine::Ref<engine::GameObject> prefabF; // kinds 32, 48 and 52 to 57
    engine::Ref<engine::GameObject> prefabG; // kinds 33 to 47
    engine::Ref<engine::GameObject> prefabH; // kinds 49 and 50
    engine::Ref<engine::GameObject> prefabI; // kind 51
    engine::Ref<engine::GameObject> extraPrefab; // no kind

    // The kind's slot, no fallback; null for a kind without one.
    engine::GameObject* PrefabForKind(std::uint8_t kind) const;
    // The kind's live prefab, else the default (which may be null too: callers skip then).
    engine::GameObject* PrefabForKindOrDefault(std::uint8_t kind) const;
    engine::GameObject* ExtraPrefabOrDefault() const;

private:
    const engine::Ref<engine::GameObject>* SlotForKind(std::uint8_t kind) const;
};

} // namespace board
