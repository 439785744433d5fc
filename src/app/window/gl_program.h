// GlProgram: a linked vertex + fragment shader pair and its uniforms by name.
// Compile or link failures come back as text, so the window can report them
// in one line instead of drawing nothing.
#pragma once

#include <string>

#include "app/window/gl_api.h"

namespace app {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // False with `error` set when a stage does not compile or link.
  bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
  void Use() const { glUseProgram(id_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

}  // namespace app
