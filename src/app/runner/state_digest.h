// StateDigest: one number for the state a run left: every preference, and each
// active object of the loaded scenes by name with its position rounded to a
// centimetre. A script and a seed replayed must give the same digest; the
// runner prints it with --digest so replays can be compared from a shell.
#pragma once

#include <cstdint>
#include <string>

namespace engine {
class World;
}

namespace app {

// The text the digest is taken of, one line a preference or object.
std::string DescribeState(engine::World& world);
std::uint64_t DigestState(engine::World& world);
std::string FormatDigest(std::uint64_t digest);

}  // namespace app
