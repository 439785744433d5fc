/*
 * Turns the three catalogue files into one Catalogue, or into a single message that says what was
 * refused. ReadFile loads and parses a file, then hands its root to a reader as a Field, which
 * pairs a JSON value with the path leading to it. The readers pull typed, range-checked values out
 * of Fields, and a failed check throws a Refusal that ReadFile turns into false plus the error
 * text. The readers fill the same Catalogue in turn, and camera names are checked against the
 * places already in it, so the file order matters. The Catalogue stays local until all three files
 * have passed, so callers never receive a half-filled one.
 */
#include "content/frontend/catalogue.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/data_files.h"

namespace content::frontend {

namespace {

using nlohmann::json;

// Compared with the text once it has been read, before parsing; a file of exactly 262144 bytes
// still passes.
constexpr std::size_t kMaxFileBytes = 256 * 1024;
// Holds for each list read through Field::List; a list of exactly 64 entries passes.
constexpr std::size_t kMaxList = 64;

// Not derived from std::exception, so a handler for that type would miss it; ReadFile catches it
// by its own type.
struct Refusal {
  std::string message;
};

// A value of a file with the path that leads to it, for messages.
class Field {
 public:
  // The JSON value is borrowed, so the parsed root must outlive each Field made from it. A null
  // pointer stands for an absent key.
  Field(const json* value, std::string path) : value_(value), path_(std::move(path)) {}

  // Never returns, which is why ReadShape can end on this call without a return value.
  [[noreturn]] void Refuse(const std::string& what) const {
    throw Refusal{(path_.empty() ? "top level" : path_) + ": " + what};
  }
  // Catches misspelt or leftover keys. It does not demand that the listed keys are present;
  // operator[] does that when a reader asks for one.
  void Only(std::initializer_list<std::string_view> known) const {
    if (!value_ || !value_->is_object()) Refuse(value_ ? "expected an object" : "missing");
    for (const auto& [key, member] : value_->items()) {
      bool listed = false;
      for (std::string_view k : known) listed = listed || k == key;
      if (!listed) At(key).Refuse("unknown field");
    }
  }
  // The child gets its full path before the missing check, so the message can read
  // "Characters[2].Skin: missing". Fields returned here hold a non-null pointer, and List, Text
  // and the number readers dereference it without testing. A key whose value is JSON null counts
  // as present and is refused later for its type.
  Field operator[](std::string_view key) const {
    if (!value_ || !value_->is_object()) Refuse("expected an object");
    auto it = value_->find(key);
    Field child(it == value_->end() ? nullptr : &*it, At(key).path_);
    if (!child.value_) child.Refuse("missing");
    return child;
  }
  bool Has(std::string_view key) const { return value_ && value_->is_object() && value_->contains(key); }
  std::vector<Field> List() const {
    if (!value_->is_array()) Refuse("expected a list");
    if (value_->size() > kMaxList) Refuse("has more than " + std::to_string(kMaxList) + " entries");
    std::vector<Field> items;
    for (std::size_t i = 0; i < value_->size(); ++i)
      items.emplace_back(&(*value_)[i], path_ + "[" + std::to_string(i) + "]");
    return items;
  }
  std::string Text() const {
    if (!value_->is_string() || value_->get_ref<const std::string&>().empty()) Refuse("expected a text");
    return value_->get<std::string>();
  }
  // Both bounds are inclusive. NaN would slip past the two comparisons, hence the separate finite
  // test.
  double Number(double low, double high) const {
    if (!value_->is_number()) Refuse("expected a number");
    double n = value_->get<double>();
    if (!std::isfinite(n) || n < low || n > high)
      Refuse("must be from " + Short(low) + " to " + Short(high));
    return n;
  }
  // A value written 5.0 is refused, because JSON stores it as a float. The range is checked before
  // the cast, so 4294967297 is refused instead of wrapping to 1.
  int Int(int low, int high) const {
    if (!value_->is_number_integer()) Refuse("expected a whole number");
    return static_cast<int>(Number(low, high));
  }
  bool Bool() const {
    if (!value_->is_boolean()) Refuse("expected true or false");
    return value_->get<bool>();
  }
  engine::Vector3 Vector() const {
    std::vector<Field> xyz = Numbers(3, 3);
    return {Float(xyz[0]), Float(xyz[1]), Float(xyz[2])};
  }
  // Alpha is optional and defaults to 1: [1, 0.5, 0] gives {1, 0.5, 0, 1}.
  engine::Color Colour() const {
    std::vector<Field> rgba = Numbers(3, 4);
    float c[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < rgba.size(); ++i) c[i] = static_cast<float>(rgba[i].Number(0, 1));
    return {c[0], c[1], c[2], c[3]};
  }

