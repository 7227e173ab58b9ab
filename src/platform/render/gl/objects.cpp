/*
 * Builds shader programs, describes vertex attributes, and sets up targets that can be drawn into
 * and read back. Compiling, linking and completing a framebuffer are checked at once, and failure
 * ends in a FatalError. The attribute setters work on whatever vertex array and array buffer are
 * bound, so callers bind both first.
 */
#include "platform/render/gl/objects.h"

#include <algorithm>
#include <array>

#include "platform/core/fatal_error.h"

namespace kelmar::gl {
namespace {

void AttachShader(GLuint program, GLenum stage, const std::string& source) {
    const std::array<const char*, 2> parts{"#version 300 es\nprecision highp float;\n", source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 512> report{};
    glGetShaderInfoLog(shader, report.size(), nullptr, report.data());
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion and goes with its program, so nothing else
    // has to keep its name. The log is already copied by now.
    glDeleteShader(shader);
    const std::string_view text = report.data();
    if (!compiled) throw FatalError("the graphics driver refused a shader: {}", text.substr(0, text.find('\n')));
}

} // namespace

void SetFloatAttribute(GLuint attribute, int count, size_t stride, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride), ByteOffset(offset));
}

void SetColorAttribute(size_t stride, size_t offset) {
    glEnableVertexAttribArray(COLOR);
    // Normalised: bytes from 0 to 255 reach the shader as 0 to 1.
    glVertexAttribPointer(COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, static_cast<GLsizei>(stride), ByteOffset(offset));
}

Program::Program(const std::string& vertexSource, const std::string& fragmentSource) : name(glCreateProgram()) {
    AttachShader(name, GL_VERTEX_SHADER, vertexSource);
    AttachShader(name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) throw FatalError("the graphics driver could not link a shader program");
}

// The new framebuffer stays bound when this returns, which Painter::DrawPhoto relies on to clear
// it.
RenderTarget::RenderTarget(PixelSize pixels) : size(pixels) {
    glBindTexture(GL_TEXTURE_2D, color);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.width, size.height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.width, size.height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw FatalError("the graphics driver cannot draw {} x {} pixels", size.width, size.height);
}

Picture RenderTarget::Read() const {
    Picture picture(size.width, size.height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // OpenGL hands over the bottom row first, while a picture starts at the top, so rows are
    // swapped in pairs. Of 5 rows, 0 and 4 change places, then 1 and 3; row 2 stays.
    for (int y = 0; y < size.height / 2; ++y)
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + size.width, &picture.At(0, size.height - 1 - y));
    return picture;
}

} // namespace kelmar::gl
