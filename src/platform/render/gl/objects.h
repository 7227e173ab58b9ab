#pragma once

#include <span>
#include <string>
#include <utility>

#include <GLES3/gl3.h>

#include "platform/core/picture.h"
#include "platform/input/screen.h"

namespace kelmar::gl {

/// Owns one of the names that `generate` gives out and `release` takes back.
template <void (*generate)(GLsizei, GLuint*), void (*release)(GLsizei, const GLuint*)>
class Handle {
public:
    Handle() { generate(1, &name); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { release(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Query = Handle<glGenQueries, glDeleteQueries>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using Sampler = Handle<glGenSamplers, glDeleteSamplers>;
using Texture = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

/// Where the shaders expect each part of a vertex.
enum Attribute : GLuint {
    POSITION,
    NORMAL,
    COLOR,
    UV,
    BONES,
    BONE_WEIGHT,
    INSTANCE_ROWS,
    INSTANCE_TINT = INSTANCE_ROWS + 3
};

/// Binds `buffer` and replaces what it holds.
template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

inline const void* ByteOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// Both read from the bound array buffer.
void SetFloatAttribute(GLuint attribute, int count, size_t stride, size_t offset);
void SetColorAttribute(size_t stride, size_t offset);

inline void SetEnabled(GLenum capability, bool state) {
    state ? glEnable(capability) : glDisable(capability);
}

class Program {
public:
    /// The sources come without a version line. One that does not compile is a `FatalError`.
    Program(const std::string& vertexSource, const std::string& fragmentSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name); }

    void Use() const { glUseProgram(name); }
    GLint Uniform(const char* uniform) const { return glGetUniformLocation(name, uniform); }

    // On the program in use.
    void Set(const char* uniform, Vec3 value) const { glUniform3fv(Uniform(uniform), 1, &value.x); }
    void Set(const char* uniform, Vec4 value) const { glUniform4fv(Uniform(uniform), 1, &value.x); }
    void Set(const char* uniform, const Mat4& value) const {
        glUniformMatrix4fv(Uniform(uniform), 1, GL_FALSE, &value[0].x);
    }

private:
    GLuint name;
};

/// A colour texture with a depth buffer, to draw into.
class RenderTarget {
public:
    explicit RenderTarget(PixelSize pixels);

    /// What has been drawn.
    Picture Read() const;

    const PixelSize size;
    Framebuffer framebuffer;
    Texture color;

private:
    Renderbuffer depth;
};

} // namespace kelmar::gl
