/*
 * Gives each distinct property name the next integer, starting at 0, through one table that only
 * grows, so an id doubles as an index into the name list.
 */
#include "engine/fx/property_id.h"

#include <deque>
#include <unordered_map>

namespace engine {

namespace {

struct Names {
  std::unordered_map<std::string, int> ids;
  std::deque<std::string> names;  // stable addresses
};

Names& Table() {
  static Names table;
  return table;
}

}  // namespace

PropertyId::PropertyId(std::string_view name) {
  Names& t = Table();
  std::string key(name);
  auto it = t.ids.find(key);
  if (it == t.ids.end()) {
    // The id is the list's size before the push; the map copies the key here, which leaves it free
    // to be moved afterwards.
    it = t.ids.emplace(key, static_cast<int>(t.names.size())).first;
    t.names.push_back(std::move(key));
  }
  id_ = it->second;
}

const std::string& PropertyId::Name() const { return Table().names[static_cast<std::size_t>(id_)]; }

}  // namespace engine
