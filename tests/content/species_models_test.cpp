// Every species the zoos can name builds a model that stands on the ground;
// an unknown name finds nothing, so a zoo file naming it can be refused.
#include "content/models/species_models.h"

#include <gtest/gtest.h>

namespace {

TEST(SpeciesModels, EverySpeciesStandsOnTheGroundOrSwims) {
  for (const std::string& name : content::SpeciesNames()) {
    SCOPED_TRACE(name);
    const engine::Model* model = content::SpeciesModel(name);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model, content::SpeciesModel(name)) << "built once and shared";
    float lowest = 1e9f;
    for (const engine::ModelPart& p : model->parts) lowest = std::min(lowest, p.pivot.y + p.mesh->bounds.Min().y);
    if (content::FindSpecies(name)->legs > 0)
      EXPECT_NEAR(lowest, 0, 0.05f);
    else
      EXPECT_GT(lowest, 0.2f);
  }
}

TEST(SpeciesModels, AnUnknownSpeciesIsNotFound) {
  EXPECT_EQ(content::FindSpecies("Unicorn"), nullptr);
  EXPECT_EQ(content::SpeciesModel("lion"), nullptr) << "names are exact";
}

}  // namespace
