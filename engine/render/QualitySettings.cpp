#include "engine/render/QualitySettings.h"

#include <algorithm>

namespace engine {
namespace {

int g_vSyncCount = 1;

} // namespace

int QualitySettings::vSyncCount() { return g_vSyncCount; }
void QualitySettings::SetVSyncCount(int count) { g_vSyncCount = std::clamp(count, 0, 4); }

} // namespace engine
