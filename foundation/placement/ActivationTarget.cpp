/*
 * Ties the component's lifetime to the registry's list: waking adds an entry, and destruction
 * drops every entry for it.
 */
#include "foundation/placement/ActivationTarget.h"

#include "foundation/placement/ObjectActivationRegistry.h"

namespace foundation {

void ActivationTarget::Awake() { ObjectActivationRegistry::Register(*this); }

void ActivationTarget::OnDestroy() { ObjectActivationRegistry::Unregister(*this); }

} // namespace foundation
