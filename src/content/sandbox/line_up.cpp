/*
 * Stands models in rows before one camera and keeps the picture fitted to the window.
 * BuildLineUpScene creates the camera, some HUD samples and an entry for each species and person,
 * then leaves the rest to LineUpLayout. Its Arrange places entries and camera, and runs again when
 * the aspect changes; Update sways the walkers around the homes Arrange recorded, and LateUpdate
 * moves the labels after them.
 */
#include "content/sandbox/line_up.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/effects/effects.h"
#include "content/models/people_looks.h"
#include "content/models/species_models.h"
#include "content/models/wardrobe_garments.h"
#include "content/shapes.h"
#include "content/ui_kit.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/rotation.h"
#include "engine/ui/currency_icons.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

struct Entry {
  Ref<GameObject> object;
  Ref<engine::UiRect> label;
  float width;   // metres of row it takes
  float height;  // where its label sits above its feet
  bool walks;    // paces left and right across its slot
};

// Lays the entries out in rows that fit the window's shape, points the camera
// at them, keeps each label under its model and walks the walkers.
class LineUpLayout : public engine::Component {
 public:
  std::vector<Entry> animals;
  // Must be complete before Start: Arrange records one home per person, and Update reads homes_ by
  // the same index.
  std::vector<Entry> people;
  Ref<engine::Camera> camera;
  Ref<GameObject> canvas;

  void Start() override { Arrange(); }

  void Update() override {
    if (!camera) return;
    // A change of 0.01 or less is ignored. A bigger one, such as a window turned from wide to
    // tall, lays everything out again before the walkers are placed from their new homes.
    if (std::abs(camera->Aspect() - aspect_) > 0.01f) Arrange();
    clock_ += engine::Time::DeltaTime();
    ShowEffects();
    for (std::size_t i = 0; i < people.size(); ++i) {
      Entry& e = people[i];
      GameObject* go = e.object.Get();
      if (!go || !e.walks) continue;
      // Out and back along the row, turning at each end.
      float t = clock_ * 0.35f + static_cast<float>(i) * 0.37f;
      // The sine gives the offset and the cosine, its slope, the way to face, so the turn falls
      // where the swing peaks. A full cycle takes t = 2, about 5.7 s at 0.35 per second, and a 2 m
      // slot allows 0.7 m to each side. The 0.37 per index keeps neighbours out of step.
      float swing = std::sin(t * 3.14159f);
      Vector3 home = homes_[i];
      go->transform().SetLocalPosition(home + Vector3(swing * e.width * 0.35f, 0, 0));
      float heading = std::cos(t * 3.14159f) >= 0 ? 90.0f : 270.0f;
      go->transform().SetLocalRotation(engine::Euler({0, heading, 0}));
    }
  }

  // Runs after Update, so the labels use this frame's positions. Giving both anchors the same
  // viewport point pins the label there.
  void LateUpdate() override {
    if (!camera) return;
    for (auto* list : {&animals, &people})
      for (Entry& e : *list) {
        GameObject* go = e.object.Get();
        engine::UiRect* label = e.label.Get();
        if (!go || !label) continue;
        Vector3 v = camera->WorldToViewportPoint(go->transform().Position() + Vector3(0, -0.15f, 0));
        label->anchorMin = label->anchorMax = {v.x, v.y};
      }
  }

 private:
  // Every two seconds one of the effects bursts in front of the keepers, and
  // a "+40" rises over the first one.
  void ShowEffects() {
    if (clock_ < nextEffect_ || people.empty() || !people.front().object) return;
    // The index only grows and the modulo wraps it, so with five effects Purchase, and the
    // floating text with it, comes round about every 10 s.
    constexpr Effect kCycle[] = {Effect::Purchase, Effect::Confetti, Effect::Unlock, Effect::Teleport, Effect::Water};
    Effect effect = kCycle[effectIndex_++ % std::size(kCycle)];
    // One metre to the right is the border between the first two people's 2 m slots; the -0.5
    // brings the burst nearer the camera than the row.
    Vector3 at = people.front().object->transform().Position() + Vector3(1.0f, 1.2f, -0.5f);
    SpawnEffect(*gameObject().GetScene(), effect, at);
    if (canvas && effect == Effect::Purchase)
      SpawnFloatingText(*gameObject().GetScene(), *canvas, "+40", std::string(engine::kCashIcon), at + Vector3(0, 1, 0));
    // Counted from now and not from the time the effect was due, so a long frame is not followed
    // by a string of overdue bursts.
    nextEffect_ = clock_ + 2;
  }

