// First stage of reading a legacy save: the byte stream checked record by
// record and turned into a table of objects by id, with every class and its
// members checked against the schema. legacy_save_format.cpp then links the
// table into a GameData. Internal to the codec.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "game/core/legacy_save_format.h"
#include "game/core/legacy_save_schema.h"

namespace game::legacy_save {

// A member or array slot: a primitive, a null, or the id of an object
// (objects written inline are in the table like any other).
struct Value {
  enum class Kind : std::uint8_t { Int32, Boolean, Null, Reference };
  Kind kind = Kind::Null;
  std::int32_t number = 0;
};

struct ClassObject {
  const ClassSpec* spec = nullptr;
  std::string library;
  std::vector<Value> values;  // in the order of spec->members
};

struct ArrayObject {
  std::string element;
  std::string library;
  std::vector<Value> items;
};

struct StringObject {
  std::string text;
};

using StreamObject = std::variant<ClassObject, ArrayObject, StringObject>;

struct ObjectTable {
  std::int32_t rootId = 0;
  std::unordered_map<std::int32_t, StreamObject> objects;
};

LegacySaveResult<ObjectTable> ParseStream(std::span<const std::uint8_t> bytes);

}  // namespace game::legacy_save
