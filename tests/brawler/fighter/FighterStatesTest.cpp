#include <gtest/gtest.h>

#include "tests/brawler/fighter/FighterWorld.h"

namespace fightertest {
namespace {

TEST(FighterStates, Smoke) {
  FighterWorld world;
  EXPECT_EQ(world.warnings, std::vector<std::string>{});
  EXPECT_EQ(world.registry().validate(), std::vector<std::string>{});
  EXPECT_EQ(world.fighterFrame(), 5);
  EXPECT_EQ(world.held("RightLeft"), "0");
}

}  // namespace
}  // namespace fightertest
