/*
 * Holds the shader, property and object names and the log texts of the instanced props as
 * compile-time string views.
 */
#pragma once

#include <string_view>

// Texts of the instanced props and their cell file.
namespace TextConstants {

inline constexpr std::string_view InstancedShaderName = "Instanced";
inline constexpr std::string_view MainTextureProperty = "_MainTex";
inline constexpr std::string_view ColorProperty = "_Color";
inline constexpr std::string_view SecondTextureProperty = "_DetailTex";
inline constexpr std::string_view ChunkRootName = "PropChunks";
// Takes two values: 2 and 5 give "Chunk_2_5".
inline constexpr std::string_view ChunkNameFormat = "Chunk_{0}_{1}";
// Under the data path.
inline constexpr std::string_view CellFilePath = "MapData/cells.bytes";
// Has no placeholder; the text ends open so that a detail can follow it.
inline constexpr std::string_view CellFileMissing = "Prop cell file missing: ";
inline constexpr std::string_view CellFileTruncated = "Prop cell file ends inside a block, not loaded: ";
inline constexpr std::string_view CellFileOutOfRange = "Prop cell file record outside the map skipped: ({0}, {1})";

} // namespace TextConstants
