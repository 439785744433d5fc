// SpecNode: one value of a zoo file with the path that leads to it, so every
// check can refuse the file with "field: what is wrong". The readers of the
// zoo file's parts (zoo_spec_reader.cpp, story_script_reader.cpp) share it.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/zoo/zoo_spec_reader.h"

namespace content::zoo::spec {

using nlohmann::json;
using Limits = ZooFileLimits;

// Thrown by Node::Refuse and caught once in ReadZooSpec: the first fault
// ends the read.
struct Refusal {
  std::string message;  // "field: what is wrong"
};

// `text` with its control characters written out, so a message stays one line.
inline std::string OneLine(std::string_view text) {
  std::string line;
  for (unsigned char c : text) {
    if (c >= 0x20 && c != 0x7f) {
      line += static_cast<char>(c);
      continue;
    }
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
    line += escaped;
  }
  return line;
}

// A text of the file as a message shows it: on one line and short.
inline std::string Shown(std::string_view text) {
  constexpr std::size_t kMost = 60;
  std::string shown = OneLine(text.substr(0, kMost));
  return text.size() > kMost ? shown + "..." : shown;
}

inline std::string TypeName(const json& value) {
  if (value.is_number_integer() || value.is_number_unsigned()) return "a whole number";
  return value.type_name();
}

inline const json& Missing() {
  static const json kNull;
  return kNull;
}

// A value of the file with the path that leads to it, for messages.
class Node {
 public:
  Node(const json& value, std::string path) : value_(value), path_(std::move(path)) {}

  [[noreturn]] void Refuse(const std::string& what) const {
    throw Refusal{(path_.empty() ? "top level" : path_) + ": " + OneLine(what)};
  }

  // An object holding only `known` fields, the ones marked required present.
  const Node& Object(std::initializer_list<std::string_view> known) const {
    if (!value_.is_object()) Refuse("expected an object, got " + TypeName(value_));
    for (const auto& [key, member] : value_.items()) {
      bool listed = false;
      for (std::string_view k : known) listed = listed || k == key;
      if (!listed) Child(key).Refuse("unknown field");
    }
    return *this;
  }
  Node operator[](std::string_view key) const {
    auto it = value_.find(key);
    if (it == value_.end()) Child(key).Refuse("missing");
    return Child(key, *it);
  }
  bool Has(std::string_view key) const { return value_.contains(key); }

  std::vector<Node> List(std::size_t atLeast) const {
    if (!value_.is_array()) Refuse("expected a list, got " + TypeName(value_));
    if (value_.size() < atLeast) Refuse("needs at least " + std::to_string(atLeast) + " entries");
    if (value_.size() > Limits::kMaxList)
      Refuse("has " + std::to_string(value_.size()) + " entries, more than " + std::to_string(Limits::kMaxList));
    std::vector<Node> items;
    for (std::size_t i = 0; i < value_.size(); ++i)
      items.emplace_back(value_[i], path_ + "[" + std::to_string(i) + "]");
    return items;
  }

  std::string Text(bool mayBeEmpty = false) const {
    if (!value_.is_string()) Refuse("expected a text, got " + TypeName(value_));
    const auto& text = value_.get_ref<const std::string&>();
    if (text.empty() && !mayBeEmpty) Refuse("is empty");
    if (text.size() > Limits::kMaxText) Refuse("is longer than " + std::to_string(Limits::kMaxText) + " bytes");
    return text;
  }
  int Int() const {
    if (!value_.is_number_integer() && !value_.is_number_unsigned())
      Refuse("expected a whole number, got " + TypeName(value_));
    if (value_.is_number_unsigned() ? value_.get<std::uint64_t>() > 1000000000u
                                    : std::llabs(value_.get<std::int64_t>()) > 1000000000)
      Refuse("is out of range");
    return value_.get<int>();
  }
  bool Flag() const {
    if (!value_.is_boolean()) Refuse("expected true or false, got " + TypeName(value_));
    return value_.get<bool>();
  }
  int Price() const {
    int price = Int();
    if (price < 0) Refuse(std::to_string(price) + " is negative");
    return price;
  }
  int Index(std::size_t size) const {
    int index = Int();
    if (index < 0 || static_cast<std::size_t>(index) >= size)
      Refuse(std::to_string(index) + " is not an index of the " + std::to_string(size) + " entries");
    return index;
  }
  bool Bool() const {
    if (!value_.is_boolean()) Refuse("expected true or false, got " + TypeName(value_));
    return value_.get<bool>();
  }
  float Number() const {
    if (!value_.is_number()) Refuse("expected a number, got " + TypeName(value_));
    double number = value_.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > Limits::kMaxCoordinate) Refuse("is out of range");
    return static_cast<float>(number);
  }
  float Positive() const {
    float number = Number();
    if (!(number > 0)) Refuse("must be above 0");
    return number;
  }
  engine::Vector3 Vector() const {
    std::vector<Node> xyz = Numbers(3, 3);
    return {xyz[0].Number(), xyz[1].Number(), xyz[2].Number()};
  }
  // [r, g, b] or [r, g, b, a], each from 0 to 1.
  engine::Color Colour() const {
    std::vector<Node> rgba = Numbers(3, 4);
    float c[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < rgba.size(); ++i) {
      c[i] = rgba[i].Number();
      if (c[i] < 0 || c[i] > 1) rgba[i].Refuse("must be from 0 to 1");
    }
    return {c[0], c[1], c[2], c[3]};
  }
  template <class E>
  E OneOf(std::initializer_list<std::pair<std::string_view, E>> names) const {
    std::string text = Text();
    std::string known;
    for (const auto& [name, value] : names) {
      if (name == text) return value;
      known += (known.empty() ? "" : ", ") + std::string(name);
    }
    Refuse("'" + Shown(text) + "' is not one of " + known);
  }

 private:
  Node Child(std::string_view key, const json& value = Missing()) const {
    return Node(value, path_.empty() ? Shown(key) : path_ + "." + Shown(key));
  }
  std::vector<Node> Numbers(std::size_t least, std::size_t most) const {
    if (!value_.is_array() || value_.size() < least || value_.size() > most)
      Refuse(least == most ? "expected a list of " + std::to_string(least) + " numbers"
                           : "expected a list of " + std::to_string(least) + " or " + std::to_string(most) + " numbers");
    return List(least);
  }

  const json& value_;
  std::string path_;
};

// Names in one list must differ.
class UniqueNames {
 public:
  void Add(const Node& at, const std::string& name) {
    if (!names_.insert(name).second) at.Refuse("duplicate name '" + Shown(name) + "'");
  }

 private:
  std::set<std::string> names_;
};

}  // namespace content::zoo::spec
