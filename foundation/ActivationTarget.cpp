/*
 * Enters the object in the activation registry on Awake and removes it on OnDestroy.
 */
#include "foundation/ActivationTarget.h"

#include "foundation/ObjectActivationRegistry.h"

namespace foundation {

void ActivationTarget::Awake() { ObjectActivationRegistry::Register(*this); }

void ActivationTarget::OnDestroy() { ObjectActivationRegistry::Unregister(*this); }

} // namespace foundation