 private:
  // Stream formatting drops trailing zeros, so a bound prints as 0.1 where std::to_string would
  // give 0.100000.
  static std::string Short(double n) {
    std::ostringstream out;
    out << n;
    return out.str();
  }
  static float Float(const Field& f) { return static_cast<float>(f.Number(-1000, 1000)); }
  // Carries only a path, for messages; its value is null, so it must not be read from.
  Field At(std::string_view key) const {
    return Field(nullptr, path_.empty() ? std::string(key) : path_ + "." + std::string(key));
  }
  // Checks only how many entries there are; their type and range are checked as each one is read.
  std::vector<Field> Numbers(std::size_t least, std::size_t most) const {
    if (!value_->is_array() || value_->size() < least || value_->size() > most)
      Refuse("expected a list of " + std::to_string(least) +
             (least == most ? "" : " or " + std::to_string(most)) + " numbers");
    return List();
  }

  const json* value_;
  std::string path_;
};

Shape ReadShape(const Field& f) {
  std::string name = f.Text();
  static const std::pair<const char*, Shape> kShapes[] = {
      {"Box", Shape::Box}, {"Sphere", Shape::Sphere}, {"Capsule", Shape::Capsule}, {"Cylinder", Shape::Cylinder}};
  for (const auto& [text, shape] : kShapes)
    if (name == text) return shape;
  f.Refuse("'" + name + "' is not one of Box, Sphere, Capsule, Cylinder");
}

// Needs catalogue.cameraPlaces filled beforehand, since the item's camera must be one of its keys.
CatalogueItem ReadItem(const Field& f, const Catalogue& catalogue) {
  f.Only({"ItemID", "ItemName", "ItemDisplayName", "ItemType", "ItemPrice", "ItemIcon", "Icon_BG_Color",
          "UseThisColor", "CanBeUnEquipped", "Camera", "ZoomFactor", "Look"});
  CatalogueItem item;
  item.id = f["ItemID"].Int(0, 9999);
  item.name = f["ItemName"].Text();
  item.displayName = f["ItemDisplayName"].Text();
  // The cast itself checks nothing, so the range 0 to 25 is what limits the values reaching
  // ItemType.
  item.type = static_cast<game::ItemType>(f["ItemType"].Int(0, 25));
  item.price = f["ItemPrice"].Int(0, 1000000);
  item.icon = f["ItemIcon"].Text();
  item.iconColor = f["Icon_BG_Color"].Colour();
  item.useIconColor = f["UseThisColor"].Bool();
  item.canBeUnEquipped = f["CanBeUnEquipped"].Bool();
  item.camera = f["Camera"].Text();
  if (!catalogue.cameraPlaces.count(item.camera)) f["Camera"].Refuse("'" + item.camera + "' is not a camera place");
  item.zoom = static_cast<float>(f["ZoomFactor"].Number(0.1, 50));
  // Look may be left out, which leaves item.look empty; once present, it needs all four of its
  // fields.
  if (f.Has("Look")) {
    Field look = f["Look"];
    look.Only({"Shape", "Position", "Scale", "Color"});
    item.look = ItemLook{ReadShape(look["Shape"]), look["Position"].Vector(), look["Scale"].Vector(),
                         look["Color"].Colour()};
  }
  return item;
}

std::vector<CatalogueItem> ReadGroup(const Field& f, const Catalogue& catalogue) {
  std::vector<CatalogueItem> items;
  for (const Field& entry : f.List()) items.push_back(ReadItem(entry, catalogue));
  if (items.empty()) f.Refuse("needs at least one item");
  return items;
}

Wardrobe ReadWardrobe(const Field& f, const Catalogue& catalogue) {
  f.Only({"Hair", "OutfitTop", "OutfitBottom", "Shoes", "Accessories"});
  // The order must follow the members of Wardrobe. All five have the same type, so the compiler
  // would not notice two swapped groups.
  return {ReadGroup(f["Hair"], catalogue), ReadGroup(f["OutfitTop"], catalogue),
          ReadGroup(f["OutfitBottom"], catalogue), ReadGroup(f["Shoes"], catalogue),
          ReadGroup(f["Accessories"], catalogue)};
}

void ReadCharacters(const Field& root, Catalogue& out) {
  root.Only({"Characters"});
  for (const Field& f : root["Characters"].List()) {
    f.Only({"CharacterId", "Name", "Gender", "CharacterPrice", "Skin", "Eyes"});
    CharacterEntry c;
    c.id = f["CharacterId"].Int(0, 999);
    // Compares with the characters read so far, so the second holder of an id is the one named in
    // the message.
    for (const CharacterEntry& other : out.characters)
      if (other.id == c.id) f["CharacterId"].Refuse("duplicate id " + std::to_string(c.id));
    c.name = f["Name"].Text();
    std::string gender = f["Gender"].Text();
    if (gender != "Female" && gender != "Male") f["Gender"].Refuse("'" + gender + "' is not Female or Male");
    c.female = gender == "Female";
    c.price = f["CharacterPrice"].Number(0, 1000000);
    c.skin = f["Skin"].Colour();
    c.eyes = f["Eyes"].Colour();
    out.characters.push_back(c);
  }
  if (out.characters.empty()) root["Characters"].Refuse("needs at least one character");
}

void ReadItems(const Field& root, Catalogue& out) {
  root.Only({"CameraPlaces", "BodyCamera", "BodyZoom", "Female", "Male"});
  Field places = root["CameraPlaces"];
  // The places come before everything else here, because BodyCamera and each wardrobe item are
  // looked up among them.
  for (const Field& f : places.List()) {
    f.Only({"Name", "Position", "Euler"});
    out.cameraPlaces[f["Name"].Text()] = {f["Position"].Vector(), f["Euler"].Vector()};
  }
  out.bodyCamera = root["BodyCamera"].Text();
  if (!out.cameraPlaces.count(out.bodyCamera)) root["BodyCamera"].Refuse("'" + out.bodyCamera + "' is not a camera place");
  out.bodyZoom = static_cast<float>(root["BodyZoom"].Number(0.1, 50));
  out.female = ReadWardrobe(root["Female"], out);
  out.male = ReadWardrobe(root["Male"], out);
}

void ReadHoverboards(const Field& root, Catalogue& out) {
  root.Only({"Hoverboards"});
  for (const Field& f : root["Hoverboards"].List()) {
    f.Only({"Name", "Price", "Color", "Camera"});
    HoverboardEntry board{f["Name"].Text(), f["Price"].Int(0, 1000000), f["Color"].Colour(), f["Camera"].Text()};
    if (!out.cameraPlaces.count(board.camera)) f["Camera"].Refuse("'" + board.camera + "' is not a camera place");
    out.hoverboards.push_back(board);
  }
  if (out.hoverboards.empty()) root["Hoverboards"].Refuse("needs at least one hoverboard");
}

// On failure `out` may already hold entries read before the bad field, so the caller has to
// discard it.
bool ReadFile(const std::filesystem::path& path, void (*read)(const Field&, Catalogue&), Catalogue& out,
              std::string* error) {
  auto fail = [&](const std::string& what) {
    if (error) *error = path.string() + ": " + what;
    return false;
  };
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail("cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  if (text.str().size() > kMaxFileBytes) return fail("is larger than " + std::to_string(kMaxFileBytes) + " bytes");
  // The false argument turns off parse exceptions; bad JSON comes back as a discarded value,
  // tested next.
  json root = json::parse(text.str(), nullptr, false);
  if (root.is_discarded()) return fail("is not valid JSON");
  try {
    read(Field(&root, ""), out);
  } catch (const Refusal& refusal) {
    return fail(refusal.message);
  }
  return true;
}

}  // namespace

std::optional<Catalogue> ReadCatalogueFrom(const std::string& folder, std::string* error) {
  namespace fs = std::filesystem;
  Catalogue catalogue;
  // Items first: the others name its camera places.
  if (!ReadFile(fs::path(folder) / "items.json", ReadItems, catalogue, error) ||
      !ReadFile(fs::path(folder) / "characters.json", ReadCharacters, catalogue, error) ||
      !ReadFile(fs::path(folder) / "hoverboards.json", ReadHoverboards, catalogue, error))
    return std::nullopt;
  return catalogue;
}

std::optional<Catalogue> ReadCatalogue(std::string* error) {
  return ReadCatalogueFrom(DataFile("catalogues").string(), error);
}

}  // namespace content::frontend
