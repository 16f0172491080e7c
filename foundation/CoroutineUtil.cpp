/*
 * Stops a coroutine on its behaviour, unless the handle is empty.
 */
#include "foundation/CoroutineUtil.h"

namespace foundation {

void CoroutineUtil::StopIfRunning(engine::Behaviour& behaviour, const engine::Coroutine& coroutine)
{
    if (coroutine)
        behaviour.StopCoroutine(coroutine);
}

} // namespace foundation
