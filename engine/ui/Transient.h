#pragma once

// Moved to engine/core; include that. Kept while branches that include this path merge.
#include "engine/core/Transient.h"
