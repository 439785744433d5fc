/*
 * Draws the 3D view into an offscreen framebuffer when its size or sample count differs from the
 * window's, then copies the colour back. Begin picks the size, reallocates only on a change and
 * leaves the target bound; the caller draws at the returned size and then calls End, which reads
 * the state Begin left. Every call, the destructor included, needs the GL context current.
 */
#include "app/window/scene_target.h"

#include <algorithm>
#include <cmath>

namespace app {

SceneTarget::~SceneTarget() { Release(); }

// GL ignores the name 0 in these deletes, so this also works before the first allocation and when
// no resolve buffers exist.
void SceneTarget::Release() {
  GLuint fbos[] = {drawFbo_, resolveFbo_};
  GLuint buffers[] = {drawColor_, drawDepth_, resolveColor_};
  glDeleteFramebuffers(2, fbos);
  glDeleteRenderbuffers(3, buffers);
  drawFbo_ = drawColor_ = drawDepth_ = resolveFbo_ = resolveColor_ = 0;
  width_ = height_ = 0;
}

void SceneTarget::Allocate(int width, int height, int samples) {
  Release();
  width_ = width;
  height_ = height;
  samples_ = samples;
  glGenFramebuffers(1, &drawFbo_);
  glGenRenderbuffers(1, &drawColor_);
  glGenRenderbuffers(1, &drawDepth_);
  glBindRenderbuffer(GL_RENDERBUFFER, drawColor_);
  // Zero samples gives ordinary single-sampled storage. Colour and depth must use the same count,
  // or the framebuffer is incomplete.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, drawDepth_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_DEPTH_COMPONENT24, width,
                                   height);
  glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, drawColor_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, drawDepth_);
  if (samples > 1) {
    // A multisampled buffer resolves only at its own size; scaling comes after.
    glGenFramebuffers(1, &resolveFbo_);
    glGenRenderbuffers(1, &resolveColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, resolveColor_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor_);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

engine::Vector2 SceneTarget::Begin(engine::Vector2 windowSize, float scale, int samples) {
  GLint maxSamples = 1;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  samples = std::clamp(samples, 1, std::max(1, static_cast<int>(maxSamples)));
  windowWidth_ = static_cast<int>(windowSize.x);
  windowHeight_ = static_cast<int>(windowSize.y);
  // Rounded and kept at 1 or more, so storage never has a zero side: 1280x720 at scale 0.5 gives
  // 640x360.
  int width = std::max(1, static_cast<int>(std::lround(windowSize.x * scale)));
  int height = std::max(1, static_cast<int>(std::lround(windowSize.y * scale)));
  active_ = samples > 1 || width != windowWidth_ || height != windowHeight_;
  if (!active_) return windowSize;
  if (width != width_ || height != height_ || samples != samples_ || !drawFbo_) Allocate(width, height, samples);
  glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void SceneTarget::End() {
  if (!active_) return;
  GLuint source = drawFbo_;
  bool scaled = width_ != windowWidth_ || height_ != windowHeight_;
  // Multisampled and scaled takes two blits: an equal-sized resolve, then the stretch. Without
  // scaling, the blit below resolves straight into the window.
  if (samples_ > 1 && scaled) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    source = resolveFbo_;
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth_, windowHeight_, GL_COLOR_BUFFER_BIT,
                    scaled ? GL_LINEAR : GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // The scene may have been drawn with a smaller viewport, so the window's full size is restored
  // for what follows.
  glViewport(0, 0, windowWidth_, windowHeight_);
}

}  // namespace app
