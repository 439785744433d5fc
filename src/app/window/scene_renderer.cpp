/*
 * Draws the world's meshes, sky, lines and particles with two shader programs, one lit and one
 * plain. Draw fixes the view and base GL state, then runs the passes in an order that blending
 * depends on: opaque meshes, sky, see-through meshes, lines, particles. Mesh data stays on the GPU
 * between frames, while sky, lines and particles refill one shared dynamic buffer each time. Init
 * must succeed before Draw, and a GL context must be current for both and for the destructor.
 * Passes that change depth writing turn it back on when done.
 */
#include "app/window/scene_renderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "app/window/primitive_meshes.h"
#include "engine/camera/camera.h"
#include "engine/core/world.h"
#include "engine/fx/line_renderer.h"
#include "engine/fx/mesh_renderer.h"
#include "engine/fx/particle_system.h"

namespace app {

namespace {

using engine::Color;
using engine::Matrix4;
using engine::Vector3;

// The attribute locations must match those set up in Init and MeshOf. The light-space position is
// worked out here so that the fragment stage can look up the shadow map.
const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec4 vLightPosition;
out vec4 vColor;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vNormal = uNormalMatrix * aNormal;
  vColor = aColor;
  vLightPosition = uLightViewProjection * world;
  gl_Position = uViewProjection * world;
})";

// Light is a fixed base, a share by how far the surface faces up, and the sun. A face pointing
// straight down gets 0.3 of its colour; level ground in full shadow gets 0.5. Points beyond the
// light's depth range count as lit. Fog runs over uFogRange and is squared to start gently: with
// 45 to 160, a depth of 102.5 is halfway and mixes in a quarter of the fog colour.
const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vLightPosition;
in vec4 vColor;
uniform vec4 uColor;
uniform vec3 uToLight;
uniform sampler2DShadow uShadow;
uniform bool uReceiveShadows;
uniform bool uSoftShadows;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
float Shadow(vec3 p) {
  if (!uSoftShadows) return texture(uShadow, p);
  // Four offset taps on top of the hardware filter blur the edge.
  vec2 texel = 1.0 / vec2(textureSize(uShadow, 0));
  float s = 0.0;
  s += texture(uShadow, p + vec3(-texel.x, -texel.y, 0.0));
  s += texture(uShadow, p + vec3(texel.x, -texel.y, 0.0));
  s += texture(uShadow, p + vec3(-texel.x, texel.y, 0.0));
  s += texture(uShadow, p + vec3(texel.x, texel.y, 0.0));
  return s * 0.25;
}
void main() {
  vec3 n = normalize(vNormal);
  float sun = max(dot(n, uToLight), 0.0);
  if (uReceiveShadows && sun > 0.0) {
    vec3 p = vLightPosition.xyz / vLightPosition.w * 0.5 + 0.5;
    if (p.z < 1.0) sun *= Shadow(p);
  }
  float sky = 0.5 + 0.5 * n.y;
  vec4 albedo = uColor * vColor;
  vec3 lit = albedo.rgb * (0.3 + 0.2 * sky + 0.6 * sun);
  // Fog by depth: 1 / w is the distance along the view, the cheapest measure.
  float fog = clamp((1.0 / gl_FragCoord.w - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
  fragColor = vec4(mix(lit, uFogColor, fog * fog), albedo.a);
})";

// Lines and particles: a colour per vertex, no light; points are round.
const char* kUnlitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in float aSize;
uniform mat4 uViewProjection;
uniform float uPointScale;
out vec4 vColor;
void main() {
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  gl_PointSize = clamp(uPointScale * aSize / max(gl_Position.w, 0.01), 1.0, 64.0);
})";

// Round points drop the corners of their square. The switch must be off for triangles, where
// gl_PointCoord has no defined value.
const char* kUnlitFragment = R"(#version 330 core
in vec4 vColor;
uniform bool uRoundPoints;
out vec4 fragColor;
void main() {
  if (uRoundPoints && length(gl_PointCoord - vec2(0.5)) > 0.5) discard;
  fragColor = vColor;
})";

// Uploaded to the GPU byte for byte; Init describes this layout by offsets. Only points use the
// size, so strips and sky pass 0.
struct ColoredVertex {
  Vector3 position;
  Color color;
  float size;
};

