#pragma once

#include <string>

namespace foundation {

// What a reported scene point is. Signposts also carry a text and a heading.
enum class PointReporterKind {
    Landmark = 0,
    Passage = 1,
    Signpost = 2,
    Scatter = 3,
};

// The member name, as the collector's file writes it; another value gives its number.
std::string PointReporterKindName(PointReporterKind kind);

} // namespace foundation
