#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Matrix4x4;

namespace gl {

// One linked GLSL 3.30 program and its uniform locations. Needs the GL context current.
class GlProgram {
public:
    // Null, with the compiler's log as a logged error, when a stage does not compile or link.
    static std::unique_ptr<GlProgram> Create(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const;
    // -1 for a uniform the program does not use.
    int Location(std::string_view uniform);
    void Set(std::string_view uniform, int value);
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, float x, float y);
    void Set(std::string_view uniform, float x, float y, float z);
    void Set(std::string_view uniform, float x, float y, float z, float w);
    void Set(std::string_view uniform, const Matrix4x4& value);

private:
    explicit GlProgram(unsigned program)
        : m_program(program)
    {
    }

    unsigned m_program = 0;
    std::unordered_map<std::string, int> m_locations;
};

// The column-major floats of a matrix, as GL takes them.
void ToColumnMajor(const Matrix4x4& matrix, float out[16]);

} // namespace gl
} // namespace engine