// The colour a renderer shows: its block over its material; a vanish of 1
// fades it out entirely (our stand-in for a dissolve).
Color ShownColor(const engine::Renderer& renderer) {
  // Light grey is shown when a renderer has neither a material nor a block colour.
  Color c{0.8f, 0.8f, 0.8f, 1};
  const engine::MaterialPtr& material = renderer.SharedMaterial();
  float vanish = 0;
  if (material) {
    c = material->color();
    vanish = material->GetFloat("_Vanish");
  }
  const engine::MaterialPropertyBlock& block = renderer.PropertyBlock();
  if (block.HasColor("_Color")) c = block.GetColor("_Color");
  if (block.HasFloat("_Vanish")) vanish = block.GetFloat("_Vanish");
  // Vanish scales the alpha: 0.25 turns an alpha of 0.8 into 0.6. DrawMeshes then sorts the object
  // by this alpha.
  c.a *= 1 - std::clamp(vanish, 0.0f, 1.0f);
  return c;
}

// The program must already be in use, because glUniform calls act on the current one.
void SetViewProjection(const GlProgram& program, const Matrix4& viewProjection) {
  glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(viewProjection));
}

// Whether a world box can show in the view: its bounding sphere against the
// six planes of the view volume (taken from the rows of view-projection).
bool InView(const Matrix4& vp, const engine::Bounds& b) {
  // The sphere encloses the whole box: extents of 1, 2 and 2 give a radius of 3. The test may
  // therefore keep a box that is just out of view, but does not drop one that shows.
  const float radius = glm::length(b.extents);
  for (int i = 0; i < 3; ++i)
    for (float sign : {1.0f, -1.0f}) {
      // glm indexes column first, so vp[c][3] walks along the last row. Adding or subtracting row
      // i gives the two opposite planes of that axis, positive on the inside.
      engine::Vector4 plane(vp[0][3] + sign * vp[0][i], vp[1][3] + sign * vp[1][i], vp[2][3] + sign * vp[2][i],
                            vp[3][3] + sign * vp[3][i]);
      float length = glm::length(Vector3(plane));
      if (length <= 0) continue;
      // Dividing by the normal's length gives a distance in world units. With a radius of 3, a
      // centre 2 outside the plane is kept and one 4 outside is dropped.
      if ((glm::dot(Vector3(plane), b.center) + plane.w) / length < -radius) return false;
    }
  return true;
}

// The pale haze of the horizon, which is also the colour of the fog.
constexpr Color kHaze{0.92f, 0.95f, 0.98f, 1};

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// Two vertices a point, side by side across the strip.
void AppendStrip(std::vector<ColoredVertex>& out, const engine::LineRenderer& line, Vector3 eye) {
  std::vector<Vector3> points = line.WorldPositions();
  // A loop repeats its first point at the end, which adds the closing segment.
  if (line.loop && points.size() > 2) points.push_back(points.front());
  if (points.size() < 2) return;
  Vector3 planeNormal = line.transform().Forward();
  // The direction along the line runs from the previous point to the next, so corners get an
  // averaged side; the two ends use their single neighbour. Crossing it with the direction to the
  // eye turns the strip towards the viewer, otherwise it lies flat in the plane of the transform.
  auto side = [&](std::size_t i) {
    Vector3 along = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
    Vector3 facing = line.alignment == engine::LineAlignment::View ? eye - points[i] : planeNormal;
    return engine::Normalized(glm::cross(along, facing));
  };
  Color ends[2] = {line.startColor, line.endColor};
  if (const auto& material = line.SharedMaterial()) {
    Color m = material->color();
    // The material tints both end colours by multiplying, alpha included.
    for (Color& e : ends) e = {e.r * m.r, e.g * m.g, e.b * m.b, e.a * m.a};
  }
  std::vector<ColoredVertex> strip;
  for (std::size_t i = 0; i < points.size(); ++i) {
    float t = static_cast<float>(i) / static_cast<float>(points.size() - 1);
    // Width is shared between both sides: from 0.2 to 0.4, the middle point is 0.3 wide and moves
    // 0.15 each way.
    float half = (line.startWidth + (line.endWidth - line.startWidth) * t) / 2;
    Color c = Mix(ends[0], ends[1], t);
    Vector3 s = side(i) * half;
    strip.push_back({points[i] - s, c, 0});
    strip.push_back({points[i] + s, c, 0});
  }
  // Written out as separate triangles so that all lines fit in one draw call. Three points make 6
  // strip vertices, two segments and 12 output vertices.
  for (std::size_t i = 0; i + 3 < strip.size(); i += 2)
    for (std::size_t k : {i, i + 1, i + 2, i + 1, i + 3, i + 2}) out.push_back(strip[k]);
}

}  // namespace

