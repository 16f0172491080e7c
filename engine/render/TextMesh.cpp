#include "engine/render/TextMesh.h"

namespace engine {

TextMesh::TextMesh() = default;

TextMesh::TextMesh(const TextMesh& other) = default;

TextMesh::~TextMesh() = default;

} // namespace engine
