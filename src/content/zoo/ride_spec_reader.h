// The rides and cars of a zoo file, read field by field like the rest of it
// (zoo_spec_reader.cpp calls these for the optional "rides" and "cars").
#pragma once

#include <vector>

#include "content/zoo/spec_node.h"
#include "content/zoo/zoo_spec.h"

namespace content::zoo {

RidesSpec ReadRides(const spec::Node& node);
std::vector<CarSpec> ReadCars(const spec::Node& node);

}  // namespace content::zoo
