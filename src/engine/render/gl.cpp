/*
 * Builds shader programs from source text and remembers which framebuffer counts as the screen.
 * The Program constructor asks for a context, compiles both stages through one helper, links them
 * and detaches them again; a failed compile or link throws with the driver's log. bind_screen
 * reads the framebuffer that redirect_screen last stored, so a redirect takes effect at the next
 * bind.
 */
#include "engine/render/gl.h"

#include <utility>

#include <GLES3/gl3.h>

#include <string>

#include "engine/device/window.h"

namespace engine::gl {
namespace {

GLuint screen_framebuffer = 0;

GLuint attach_shader(GLuint program, GLenum stage, std::string_view source) {
  // The version line must come before everything else in a shader. These two lines also push the
  // line numbers in the driver's log up by two.
  const std::string text = "#version 300 es\nprecision highp float;\n" + std::string(source);
  const char* start = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &start, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    char words[1024] = "";
    glGetShaderInfoLog(shader, sizeof words, nullptr, words);
    throw window::Error(std::string("A shader does not compile: ") + words);
  }
  glAttachShader(program, shader);
  // Deleting an attached shader only marks it: it goes once the constructor detaches it, so the
  // returned name stays good until then.
  glDeleteShader(shader);
  return shader;
}

}  // namespace

Program::Program(std::string_view vertex_source, std::string_view fragment_source) {
  window::require_context();
  id_ = glCreateProgram();
  const GLuint shaders[] = {attach_shader(id_, GL_VERTEX_SHADER, vertex_source),
                            attach_shader(id_, GL_FRAGMENT_SHADER, fragment_source)};
  glLinkProgram(id_);
  // The driver keeps each one's parsed source for as long as it is attached.
  for (const GLuint shader : shaders) glDetachShader(id_, shader);
  GLint linked = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &linked);
  if (!linked) {
    char words[1024] = "";
    glGetProgramInfoLog(id_, sizeof words, nullptr, words);
    throw window::Error(std::string("A shader does not link: ") + words);
  }
}

void Program::use() const { glUseProgram(id_); }

int Program::uniform(const char* name) const { return glGetUniformLocation(id_, name); }

// The id becomes 0, which glDeleteProgram ignores, so a second call does nothing.
void Program::release() { glDeleteProgram(std::exchange(id_, 0)); }

void bind_screen() {
  window::require_context();
  glBindFramebuffer(GL_FRAMEBUFFER, screen_framebuffer);
  glViewport(0, 0, window::size().x, window::size().y);
  for (const GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST, GL_BLEND, GL_POLYGON_OFFSET_FILL}) {
    glDisable(feature);
  }
  glBindVertexArray(0);
  glActiveTexture(GL_TEXTURE0);
}

void redirect_screen(unsigned framebuffer) { screen_framebuffer = framebuffer; }

}  // namespace engine::gl
