/*
 * Opens an SDL window with a GL context and runs each frame through it. Open builds things in
 * dependency order: display, window, context, scene renderer, then ImGui, and the destructor takes
 * them down in reverse. Per frame, PollEvents feeds the world's input, Draw paints the 3D view and
 * then the UI over it, and Present swaps. A screenshot reads the back buffer, so it belongs
 * between Draw and Present. PixelSize is the common measure for events, layout and drawing.
 */
#include "app/window/game_window.h"

#include "engine/input/input_system.h"

#include <SDL2/SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "app/window/display_honour.h"
#include "app/window/gl_api.h"
#include "app/window/png_writer.h"
#include "app/window/scene_renderer.h"
#include "app/window/sdl_input.h"
#include "app/window/touch_painter.h"
#include "app/window/ui_painter.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sdl_audio_device.h"
#include "engine/core/world.h"
#include "engine/core/log.h"
#include "engine/ui/ui_hit_test.h"

namespace app {

namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr float kFontPixels[] = {16, 24, 32, 48, 72};

// An unset variable and one set to nothing both come back as an empty string, so callers test only
// for empty.
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool HasDisplay() { return !Env("DISPLAY").empty() || !Env("WAYLAND_DISPLAY").empty(); }

// SDL falls back to drivers that show nothing when the display cannot be
// reached; those count only when asked for by name (SDL_VIDEODRIVER).
bool ShowsNothing(const std::string& driver) { return driver == "offscreen" || driver == "dummy"; }

// Needs a current context, since glGetString answers for that one. The match is by substring
// because the renderer name carries more text, such as a version, around the rasteriser's name.
bool SoftwareRenderer() {
  const GLubyte* name = glGetString(GL_RENDERER);
  std::string renderer = name ? reinterpret_cast<const char*>(name) : "";
  for (const char* soft : {"llvmpipe", "softpipe", "swrast"})
    if (renderer.find(soft) != std::string::npos) return true;
  return false;
}

class GameWindow final : public FrameView {
 public:
  ~GameWindow() override;

  bool Open(const AppOptions& options, std::string& error);

  // The sound card, when there is one; without it the game plays on silently.
  void Attach(engine::World& world) override {
    world.System<engine::AudioSystem>().SetDevice(engine::OpenSdlAudioDevice());
  }
  bool PollEvents(engine::World& world) override;
  void Draw(engine::World& world) override;
  void Present() override;
  bool WriteScreenshot(const std::string& path, std::string& error) override;
  engine::Vector2 PixelSize() const override;

 private:
  bool MakeContext(std::string& error);
  void ToggleFullscreen();
  void StartImGui();

  bool sdl_ = false;
  SDL_Window* window_ = nullptr;
  SDL_GLContext gl_ = nullptr;
  GLsync inFlight_ = nullptr;  // the last presented frame
  bool imgui_ = false;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<DisplayHonour> display_;
  UiPainter ui_;
  SdlInput input_;
};

// The order matters: the render target, scene and ImGui backend delete GL objects, so they go
// while the context is alive, and the context goes before its window. Each step is guarded because
// Open can fail at any stage and leave the later members unset.
GameWindow::~GameWindow() {
  if (display_) display_->Release();
  scene_.reset();
  if (imgui_) {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
  }
  if (inFlight_) glDeleteSync(inFlight_);
  if (gl_) SDL_GL_DeleteContext(gl_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdl_) SDL_Quit();
}

bool GameWindow::Open(const AppOptions& options, std::string& error) {
  // A driver named by the user skips both display checks, so SDL_VIDEODRIVER=offscreen works on a
  // machine without a screen.
  bool driverAsked = !Env("SDL_VIDEODRIVER").empty();
  if (!driverAsked && !HasDisplay()) {
    error = "no display to open a window on (DISPLAY is not set)";
    return false;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot open the display: ") + SDL_GetError();
    return false;
  }
  // Set as soon as SDL is up, so that every later failure still ends in SDL_Quit.
  sdl_ = true;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driverAsked && ShowsNothing(driver ? driver : "")) {
    error = "cannot reach the display '" + Env("DISPLAY") + Env("WAYLAND_DISPLAY") + "'";
    return false;
  }
  // SDL reads these attributes when it creates the window and context, so they must be set before
  // SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  window_ = SDL_CreateWindow("Zoo Keeper", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.size.width, options.size.height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  if (!window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  if (!MakeContext(error)) return false;
  // Benchmarks measure our frame, not the display's refresh.
  SDL_GL_SetSwapInterval(options.benchFrames ? 0 : 1);
  scene_ = std::make_unique<SceneRenderer>();
  // Compiling shaders and making buffers needs the context that MakeContext has just made current.
  if (!scene_->Init(error)) return false;
  // Auto turns shadows off on software renderers; On forces them even there. The result is also
  // the upper limit that DisplayHonour applies to every quality level.
  bool shadows = options.shadows == ShadowMode::On ||
                 (options.shadows == ShadowMode::Auto && !SoftwareRenderer());
  scene_->SetShadows(shadows);
  display_ = std::make_unique<DisplayHonour>(shadows);
  engine::Log::Info(std::string("Window: shadows ") + (shadows ? "on" : "off"));
  StartImGui();
  return true;
}

