// ShadowMap: the sun's shadows as a depth map. Each frame the casters are drawn
// into it from the light, over a square of ground centred ahead of the camera;
// the lit shader then compares against it (with the hardware's 2x2 filter).
#pragma once

#include <string>

#include "app/window/gl_api.h"
#include "app/window/gl_program.h"
#include "engine/math/vector.h"

namespace app {

class ShadowMap {
 public:
  static constexpr int kDefaultSize = 1024;
  static constexpr float kHalfExtent = 35;  // metres of ground each side of the centre

  ShadowMap() = default;
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  bool Init(std::string& error);
  // Texels a side; the quality level picks it. Takes effect at once.
  void Resize(int size);
  int Size() const { return size_; }
  // Starts the depth pass; `toLight` points at the sun.
  void Begin(engine::Vector3 centre, engine::Vector3 toLight);
  // `indexed`: the vao holds an index buffer of `count` 32-bit indices.
  void DrawCaster(const engine::Matrix4& model, GLuint vao, GLsizei count, bool indexed = false);
  void End();

  const engine::Matrix4& LightViewProjection() const { return lightViewProjection_; }
  void BindTexture(GLenum unit) const;

 private:
  GlProgram depth_;
  GLuint framebuffer_ = 0;
  GLint previous_ = 0;  // the framebuffer to go back to after the depth pass
  int size_ = kDefaultSize;
  GLuint texture_ = 0;
  GLint model_ = -1;
  engine::Matrix4 lightViewProjection_{1};
};

}  // namespace app