  // Rows of `columns`, front to back (away from the camera), centred on x = 0,
  // starting at depth z; returns the depth after the last row.
  float PlaceRows(std::vector<Entry>& entries, int columns, float z, float rowDepth, float yaw,
                  std::vector<Vector3>* homes) {
    // Needs at least one column: with 0 the condition would stay true for any entries and the loop
    // would never end.
    for (std::size_t row = 0; row * static_cast<std::size_t>(columns) < entries.size(); ++row) {
      std::size_t first = row * static_cast<std::size_t>(columns);
      std::size_t last = std::min(entries.size(), first + static_cast<std::size_t>(columns));
      float width = 0;
      for (std::size_t i = first; i < last; ++i) width += entries[i].width;
      // Each row is centred by its own width, a short last row too: three 2 m entries start at x =
      // -3 and stand at -2, 0 and 2.
      float x = -width / 2;
      for (std::size_t i = first; i < last; ++i) {
        Vector3 at(x + entries[i].width / 2, 0, z);
        x += entries[i].width;
        if (GameObject* go = entries[i].object.Get()) {
          go->transform().SetLocalPosition(at);
          go->transform().SetLocalRotation(engine::Euler({0, yaw, 0}));
        }
        // Recorded even when the object is gone, so that homes and entries keep matching index for
        // index.
        if (homes) homes->push_back(at);
      }
      z += rowDepth;
      width_ = std::max(width_, width);
    }
    return z;
  }

  void Arrange() {
    aspect_ = camera->Aspect();
    bool tall = aspect_ < 1;
    // PlaceRows only widens width_ and appends to homes_, so both start afresh; otherwise the
    // walkers would keep swaying around their old homes.
    width_ = 0;
    homes_.clear();
    // The people walk in front, the animals stand behind them.
    const int peopleColumns = tall ? 4 : 8;
    const float peopleRows = std::ceil(static_cast<float>(people.size()) / static_cast<float>(peopleColumns));
    // Puts the last row of people at z = -3.5 however many rows there are: eight people make one
    // row at -3.5 in a wide window, and two rows at -5.7 and -3.5 in a tall one.
    const float kPeopleZ = -3.5f - (peopleRows - 1) * 2.2f;
    PlaceRows(people, peopleColumns, kPeopleZ, 2.2f, 180, &homes_);
    // PlaceRows returns the depth one step past the last row, so 4.5 comes off again: two rows
    // starting at 0 stand at 0 and 4.5, the call returns 9, and back is 4.5.
    float back = PlaceRows(animals, tall ? 3 : 6, tall ? 0.5f : 0, 4.5f, 125, nullptr) - 4.5f;
    float depth = back - kPeopleZ;
    // Far enough back to fit the widest row and every row's height.
    float halfFov = camera->fieldOfView * 0.5f * 0.01745329f;
    // The field of view is taken as vertical, so the aspect widens it sideways. At 40 degrees and
    // 16:9, a 16 m row needs 8 / (0.364 * 1.78), about 12.4 m.
    float fitWidth = width_ * 0.5f / (std::tan(halfFov) * aspect_);
    // Seen from the slope of 0.45 used for the eye below, ground depth shows at about 0.41 of its
    // length, close to the 0.4 here.
    float fitHeight = (depth * 0.4f + 2.5f) / std::tan(halfFov);
    float distance = std::max(fitWidth, fitHeight) + 1;
    Vector3 centre(0, 1.0f, (kPeopleZ + back) * 0.5f);
    Vector3 eye = centre + engine::Normalized(Vector3(0, 0.45f, -1)) * distance;
    camera->transform().SetPosition(eye);
    camera->transform().SetRotation(engine::LookRotation(centre - eye));
  }

  float aspect_ = 0;
  float width_ = 0;
  float clock_ = 0;
  float nextEffect_ = 0.5f;
  std::size_t effectIndex_ = 0;
  std::vector<Vector3> homes_;
};

Entry MakeEntry(engine::Scene& scene, GameObject& canvas, const std::string& name,
                const engine::Model& model, float width, bool walks) {
  GameObject& go = scene.CreateGameObject(name);
  engine::AttachModel(go, model);
  engine::Text& label = MakeLabel(scene, canvas, name + "Label", name, {0.5f, 0.5f}, {0, -16}, {220, 30}, 20);
  label.color = {1, 1, 1, 1};
  float height = 0;
  for (const engine::ModelPart& p : model.parts)
    if (p.mesh) height = std::max(height, p.pivot.y + p.mesh->bounds.Max().y);
  return {&go, label.GetComponent<engine::UiRect>(), width, height, walks};
}

}  // namespace