// On failure gl_ may already be set; it is left for the destructor to delete.
bool GameWindow::MakeContext(std::string& error) {
  gl_ = SDL_GL_CreateContext(window_);
  if (!gl_) {
    error = std::string("an OpenGL 3.3 core context could not be made: ") + SDL_GetError();
    return false;
  }
  GLint major = 0, minor = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  // Folds the version into one number: 3.2 becomes 32 and is refused, 3.3 becomes 33 and 4.1
  // becomes 41, which both pass.
  if (major * 10 + minor < 33) {
    error = "OpenGL 3.3 is needed, the driver gives " + std::to_string(major) + "." +
            std::to_string(minor);
    return false;
  }
  auto text = [](GLenum name) {
    const GLubyte* value = glGetString(name);
    return value ? std::string(reinterpret_cast<const char*>(value)) : std::string("?");
  };
  engine::Vector2 size = PixelSize();
  engine::Log::Info("Window: " + std::to_string(static_cast<int>(size.x)) + "x" +
                    std::to_string(static_cast<int>(size.y)) + " on " + text(GL_RENDERER) +
                    ", OpenGL " + text(GL_VERSION) + " (" + SDL_GetCurrentVideoDriver() + ")");
  return true;
}

// Runs after the context exists, because the GL backend needs it. The fonts are added before the
// first frame, when the backend builds its font texture.
void GameWindow::StartImGui() {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  // Null names keep ImGui from writing its settings and log files into the working directory.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  // ImGui only paints here; the cursor stays the system's.
  io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
  // The face at a few sizes: labels draw from the nearest one at or above
  // their size, which keeps small print and big titles sharp.
  std::vector<ImFont*> fonts;
  // The overload with an error code reports an unreadable path as absent instead of throwing.
  std::error_code ignored;
  if (std::filesystem::exists(kFontPath, ignored))
    for (float pixels : kFontPixels)
      if (ImFont* f = io.Fonts->AddFontFromFileTTF(kFontPath, pixels)) fonts.push_back(f);
  // ImGui's built-in font stands in when the file is missing or no size loads, so the painter gets
  // at least one font.
  if (fonts.empty()) fonts.push_back(io.Fonts->AddFontDefault());
  ui_.SetFonts(std::move(fonts));
  ImGui_ImplSDL2_InitForOpenGL(window_, gl_);
  ImGui_ImplOpenGL3_Init("#version 330 core");
  // Set only once the context and both backends are up, since the destructor shuts all three down
  // on this one flag.
  imgui_ = true;
}

void GameWindow::ToggleFullscreen() {
  // The desktop mask includes the plain fullscreen bit, so either kind of fullscreen counts as on.
  bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Asks for the drawable size, which on high-density displays can exceed the window size. At least
// 1 by 1 comes back, so later code can divide by either side even when nothing is visible.
engine::Vector2 GameWindow::PixelSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {static_cast<float>(std::max(w, 1)), static_cast<float>(std::max(h, 1))};
}

// Returns false as soon as the user asks to quit, leaving later events unread and the input
// unflushed.
bool GameWindow::PollEvents(engine::World& world) {
  SDL_Event event;
  engine::Vector2 screen = PixelSize();
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) return false;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) return false;
    // Key repeats are skipped, so holding F11 toggles once. The event still goes on to the input
    // handler below.
    if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_F11 &&
        !event.key.repeat)
      ToggleFullscreen();
    input_.Handle(event, world, screen);
  }
  // Runs once after the queue is empty, so the input sees the whole batch of events first.
  input_.Flush(world);
  return true;
}

void GameWindow::Draw(engine::World& world) {
  engine::Vector2 screen = PixelSize();
  // BeginScene is an argument, so it finishes before Draw starts: shadows and target are set up by
  // then, and its result is the size to draw at.
  scene_->Draw(world, display_->BeginScene(world, *scene_, screen));
  display_->EndScene();
  // Both backends must start their frame before ImGui::NewFrame, which uses the display size and
  // timing they supply.
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  const engine::Selectable* hovered = nullptr;
  // Without a mouse position nothing is hovered.
  if (auto mouse = input_.Mouse()) hovered = engine::UiHitTest(world, screen).At(*mouse).selectable;
  ui_.Paint(world, screen, input_.Ui().Pressed(), hovered);
  PaintTouchControls(input_.Touch(), screen, world.System<engine::InputSystem>().TouchButtonOffered("Pee"));
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

// Some drivers queue swapped frames without bound (software GL behind SDL's
// offscreen driver does, growing its memory): each swap first waits for the
// frame before it, so at most one frame is in flight.
void GameWindow::Present() {
  if (inFlight_) {
    constexpr GLuint64 kSecondNs = 1'000'000'000;
    // The flush bit sends the fence to the GPU, without which the wait might never end; after one
    // second it gives up and the frame goes on.
    glClientWaitSync(inFlight_, GL_SYNC_FLUSH_COMMANDS_BIT, kSecondNs);
    glDeleteSync(inFlight_);
  }
  SDL_GL_SwapWindow(window_);
  inFlight_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

bool GameWindow::WriteScreenshot(const std::string& path, std::string& error) {
  engine::Vector2 size = PixelSize();
  int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  // Waits until the drawing is complete. The read comes from the back buffer, whose content is
  // undefined after a swap.
  glFinish();
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // Blending can leave alpha below 255 in the frame, which would make the PNG partly see-through;
  // every fourth byte from index 3 is alpha.
  for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  return WritePngBottomUp(path, w, h, pixels, error);
}

}  // namespace

std::unique_ptr<FrameView> OpenGameWindow(const AppOptions& options, std::string& error) {
  auto window = std::make_unique<GameWindow>();
  // On failure the half-opened window is destroyed here, and its destructor releases what Open had
  // managed to make.
  if (!window->Open(options, error)) return nullptr;
  return window;
}

}  // namespace app