// GL ignores the name 0 when deleting, so an empty GpuMesh may be passed. Clearing the struct
// makes a second call harmless.
void SceneRenderer::Release(GpuMesh& m) {
  glDeleteBuffers(1, &m.vbo);
  if (m.ibo) glDeleteBuffers(1, &m.ibo);
  glDeleteVertexArrays(1, &m.vao);
  m = {};
}

// Needs the context that made these objects to be current still; GameWindow resets the scene
// before deleting it.
SceneRenderer::~SceneRenderer() {
  for (GpuMesh& m : meshes_) Release(m);
  for (auto& [key, cached] : models_) Release(cached.gpu);
  glDeleteBuffers(1, &dynamicVbo_);
  glDeleteVertexArrays(1, &dynamicVao_);
}

bool SceneRenderer::Init(std::string& error) {
  if (!shadows_.Init(error)) return false;
  if (!lit_.Build(kLitVertex, kLitFragment, error)) return false;
  if (!unlit_.Build(kUnlitVertex, kUnlitFragment, error)) return false;
  // The array index is the enum value, which is how MeshOf finds a primitive later. Attribute 2
  // stays disabled for these meshes and takes the constant colour set in DrawMeshes.
  for (std::size_t i = 0; i < meshes_.size(); ++i) {
    std::vector<MeshVertex> vertices = BuildPrimitiveMesh(static_cast<engine::PrimitiveMesh>(i));
    GpuMesh& m = meshes_[i];
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    m.count = static_cast<GLsizei>(vertices.size());
  }
  // The vertex array remembers the buffer and layout given here. Later passes replace only the
  // buffer's contents, so they need not describe the attributes again.
  glGenVertexArrays(1, &dynamicVao_);
  glGenBuffers(1, &dynamicVbo_);
  glBindVertexArray(dynamicVao_);
  glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ColoredVertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(ColoredVertex),
                        reinterpret_cast<void*>(offsetof(ColoredVertex, color)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, sizeof(ColoredVertex),
                        reinterpret_cast<void*>(offsetof(ColoredVertex, size)));
  glBindVertexArray(0);
  return true;
}

// Primitives come from the fixed table; models are uploaded on first use and found again by
// address. A model already uploaded is not read again, so later edits to its vertices do not reach
// the GPU.
const SceneRenderer::GpuMesh& SceneRenderer::MeshOf(const engine::MeshRenderer& renderer) {
  const engine::ModelMeshPtr& model = renderer.model;
  if (!model) return meshes_[static_cast<std::size_t>(renderer.mesh)];
  CachedModel& cached = models_[model.get()];
  // The address alone is not enough: the weak pointer must still lead to this very model, or the
  // entry belongs to one that has died.
  if (cached.gpu.vao && cached.source.lock() == model) return cached.gpu;
  // New, or a dead mesh's address reused by a new one.
  Release(cached.gpu);
  cached.source = model;
  GpuMesh& m = cached.gpu;
  glGenVertexArrays(1, &m.vao);
  glGenBuffers(1, &m.vbo);
  glGenBuffers(1, &m.ibo);
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(model->vertices.size() * sizeof(engine::ModelVertex)),
               model->vertices.data(), GL_STATIC_DRAW);
  // The index buffer binding is stored in the bound vertex array, so this must come after binding
  // the array and before unbinding it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(model->indices.size() * sizeof(std::uint32_t)),
               model->indices.data(), GL_STATIC_DRAW);
  const GLsizei stride = sizeof(engine::ModelVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(engine::ModelVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(engine::ModelVertex, color)));
  glBindVertexArray(0);
  // Models count indices where primitives count vertices; a non-zero ibo tells the draw calls
  // which applies.
  m.count = static_cast<GLsizei>(model->indices.size());
  return m;
}

// Frees the GPU copies of models nobody owns any more. It runs at the end of Draw, and erase
// returns the next entry so the walk can go on.
void SceneRenderer::ForgetDeadModels() {
  for (auto it = models_.begin(); it != models_.end();) {
    if (it->second.source.expired()) {
      Release(it->second.gpu);
      it = models_.erase(it);
    } else {
      ++it;
    }
  }
}

