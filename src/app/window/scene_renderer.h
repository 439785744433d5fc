// SceneRenderer: draws the 3D scene model with OpenGL 3.3: a sky gradient,
// then every live MeshRenderer (its made-in-code model with vertex colours,
// or its primitive mesh) in its material's colour under one directional
// light with shadows and distance fog (opaque first, then see-through ones
// back to front), line renderers as camera-facing strips and particles as
// round points, all seen from the main camera (or an overview of the origin
// when a scene has none).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/window/gl_api.h"
#include "app/window/gl_program.h"
#include "app/window/shadow_map.h"
#include "engine/math/vector.h"

namespace engine {
class MeshRenderer;
struct ModelMesh;
class World;
}  // namespace engine

namespace app {

class SceneRenderer {
 public:
  SceneRenderer() = default;
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  bool Init(std::string& error);
  // Software GL pays dearly for the shadow pass, so the window decides.
  void SetShadows(bool on) { shadowsOn_ = on; }
  void SetShadowResolution(int texels) { shadows_.Resize(texels); }
  // Blurred shadow edges: four times the shadow lookups.
  void SetSoftShadows(bool on) { softShadows_ = on; }
  void Draw(engine::World& world, engine::Vector2 pixelSize);

 private:
  struct GpuMesh {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;  // set for made-in-code models, drawn indexed
    GLsizei count = 0;
  };
  struct CachedModel {
    std::weak_ptr<const engine::ModelMesh> source;
    GpuMesh gpu;
  };
  struct View {
    engine::Matrix4 view{1};
    engine::Matrix4 projection{1};
    engine::Vector3 eye{0, 0, 0};
    engine::Vector3 forward{0, 0, 1};
    engine::Vector2 pixelSize{1, 1};
    engine::Color background{0.19f, 0.3f, 0.47f, 1};
  };
  struct Item {
    const engine::MeshRenderer* renderer;
    engine::Color color;
    float distance;
    bool visible;  // inside the view volume
  };

  static void Release(GpuMesh& mesh);
  View ViewOf(engine::Vector2 pixelSize) const;
  const GpuMesh& MeshOf(const engine::MeshRenderer& renderer);
  void ForgetDeadModels();
  void DrawSky(const View& view);
  void DrawShadows(const std::vector<Item>& casters, const View& view, engine::Vector3 toLight);
  void DrawMeshes(engine::World& world, const View& view);
  void DrawLines(engine::World& world, const View& view);
  void DrawParticles(engine::World& world, const View& view, engine::Vector2 pixelSize);

  std::array<GpuMesh, 6> meshes_{};
  GlProgram lit_;
  GlProgram unlit_;
  std::unordered_map<const engine::ModelMesh*, CachedModel> models_;
  ShadowMap shadows_;
  bool shadowsOn_ = true;
  bool softShadows_ = false;
  GLuint dynamicVao_ = 0;
  GLuint dynamicVbo_ = 0;
};

}  // namespace app
