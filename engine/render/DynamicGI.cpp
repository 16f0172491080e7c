#include "engine/render/DynamicGI.h"

namespace engine {
namespace {

int g_environmentUpdates = 0;

} // namespace

void DynamicGI::UpdateEnvironment() { ++g_environmentUpdates; }

int DynamicGI::environmentUpdateCount() { return g_environmentUpdates; }

} // namespace engine