void SceneRenderer::DrawSky(const View& view) {
  Color zenith = view.background;
  // Toward the horizon the sky pales; below it, a haze of the ground.
  Color horizon = Mix(zenith, kHaze, 0.55f);
  Color ground = Mix(horizon, {0.45f, 0.55f, 0.4f, 1}, 0.5f);
  // Where the horizon crosses the screen: a far point straight ahead, level.
  Vector3 level(view.forward.x, 0, view.forward.z);
  // Looking straight up or down leaves no level direction to normalise, so a fixed one is used.
  if (glm::length(level) < 1e-3f) level = {0, 0, 1};
  engine::Vector4 far = view.projection * view.view * engine::Vector4(view.eye + engine::Normalized(level) * 1000.0f, 1);
  // Screen height runs from -1 at the bottom to 1 at the top. A point not in front of the camera
  // has no usable projection and counts as -2; the clamp keeps steep views within bounds.
  float h = std::clamp(far.w > 0 ? far.y / far.w : -2.0f, -2.0f, 2.0f);
  // Bands of colour in screen space, drawn only where no opaque mesh stands.
  const float z = 0.99999f;
  struct Row {
    float y;
    Color c;
  };
  // With h at 0.2 the rows lie at 1, 0.44, 0.2 and -1. The max and min stretch the outer rows, so
  // the bands still cover the screen when the horizon is off it.
  const Row rows[] = {{std::max(1.0f, h), zenith},
                      {h + (1 - h) * 0.3f, Mix(horizon, zenith, 0.5f)},
                      {h, horizon},
                      {std::min(-1.0f, h), ground}};
  std::vector<ColoredVertex> vertices;
  for (std::size_t i = 0; i + 1 < std::size(rows); ++i) {
    const Row& a = rows[i];
    const Row& b = rows[i + 1];
    ColoredVertex q[4] = {{{-1, a.y, z}, a.c, 0}, {{1, a.y, z}, a.c, 0}, {{1, b.y, z}, b.c, 0}, {{-1, b.y, z}, b.c, 0}};
    for (int k : {0, 1, 2, 0, 2, 3}) vertices.push_back(q[k]);
  }
  unlit_.Use();
  // The corners are already in screen space, so the matrix is the identity.
  SetViewProjection(unlit_, Matrix4(1));
  glUniform1i(unlit_.Uniform("uRoundPoints"), 0);
  // The sky is tested against depth but writes none, so it cannot hide the see-through things
  // drawn after it.
  glDepthMask(GL_FALSE);
  glDepthFunc(GL_LEQUAL);
  glBindVertexArray(dynamicVao_);
  glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(ColoredVertex)), vertices.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
  // Back to the comparison the other passes rely on.
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
}

// Takes everything from the main camera when there is one. The fallback view leaves the background
// at the View's own default.
SceneRenderer::View SceneRenderer::ViewOf(engine::Vector2 pixelSize) const {
  View v;
  v.pixelSize = pixelSize;
  if (engine::Camera* camera = engine::Camera::Main()) {
    v.view = camera->ViewMatrix();
    v.projection = camera->ProjectionMatrix();
    v.eye = camera->transform().Position();
    v.forward = camera->transform().Forward();
    v.background = camera->backgroundColor;
    return v;
  }
  // No camera in the scene: look at the origin from behind and above.
  v.eye = {0, 30, -40};
  v.forward = engine::Normalized(-v.eye);
  v.view = glm::lookAt(v.eye, Vector3(0, 0, 0), Vector3(0, 1, 0));
  // The height is kept at 1 or more so the aspect ratio never divides by zero.
  v.projection = glm::perspective(glm::radians(60.0f), pixelSize.x / std::max(pixelSize.y, 1.0f),
                                  0.3f, 1000.0f);
  return v;
}