void BuildLineUpScene(engine::Scene& scene) {
  GameObject& cameraObject = scene.CreateGameObject("Main Camera");
  cameraObject.SetTag("MainCamera");
  auto* camera = cameraObject.AddComponent<engine::Camera>();
  camera->fieldOfView = 40;
  camera->backgroundColor = {0.35f, 0.6f, 0.9f, 1};
  MakeShape(scene, "Ground", Shape::Plane, {0, 0, 0}, {30, 1, 30}, {0.45f, 0.68f, 0.32f, 1});
  GameObject& canvas = MakeCanvas(scene, "Canvas");
  // The HUD's look: balances, a price and a reward with their icons.
  GameObject& bar = MakePanel(scene, canvas, "Balances", {0.5f, 1}, {0, -50}, {520, 70});
  MakeLabel(scene, bar, "Cash", engine::CashText(2500), {0.27f, 0.5f}, {0, 0}, {240, 60}, 34);
  MakeLabel(scene, bar, "Gems", engine::GemText(40), {0.75f, 0.5f}, {0, 0}, {200, 60}, 34);
  MakeButton(scene, canvas, "Buy", "BUY " + engine::CashText(500), {0, 0}, {150, 50}, {240, 70});
  MakeLabel(scene, canvas, "Reward", "Reward: " + engine::GemText(5), {1, 0}, {-140, 50}, {260, 50}, 26);
  GameObject& root = scene.CreateGameObject("LineUp");
  auto* layout = root.AddComponent<LineUpLayout>();
  // Start arranges through the camera straight away, so it must be set before then.
  layout->camera = camera;
  layout->canvas = &canvas;
  for (const std::string& species : SpeciesNames()) {
    const engine::Model* model = SpeciesModel(species);
    float length = 0;
    // The slot follows the longest single part along z plus a tenth, and is never under 2.2 m: a
    // length of 3 m gives 3.3, one of 1.5 m gives 2.2.
    for (const engine::ModelPart& p : model->parts)
      if (p.mesh) length = std::max(length, p.mesh->bounds.Size().z);
    layout->animals.push_back(MakeEntry(scene, canvas, species, *model, std::max(2.2f, length * 1.1f), false));
  }
  // Static, so the models are built once, serve again if the scene is rebuilt, and stay alive
  // after this function returns.
  static const engine::Model keeperDefault = engine::BuildPerson(KeeperLook(false), "Keeper");
  static const engine::Model keeperSafari = engine::BuildPerson(KeeperLook(true, "Safari"), "Keeper (safari)");
  // The first person has to stand still, because ShowEffects places its bursts by that entry.
  layout->people.push_back(MakeEntry(scene, canvas, "Keeper", keeperDefault, 2.0f, false));
  layout->people.push_back(MakeEntry(scene, canvas, "Keeper, safari", keeperSafari, 2.0f, false));
  // The keeper again in wardrobe items: a hoodie, shorts, boots, a cap and sunglasses.
  layout->people.push_back(MakeEntry(scene, canvas, "Wardrobe", keeperDefault, 2.0f, false));
  // back() is the entry just added, so nothing may be pushed in between. The garments go onto that
  // entry's own object, not onto the keeperDefault model it shares with the first keeper.
  if (engine::Transform* model = layout->people.back().object->transform().Find("Model")) {
    static const engine::MaterialPtr kWhite = engine::Material::Create("LineUpWardrobe", {1, 1, 1, 1});
    const std::pair<engine::Wearable, engine::Color> outfit[] = {
        {engine::Wearable::Hoodie, {0.85f, 0.3f, 0.35f, 1}}, {engine::Wearable::Shorts, {0.25f, 0.35f, 0.65f, 1}},
        {engine::Wearable::Boots, {0.4f, 0.25f, 0.12f, 1}},  {engine::Wearable::Cap, {0.95f, 0.8f, 0.2f, 1}},
        {engine::Wearable::Glasses, {0.08f, 0.08f, 0.1f, 1}}};
    for (const auto& [garment, colour] : outfit) PutOn(scene, *model, "Garment", garment, colour, kWhite);
  }
  // Five visitors after three keepers make eight people: one full row in a wide window, two rows
  // of four in a tall one.
  static const std::vector<engine::Model> visitors = [] {
    std::vector<engine::Model> v;
    for (unsigned i = 0; i < 5; ++i) v.push_back(engine::BuildPerson(VisitorLook(i), "Visitor"));
    return v;
  }();
  for (std::size_t i = 0; i < visitors.size(); ++i)
    layout->people.push_back(MakeEntry(scene, canvas, "Visitor", visitors[i], 2.0f, true));
}

}  // namespace content
