/*
 * Compiles and links a vertex and a fragment shader into a program and sets its uniforms by name.
 * Create returns null, after logging, when a stage or the link fails, so an existing object holds
 * a linked program. The Set overloads go through Location, which remembers each uniform's place,
 * and GL applies them to the program in use, so Use has to come first.
 */
#include "engine/render/gl/GlProgram.h"

#include "engine/core/Log.h"
#include "engine/math/Matrix4x4.h"

#include <epoxy/gl.h>

#include <vector>

namespace engine::gl {
namespace {

GLuint CompileStage(GLenum stage, std::string_view source, std::string_view name)
{
    const GLuint shader = glCreateShader(stage);
    const GLchar* text = source.data();
    // A string_view need not end in a zero, so the length is passed along.
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE)
        return shader;
    GLint logLength = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &logLength);
    // At least one byte, so that log.data() is a valid empty string when the driver reports no
    // log.
    std::vector<char> log(static_cast<size_t>(logLength > 0 ? logLength : 1));
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    Debug::LogError("shader '" + std::string(name) + "' does not compile: " + log.data());
    glDeleteShader(shader);
    return 0;
}

} // namespace

void ToColumnMajor(const Matrix4x4& matrix, float out[16])
{
    // Indices are kept: elements 0 to 3 become GL's first column, as Set uploads without
    // transposing.
    for (int i = 0; i < 16; ++i)
        out[i] = matrix[i];
}

std::unique_ptr<GlProgram> GlProgram::Create(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource)
{
    const GLuint vertex = CompileStage(GL_VERTEX_SHADER, vertexSource, name);
    const GLuint fragment = CompileStage(GL_FRAGMENT_SHADER, fragmentSource, name);
    // Both stages are compiled before this check, so errors in either are logged in one run. GL
    // ignores the deletion of shader 0.
    if (vertex == 0 || fragment == 0) {
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return nullptr;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here and go away with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        Debug::LogError("shader '" + std::string(name) + "' does not link: " + log);
        glDeleteProgram(program);
        return nullptr;
    }
    return std::unique_ptr<GlProgram>(new GlProgram(program));
}

GlProgram::~GlProgram() { glDeleteProgram(m_program); }

void GlProgram::Use() const { glUseProgram(m_program); }

int GlProgram::Location(std::string_view uniform)
{
    auto found = m_locations.find(std::string(uniform));
    if (found != m_locations.end())
        return found->second;
    const std::string key(uniform);
    const int location = glGetUniformLocation(m_program, key.c_str());
    // A name the program lacks yields -1, which is stored as well; glUniform calls ignore -1, so
    // setting such a uniform does nothing.
    m_locations.emplace(key, location);
    return location;
}

void GlProgram::Set(std::string_view uniform, int value) { glUniform1i(Location(uniform), value); }
void GlProgram::Set(std::string_view uniform, float value) { glUniform1f(Location(uniform), value); }
void GlProgram::Set(std::string_view uniform, float x, float y) { glUniform2f(Location(uniform), x, y); }
void GlProgram::Set(std::string_view uniform, float x, float y, float z) { glUniform3f(Location(uniform), x, y, z); }
void GlProgram::Set(std::string_view uniform, float x, float y, float z, float w) { glUniform4f(Location(uniform), x, y, z, w); }

void GlProgram::Set(std::string_view uniform, const Matrix4x4& value)
{
    float columns[16];
    ToColumnMajor(value, columns);
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, columns);
}

} // namespace engine::gl
