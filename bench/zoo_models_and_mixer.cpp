// The cost of what makes the zoo look and sound alive: building every model
// a zoo shows at start (its species, male and female, a dozen visitor looks
// and the keeper's two; target: under 50 ms), every species at once, and
// mixing 32 playing sources for 10 ms of sound (target: under 0.5 ms).
#include <benchmark/benchmark.h>

#include <vector>

#include "content/models/people_looks.h"
#include "content/models/species_models.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/synth.h"
#include "engine/mesh/creature_model.h"
#include "engine/mesh/person_model.h"

namespace {

void BuildOrdinaryZooModels(benchmark::State& state) {
  const char* species[] = {"Lion", "Zebra", "Giraffe", "Elephant"};
  int vertices = 0;
  for (auto _ : state) {
    std::vector<engine::Model> models;
    for (const char* name : species) {
      engine::CreatureShape shape = *content::FindSpecies(name);
      models.push_back(engine::BuildCreature(shape));
      shape.maneSize = 0;
      models.push_back(engine::BuildCreature(shape));
    }
    for (unsigned i = 0; i < 12; ++i) models.push_back(engine::BuildPerson(content::VisitorLook(i)));
    models.push_back(engine::BuildPerson(content::KeeperLook(true)));
    models.push_back(engine::BuildPerson(content::KeeperLook(false)));
    vertices = 0;
    for (const engine::Model& m : models) vertices += m.VertexCount();
    benchmark::DoNotOptimize(models);
  }
  state.counters["vertices"] = vertices;
}
BENCHMARK(BuildOrdinaryZooModels)->Unit(benchmark::kMillisecond);

void BuildEverySpecies(benchmark::State& state) {
  for (auto _ : state)
    for (const std::string& name : content::SpeciesNames())
      benchmark::DoNotOptimize(engine::BuildCreature(*content::FindSpecies(name)));
}
BENCHMARK(BuildEverySpecies)->Unit(benchmark::kMillisecond);

void Mix32SourcesFor10Ms(benchmark::State& state) {
  constexpr int kRate = 44100;
  engine::Synth synth(1.0f);
  synth.Note(0, 1.0f, 220, 440, engine::Wave::Saw, 0.3f, {0.01f, 0.5f});
  synth.Noise(0, 1.0f, 0.2f, 200, 4000);
  engine::AudioClipPtr clip = synth.Clip("Bench", true);
  engine::AudioMixer mixer(kRate);
  // Every pitch differs, so each voice resamples.
  for (engine::VoiceId v = 1; v <= 32; ++v)
    mixer.Start(v, *clip, 0.1f, 0.8f + 0.02f * static_cast<float>(v), true);
  std::vector<float> out(kRate / 100);
  for (auto _ : state) {
    std::fill(out.begin(), out.end(), 0.0f);
    mixer.Mix(out.data(), static_cast<int>(out.size()));
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(Mix32SourcesFor10Ms)->Unit(benchmark::kMicrosecond);

}  // namespace
