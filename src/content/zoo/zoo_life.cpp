/*
 * Adds sounds and effects to a zoo scene that is already built. BuildZooLife creates the audio
 * objects, hands one ZooFeedback component the objects it watches, and subscribes it to enclosure
 * unlocks; in Start the component itself subscribes to wallet changes and button clicks. After
 * that it reacts to events and polls only the keeper's position. It remembers the last balances
 * and position, because a wallet event names just the currency and a teleport shows only as a
 * jump.
 */
#include "content/zoo/zoo_life.h"

#include <array>
#include <string>

#include "content/effects/effects.h"
#include "content/sounds/sound_library.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/camera/camera.h"
#include "engine/core/element_at.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/mesh/footsteps.h"
#include "engine/mesh/gait.h"
#include "engine/ui/button.h"
#include "engine/ui/currency_icons.h"
#include "game/core/wallet.h"
#include "game/enclosures/animal_enclosure.h"

namespace content::zoo {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using game::Currency;

// Answers what the player does with a sound and an effect.
class ZooFeedback : public engine::Component {
 public:
  // BuildZooLife fills these in after adding the component; keeper, booth and canvas may stay
  // empty, so the methods test them before use.
  Ref<GameObject> keeper;
  Ref<GameObject> booth;
  Ref<GameObject> canvas;
  std::vector<Ref<GameObject>> enclosures;

  void Start() override {
    // BalanceChanged subtracts these, so without them the first change would show the whole
    // balance as income.
    for (Currency c : {Currency::Duzivari, Currency::Vezozur}) balances_[Index(c)] = game::Wallet::Balance(c);
    game::Wallet::Changed().AddListener(this, &ZooFeedback::BalanceChanged);
    engine::Button::AnyClicked().AddListener(this, &ZooFeedback::Clicked);
    // Starting from the origin instead would make a keeper placed more than 6 units from it count
    // as teleported at once.
    if (keeper) lastKeeper_ = keeper->transform().Position();
  }

  void LateUpdate() override {
    if (!keeper) return;
    Vector3 now = keeper->transform().Position();
    // Further than any step in a frame: the keeper was teleported.
    if (engine::Distance(now, lastKeeper_) > 6) {
      Play("Teleport");
      SpawnEffect(*gameObject().GetScene(), Effect::Teleport, now);
    }
    // Stored on each call, so the test above measures one frame's movement and not the total
    // distance walked.
    lastKeeper_ = now;
  }

  void Play(const std::string& name) {
    if (auto* source = GetComponent<engine::AudioSource>()) source->PlayOneShot(Sound(name));
  }

  void Unlocked(int enclosure) {
    Play("Unlock");
    if (GameObject* e = engine::ObjectAt(enclosures, enclosure))
      SpawnEffect(*gameObject().GetScene(), Effect::Unlock, e->transform().Position() + Vector3(0, 1, 0));
  }

  // Every button clicks; the crate's tap button knocks on the crate, and care
  // buttons sound like their work.
  void Clicked(engine::Button& button) {
    // Compared by identity and before the names, so what the tap button is called plays no part.
    if (&button == tapButton.Get()) return Play("CrateTap");
    const std::string& name = button.gameObject().Name();
    // The first word found in the object's name wins, and case counts: a name holding both Water
    // and Spray plays Spray.
    for (const auto& [word, sound] : {std::pair{"Shower", "Spray"}, {"Spray", "Spray"}, {"Water", "Water"},
                                      {"Clean", "Brush"}, {"Brush", "Brush"}})
      if (name.find(word) != std::string::npos) return Play(sound);
    Play("Click");
  }
  Ref<engine::Button> tapButton;

  // Without a keeper only the sound plays, since the confetti is placed two units ahead of it.
  void CrateOpened() {
    Play("CrateOpen");
    if (keeper)
      SpawnEffect(*gameObject().GetScene(), Effect::Confetti,
                  keeper->transform().Position() + keeper->transform().Forward() * 2.0f + Vector3(0, 1, 0));
  }

 private:
  // Any currency but Vezozur lands in slot 0, so LegacyCash has to be turned away before this is
  // called.
  static std::size_t Index(Currency c) { return c == Currency::Vezozur ? 1 : 0; }

