// Texture: a named image asset. No art ships with the game, so a texture is a
// name and a size the renderer may use to pick a generated pattern; materials
// hold textures by slot name ("_MainTex").
#pragma once

#include <memory>
#include <string>

namespace engine {

struct Texture {
  std::string name;
  int width = 1;
  int height = 1;

  static std::shared_ptr<Texture> Create(std::string name, int width = 1, int height = 1) {
    return std::make_shared<Texture>(Texture{std::move(name), width, height});
  }
};

}  // namespace engine
