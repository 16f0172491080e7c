/*
 * Defines the defaulted constructor and destructor of TextMesh out of line.
 */
#include "engine/render/TextMesh.h"

namespace engine {

TextMesh::TextMesh() = default;

TextMesh::~TextMesh() = default;

} // namespace engine
