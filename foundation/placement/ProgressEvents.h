#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "foundation/placement/IPositionReceiver.h"
#include "foundation/placement/PointRecord.h"

#include <concepts>

namespace foundation {

// Counts scene-point reports toward an expected total, and forwards reported world positions to
// the one receiver that is set. Handlers may be added and removed from any thread; the counts and
// the receiver belong to the main thread.
class ProgressEvents {
public:
    ProgressEvents() = delete;

    inline static engine::SharedEvent<const PointRecord&> ItemDone;
    inline static engine::SharedEvent<> AllDone;

    static int doneCount() { return s_doneCount; }
    static int expectedCount() { return s_expectedCount; }

    // Raises ItemDone, counts the report, then raises AllDone once the count has reached the
    // expected total; with nothing expected every report raises AllDone.
    static void RaiseItemDone(const PointRecord& record);
    static void AddExpected();

    template<typename T>
        requires std::derived_from<T, engine::Object> && std::derived_from<T, IPositionReceiver>
    static void SetReceiver(engine::Ref<T> receiver)
    {
        s_receiverObject = engine::Ref<engine::Object>(receiver);
        s_receiver = receiver.get();
    }
    static void ClearReceiver();

    // Forwards the position to the receiver while its object is alive; otherwise does nothing.
    static void ReportProgress(float x, float z);

    // Counts back to 0, no receiver, no handlers.
    static void ResetForTests();

private:
    inline static int s_doneCount = 0;
    inline static int s_expectedCount = 0;
    inline static engine::Ref<engine::Object> s_receiverObject;
    inline static IPositionReceiver* s_receiver = nullptr;
};

} // namespace foundation
