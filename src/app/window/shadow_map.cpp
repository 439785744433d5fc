/*
 * Renders depth as seen from the light into a texture that a later pass can compare against. Init
 * has to succeed first; a frame then runs Begin, a DrawCaster call per mesh, and End, after which
 * LightViewProjection and BindTexture serve the lit pass. Begin sets the program and GL state that
 * the casters rely on, and remembers the caller's framebuffer for End to restore.
 */
#include "app/window/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace app {

namespace {

const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uLightViewProjection;
uniform mat4 uModel;
void main() { gl_Position = uLightViewProjection * uModel * vec4(aPosition, 1.0); })";

const char* kDepthFragment = R"(#version 330 core
void main() {})";

}  // namespace

ShadowMap::~ShadowMap() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &texture_);
}

bool ShadowMap::Init(std::string& error) {
  if (!depth_.Build(kDepthVertex, kDepthFragment, error)) return false;
  model_ = depth_.Uniform("uModel");
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size_, size_, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
  const float lit[4] = {1, 1, 1, 1};  // outside the map nothing is shadowed
  glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, lit);
  // Sampling now returns the result of reference <= stored depth, 1 for lit, instead of the depth
  // itself.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  // There is no colour attachment, and a draw buffer naming one would leave the framebuffer
  // incomplete.
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) error = "the shadow map's framebuffer is not complete";
  return complete;
}

void ShadowMap::Begin(engine::Vector3 centre, engine::Vector3 toLight) {
  // Snap the centre to whole texels so shadow edges do not shimmer as it moves.
  const float texel = 2 * kHalfExtent / static_cast<float>(size_);
  // The view depends on toLight alone, so the texel grid holds still while the centre moves; the
  // snapping below relies on that. At 1024 texels a side, one texel is 70 / 1024, about 0.068
  // units, and c.x = 1.0 snaps down to 14 texels, about 0.957.
  engine::Matrix4 view =
      glm::lookAt(toLight * 100.0f, engine::Vector3(0), engine::Vector3(0, 1, 0));
  engine::Vector3 c = engine::Vector3(view * engine::Vector4(centre, 1));
  c.x = std::floor(c.x / texel) * texel;
  c.y = std::floor(c.y / texel) * texel;
  engine::Matrix4 projection = glm::ortho(c.x - kHalfExtent, c.x + kHalfExtent, c.y - kHalfExtent,
                                          c.y + kHalfExtent, 1.0f, 250.0f);
  lightViewProjection_ = projection * view;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_, size_);
  glClear(GL_DEPTH_BUFFER_BIT);
  glDisable(GL_BLEND);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth away from the light, more on steep slopes, so surfaces do not shadow
  // themselves.
  glPolygonOffset(2, 4);
  depth_.Use();
  glUniformMatrix4fv(depth_.Uniform("uLightViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(lightViewProjection_));
}

void ShadowMap::DrawCaster(const engine::Matrix4& model, GLuint vao, GLsizei count, bool indexed) {
  glUniformMatrix4fv(model_, 1, GL_FALSE, glm::value_ptr(model));
  glBindVertexArray(vao);
  if (indexed)
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
  else
    glDrawArrays(GL_TRIANGLES, 0, count);
}

// Puts back the framebuffer and turns the polygon offset off; the viewport and blending stay as
// Begin set them, so the next pass must set its own.
void ShadowMap::End() {
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous_));
}

void ShadowMap::Resize(int size) {
  if (size == size_ || size <= 0 || !texture_) return;
  size_ = size;
  glBindTexture(GL_TEXTURE_2D, texture_);
  // Respecifying storage under the same texture name keeps its filters and its framebuffer
  // attachment.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size_, size_, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
}

void ShadowMap::BindTexture(GLenum unit) const {
  glActiveTexture(unit);
  glBindTexture(GL_TEXTURE_2D, texture_);
}

}  // namespace app