  // The amount is worked out from the last seen balance: 100 to 140 gives 40 and a floating +40,
  // 140 to 90 gives -50 and the purchase sound. A difference of 0 does nothing.
  void BalanceChanged(Currency currency) {
    if (currency == Currency::LegacyCash) return;
    int now = game::Wallet::Balance(currency);
    int delta = now - balances_[Index(currency)];
    balances_[Index(currency)] = now;
    engine::Scene& scene = *gameObject().GetScene();
    if (delta < 0) {
      Play("Purchase");
      if (keeper) SpawnEffect(scene, Effect::Purchase, keeper->transform().Position() + Vector3(0, 1.2f, 0));
    } else if (delta > 0) {
      Play("Coin");
      bool cash = currency == Currency::Duzivari;
      // Cash floats over the booth, or over the keeper when there is no booth; gems float over the
      // keeper.
      GameObject* over = cash && booth ? booth.Get() : keeper.Get();
      if (over && canvas)
        SpawnFloatingText(scene, *canvas, "+" + std::to_string(delta),
                          std::string(cash ? engine::kCashIcon : engine::kGemIcon),
                          over->transform().Position() + Vector3(0, cash ? 5.0f : 2.2f, 0));
    }
  }

  std::array<int, 2> balances_{};
  Vector3 lastKeeper_{0, 0, 0};
};

// Tells the feedback when its object (the adoption panel) comes up.
class ShownSignal : public engine::Component {
 public:
  Ref<ZooFeedback> feedback;
  // feedback is assigned after AddComponent returns, so an OnEnable that runs during that call
  // finds it empty and does nothing.
  void OnEnable() override {
    if (feedback) feedback->CrateOpened();
  }
};

void LoopingSource(engine::Scene& scene, const std::string& name, const std::string& sound, float volume,
                   const char* tag = nullptr) {
  GameObject& go = scene.CreateGameObject(name);
  if (tag) go.SetTag(tag);
  auto* source = go.AddComponent<engine::AudioSource>();
  source->clip = Sound(sound);
  source->loop = true;
  source->SetVolume(volume);
}

void DressKeeper(engine::Scene& scene, const ZooParts& parts) {
  // A look that is missing or has no child called Model is skipped, and the other still gets its
  // footsteps.
  for (const Ref<GameObject>& look : {parts.keeper.female, parts.keeper.male}) {
    if (!look) continue;
    engine::Transform* model = look->transform().Find("Model");
    if (!model) continue;
    auto* source = model->gameObject().AddComponent<engine::AudioSource>();
    source->spatialBlend = 1;
    auto* steps = model->gameObject().AddComponent<engine::Footsteps>();
    steps->step = Sound("Footstep");
  }
  if (parts.keeper.keeper) AttachDust(scene, *parts.keeper.keeper);
}

}  // namespace

void BuildZooLife(engine::Scene& scene, const ZooParts& parts) {
  if (parts.keeper.camera) parts.keeper.camera->gameObject().AddComponent<engine::AudioListener>();
  LoopingSource(scene, "Music", "BGM", 0.6f, "BGM");
  for (const std::string& ambience : parts.zoo.ambience) LoopingSource(scene, ambience, ambience, 0.35f);

  GameObject& sounds = scene.CreateGameObject("ZooSounds");
  // This source is given no clip; ZooFeedback::Play finds it on the same object and plays its
  // one-shots through it.
  sounds.AddComponent<engine::AudioSource>()->playOnAwake = false;
  auto* feedback = sounds.AddComponent<ZooFeedback>();
  feedback->keeper = parts.keeper.keeper;
  // Income floats over the booth (the parent of its level models).
  if (!parts.economy.booths.empty() && parts.economy.booths.front())
    if (engine::Transform* booth = parts.economy.booths.front()->transform().Parent())
      feedback->booth = &booth->gameObject();
  if (parts.hud.layers) feedback->canvas = &parts.hud.layers->Canvas();
  for (std::size_t i = 0; i < parts.enclosures.enclosures.size(); ++i) {
    game::AnimalEnlosureObjects* enclosure = parts.enclosures.enclosures[i].Get();
    if (!enclosure) continue;
    feedback->enclosures.emplace_back(&enclosure->gameObject());
    enclosure->ON_EnclosureUnLock.AddListener(feedback, &ZooFeedback::Unlocked, static_cast<int>(i));
  }
  feedback->tapButton = parts.enclosures.shared.tapButton;
  if (GameObject* adopted = parts.enclosures.shared.adoptionComplete.Get())
    adopted->AddComponent<ShownSignal>()->feedback = feedback;
  DressKeeper(scene, parts);
}

}  // namespace content::zoo
