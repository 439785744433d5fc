/*
 * Sets up a small clownfish school and judges it frame by frame. BuildFishSchoolScene hands the
 * school to the check, whose Update tests the count first, then each fish's position, and only
 * then adds the frame to the clock, so the time reached covers nothing but good frames. The school
 * must have spawned by the check's first Update, or the run fails at once.
 */
#include "content/sandbox/fish_school_check.h"

#include <string>

#include "content/models/species_models.h"
#include "content/sandbox/end_check.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/mesh/model.h"
#include "game/ai/fish_school.h"

namespace content {

namespace {

// The verdict texts spell out 60 and 3 as literals, so they must change along with these
// constants.
constexpr float kSeconds = 60;
constexpr std::size_t kExpectedFish = 3;  // ceil(2.5)

class FishSchoolCheck : public engine::Component {
 public:
  engine::Ref<game::FishAI> school;

  void Update() override {
    if (done_) return;
    game::FishAI& fish = *school;
    if (fish.spawnedAgents.size() != kExpectedFish)
      return Finish(1, "FishSchool: " + std::to_string(fish.spawnedAgents.size()) + " fish spawned, expected 3");
    for (const auto& agent : fish.spawnedAgents)
      if (!fish.InBox(agent->transform().Position(), 1e-3f))
        return Finish(1, "FishSchool: fish '" + agent->gameObject().Name() + "' left its box");
    elapsed_ += engine::Time::DeltaTime();
    if (elapsed_ >= kSeconds) Finish(0, "FishSchool: 3 fish stayed in their box for 60 s");
  }

 private:
  void Finish(int code, const std::string& line) {
    // Keeps a later Update from giving a second verdict.
    done_ = true;
    EndCheck(*this, code, line);
  }
  float elapsed_ = 0;
  bool done_ = false;
};

}  // namespace

void BuildFishSchoolScene(engine::Scene& scene) {
  engine::GameObject& holder = scene.CreateGameObject("School");
  holder.transform().SetPosition({0, 0, 0});
  auto* school = holder.AddComponent<game::FishAI>();
  school->Quantity = 2.5f;
  school->Size = {6, 2, 4};
  const engine::Model* model = SpeciesModel("Clownfish");
  // The callback is stored in the school, so it copies the model pointer. A null model leaves the
  // fish without a mesh but still with its agent.
  school->Fishes.push_back({"Clownfish", [model](engine::GameObject& body) {
                              if (model) engine::AttachModel(body, *model, engine::Vector3(0.6f));
                              body.AddComponent<game::FishAgent>()->StopingDistance = 0.3f;
                            }});
  scene.CreateGameObject("Check").AddComponent<FishSchoolCheck>()->school = school;
}

}  // namespace content
