/*
 * Numbers objects upwards from 1 and gives each an anchor, cleared on destruction so that every
 * Ref to it reads as empty.
 */
#include "engine/core/object.h"

namespace engine {

namespace {
std::uint64_t next_id = 1;
}

Object::Object() : anchor_(std::make_shared<ObjectAnchor>()), id_(next_id++) {
  anchor_->object = this;
}

Object::~Object() { anchor_->object = nullptr; }

}  // namespace engine
