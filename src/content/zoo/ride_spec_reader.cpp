/*
 * Reads the rides and cars of a zoo spec into plain structs, refusing bad entries as it goes so
 * that the builders need not check them again. Optional fields are tested with Has first and
 * otherwise keep the struct's defaults or get a stock value.
 */
#include "content/zoo/ride_spec_reader.h"

#include "content/models/species_models.h"

namespace content::zoo {

namespace {

using spec::Node;

RideSpec ReadRide(const Node& node) {
  node.Object({"name", "species", "available", "completionKey", "start", "points"});
  RideSpec ride;
  ride.name = node["name"].Text();
  ride.species = node["species"].Text();
  // Refused here, at the field that holds the name, rather than later when the ride's model is
  // looked up.
  if (!FindSpecies(ride.species)) node["species"].Refuse("unknown species '" + ride.species + "'");
  if (node.Has("available")) ride.available = node["available"].Flag();
  if (node.Has("completionKey")) ride.completionKey = node["completionKey"].Text();
  ride.start = node["start"].Vector();
  // A ride with no points would end before it starts.
  for (const Node& point : node["points"].List(1)) ride.points.push_back(point.Vector());
  return ride;
}

WheelSpec ReadWheel(const Node& node) {
  node.Object({"at", "radius", "steers"});
  WheelSpec wheel;
  wheel.mount = node["at"].Vector();
  wheel.radius = node["radius"].Positive();
  if (node.Has("steers")) wheel.steers = node["steers"].Flag();
  return wheel;
}

// Four wheels at the corners of a car of the usual size.
std::vector<WheelSpec> DefaultWheels() {
  std::vector<WheelSpec> wheels;
  // The two wheels at z 1.2 steer and the two at -1.2 do not.
  for (float x : {-0.8f, 0.8f})
    for (float z : {-1.2f, 1.2f}) wheels.push_back({{x, -0.25f, z}, 0.35f, z > 0});
  return wheels;
}

}  // namespace

RidesSpec ReadRides(const Node& node) {
  node.Object({"pad", "animals"});
  RidesSpec rides;
  rides.pad = node["pad"].Vector();
  spec::UniqueNames names;
  for (const Node& ride : node["animals"].List(1)) {
    rides.animals.push_back(ReadRide(ride));
    // Names must differ because the ride builder makes object names and preference keys from them.
    names.Add(ride["name"], rides.animals.back().name);
  }
  return rides;
}

std::vector<CarSpec> ReadCars(const Node& node) {
  std::vector<CarSpec> cars;
  for (const Node& car : node.List(0)) {
    car.Object({"at", "heading", "wheels", "parking"});
    CarSpec spec;
    spec.at = car["at"].Vector();
    if (car.Has("heading")) spec.heading = car["heading"].Number();
    // A given list replaces the default wheels entirely and needs at least one entry.
    if (car.Has("wheels")) {
      for (const Node& wheel : car["wheels"].List(1)) spec.wheels.push_back(ReadWheel(wheel));
    } else {
      spec.wheels = DefaultWheels();
    }
    spec.parking = car["parking"].Vector();
    cars.push_back(std::move(spec));
  }
  return cars;
}

}  // namespace content::zoo