void SceneRenderer::Draw(engine::World& world, engine::Vector2 pixelSize) {
  View view = ViewOf(pixelSize);
  glViewport(0, 0, static_cast<GLsizei>(pixelSize.x), static_cast<GLsizei>(pixelSize.y));
  glClearColor(view.background.r, view.background.g, view.background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  // Flat shapes such as quads, planes and line strips are to be seen from both sides.
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Lines and particles blend over what is already there, so they come after the meshes.
  DrawMeshes(world, view);
  DrawLines(world, view);
  DrawParticles(world, view, pixelSize);
  glBindVertexArray(0);
  // glClear skips the depth buffer while depth writing is off, so the next frame depends on this
  // being on.
  glDepthMask(GL_TRUE);
  ForgetDeadModels();
}

// Fills the shadow map from the opaque meshes. The casters include those outside the view, since
// their shadows can still fall into it.
void SceneRenderer::DrawShadows(const std::vector<Item>& casters, const View& view,
                                Vector3 toLight) {
  // The ground ahead of the camera is where shadows are seen.
  Vector3 centre = view.eye + view.forward * (ShadowMap::kHalfExtent * 0.6f);
  shadows_.Begin(centre, toLight);
  for (const Item& item : casters) {
    if (!item.renderer->castShadows) continue;
    const GpuMesh& mesh = MeshOf(*item.renderer);
    shadows_.DrawCaster(item.renderer->transform().LocalToWorldMatrix(), mesh.vao, mesh.count,
                        mesh.ibo != 0);
  }
  shadows_.End();
  // Sets the viewport back to the view's size for the passes that follow.
  glViewport(0, 0, static_cast<GLsizei>(view.pixelSize.x), static_cast<GLsizei>(view.pixelSize.y));
}

// Sorts the renderers into opaque and see-through, fills the shadow map, then draws opaque meshes,
// sky and see-through meshes. Visibility is worked out once per item and checked only when
// drawing, not when casting shadows.
void SceneRenderer::DrawMeshes(engine::World& world, const View& view) {
  std::vector<Item> opaque, clear;
  const Matrix4 viewProjection = view.projection * view.view;
  for (engine::MeshRenderer* r : engine::MeshRenderer::AllEnabled(world)) {
    Color c = ShownColor(*r);
    // An almost fully vanished object is left out altogether, so it casts no shadow either.
    if (c.a <= 0.001f) continue;
    float d = engine::Distance(view.eye, r->transform().Position());
    (c.a >= 0.999f ? opaque : clear).push_back({r, c, d, InView(viewProjection, r->WorldBounds())});
  }
  // Opaque near to far, so hidden pixels fail the depth test early; see-through
  // far to near, so they blend over what lies behind them.
  std::sort(opaque.begin(), opaque.end(),
            [](const Item& a, const Item& b) { return a.distance < b.distance; });
  std::sort(clear.begin(), clear.end(),
            [](const Item& a, const Item& b) { return a.distance > b.distance; });
  // Points from the surface to the sun, as the shader's dot product expects: high up, towards -X
  // and -Z.
  const Vector3 toLight = engine::Normalized({-0.4f, 0.85f, -0.35f});
  if (shadowsOn_) DrawShadows(opaque, view, toLight);
  // Comes after the shadow pass, so that the uniforms below go to the lit program.
  lit_.Use();
  SetViewProjection(lit_, view.projection * view.view);
  glUniform3f(lit_.Uniform("uToLight"), toLight.x, toLight.y, toLight.z);
  glUniformMatrix4fv(lit_.Uniform("uLightViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(shadows_.LightViewProjection()));
  shadows_.BindTexture(GL_TEXTURE0);
  // Sampler 0 matches the texture unit bound just above.
  glUniform1i(lit_.Uniform("uShadow"), 0);
  GLint receive = lit_.Uniform("uReceiveShadows");
  glUniform1i(lit_.Uniform("uSoftShadows"), softShadows_ ? 1 : 0);
  // The same mix as the horizon in DrawSky, so distant meshes fade into the sky behind them. The
  // two must change together.
  Color fog = Mix(view.background, kHaze, 0.55f);
  glUniform3f(lit_.Uniform("uFogColor"), fog.r, fog.g, fog.b);
  glUniform2f(lit_.Uniform("uFogRange"), 45.0f, 160.0f);
  // Primitives have no colour per vertex: white leaves the material's.
  glVertexAttrib4f(2, 1, 1, 1, 1);
  // Looked up once here, not for each item.
  GLint model = lit_.Uniform("uModel"), normal = lit_.Uniform("uNormalMatrix"),
        color = lit_.Uniform("uColor");
  auto draw = [&](const Item& item) {
    Matrix4 m = item.renderer->transform().LocalToWorldMatrix();
    // The inverse transpose keeps normals at right angles to surfaces under uneven scaling:
    // stretching X by 2 scales a normal's X by 0.5. The shader normalises the result.
    glm::mat3 n = glm::transpose(glm::inverse(glm::mat3(m)));
    glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(m));
    glUniformMatrix3fv(normal, 1, GL_FALSE, glm::value_ptr(n));
    glUniform4f(color, item.color.r, item.color.g, item.color.b, item.color.a);
    // With shadows off the shader must not use the map, whatever the renderer asks for.
    glUniform1i(receive, shadowsOn_ && item.renderer->receiveShadows ? 1 : 0);
    const GpuMesh& mesh = MeshOf(*item.renderer);
    glBindVertexArray(mesh.vao);
    if (mesh.ibo)
      glDrawElements(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, nullptr);
    else
      glDrawArrays(GL_TRIANGLES, 0, mesh.count);
  };
  // Blending reads the target back, which software GL pays for per pixel.
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  // What lies outside the view casts shadows into it but is not drawn.
  for (const Item& item : opaque)
    if (item.visible) draw(item);
  // The sky fills what the opaque meshes left, before anything see-through.
  DrawSky(view);
  // DrawSky switched to the plain program. The lit uniforms set earlier are kept by their program.
  lit_.Use();
  glEnable(GL_BLEND);
  // See-through meshes are still hidden by nearer opaque ones, but write no depth, so they do not
  // cut holes in each other.
  glDepthMask(GL_FALSE);
  for (const Item& item : clear)
    if (item.visible) draw(item);
  glDepthMask(GL_TRUE);
}

// Gathers all strips into one vertex list and draws them with one call. It relies on the blending
// and depth state DrawMeshes leaves behind.
void SceneRenderer::DrawLines(engine::World& world, const View& view) {
  std::vector<ColoredVertex> vertices;
  for (engine::LineRenderer* line : engine::LineRenderer::AllEnabled(world)) AppendStrip(vertices, *line, view.eye);
  if (vertices.empty()) return;
  unlit_.Use();
  SetViewProjection(unlit_, view.projection * view.view);
  glUniform1i(unlit_.Uniform("uRoundPoints"), 0);
  glBindVertexArray(dynamicVao_);
  glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(ColoredVertex)),
               vertices.data(), GL_STREAM_DRAW);
  // A ground line lies on the ground: pull it forward so it is not buried.
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Negative values move the strip slightly nearer in depth only; its place on screen stays the
  // same.
  glPolygonOffset(-1, -1);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void SceneRenderer::DrawParticles(engine::World& world, const View& view,
                                  engine::Vector2 pixelSize) {
  std::vector<ColoredVertex> vertices;
  for (engine::ParticleSystem* system : engine::ParticleSystem::AllEnabled(world)) {
    if (system->ParticleCount() == 0) continue;
    std::vector<Vector3> positions = system->WorldParticles();
    const auto& particles = system->Particles();
    // Stops at the shorter of the two lists, which are matched by index.
    for (std::size_t i = 0; i < positions.size() && i < particles.size(); ++i) {
      // Particles fade and shrink a little as they age.
      const engine::Particle& p = particles[i];
      // A particle without a lifetime counts as new and does not fade.
      float age = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 0;
      Color c = p.color;
      c.a *= 1 - age * age;
      // At half its life a particle has 0.75 of its alpha and 0.8 of its size.
      vertices.push_back({positions[i], c, p.size * (1 - 0.4f * age)});
    }
  }
  if (vertices.empty()) return;
  unlit_.Use();
  SetViewProjection(unlit_, view.projection * view.view);
  // Turns world size into pixels once the shader divides by depth. With 1080 rows and a 60-degree
  // view the scale is about 935, so a particle of 0.5 at depth 10 is about 47 pixels wide; the
  // shader limits the result to 1 to 64.
  glUniform1f(unlit_.Uniform("uPointScale"), pixelSize.y * view.projection[1][1] * 0.5f);
  glUniform1i(unlit_.Uniform("uRoundPoints"), 1);
  // Without this GL ignores the gl_PointSize written by the shader.
  glEnable(GL_PROGRAM_POINT_SIZE);
  // Particles are not sorted; writing no depth keeps one from blotting out another behind it.
  glDepthMask(GL_FALSE);
  glBindVertexArray(dynamicVao_);
  glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(ColoredVertex)),
               vertices.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(vertices.size()));
  glDepthMask(GL_TRUE);
}

}  // namespace app
