/*
 * Keeps the report counts, raises the events that follow from them and passes positions on to the
 * receiver.
 */
#include "foundation/placement/ProgressEvents.h"

#include <limits>

namespace foundation {

namespace {

// The counts stop at the largest int instead of wrapping over.
void CountUp(int& count)
{
    if (count < std::numeric_limits<int>::max())
        ++count;
}

} // namespace

void ProgressEvents::RaiseItemDone(const PointRecord& record)
{
    // Raised before counting, so handlers still see the count without this report.
    ItemDone.Raise(record);
    CountUp(s_doneCount);
    // With 3 expected, the third report raises AllDone, and so does each later one.
    if (s_doneCount >= s_expectedCount)
        AllDone.Raise();
}

void ProgressEvents::AddExpected()
{
    CountUp(s_expectedCount);
}

void ProgressEvents::ClearReceiver()
{
    s_receiverObject = nullptr;
    s_receiver = nullptr;
}

void ProgressEvents::ReportProgress(float x, float z)
{
    // The raw pointer cannot tell that its object is gone, so the Ref is tested first.
    if (s_receiverObject && s_receiver)
        s_receiver->RemoveNear(x, z);
}

void ProgressEvents::ResetForTests()
{
    s_doneCount = 0;
    s_expectedCount = 0;
    ClearReceiver();
    ItemDone.Clear();
    AllDone.Clear();
}

} // namespace foundation
