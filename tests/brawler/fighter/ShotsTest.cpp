// The shot clips: fire frames, chains, the repeat shot's burst and the walking shot's polls.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/brawler/fighter/FighterWorld.h"

namespace fightertest {
namespace {

using Lines = std::vector<std::string>;

int shotsHeard(const Lines& trace) {
  return static_cast<int>(std::count_if(trace.begin(), trace.end(), [](const std::string& line) {
    return line.starts_with("sound SFXPowerShot");
  }));
}

// The gun button's first state: `gunShot` "shot1", then the single shot.
void fireSingleShot(FighterWorld& world) {
  world.hold("gunShot", "shot1");
  world.send("RightShot1");
}

TEST(Shots, SingleShotCuesOneFrameBeforeItFires) {
  FighterWorld world;
  fireSingleShot(world);
  world.tick(11);
  EXPECT_EQ(shotsHeard(world.takeTrace()), 1);
  EXPECT_EQ(world.held("totalAmmo"), "0");
  world.tick();
  EXPECT_EQ(world.held("totalAmmo"), "1");
  EXPECT_EQ(world.fighter().child("bulletControl").label(), "rightBullet");
  EXPECT_EQ(world.fighter().child("HitControl").label(), "shotHIT");
  world.tick(10);
  EXPECT_EQ(world.fighterLabel(), "RightStance1");
}

TEST(Shots, GunPressBeforeFrame13GivesTheRepeatShotSevenTicksLater) {
  FighterWorld world;
  fireSingleShot(world);
  world.hold("RightKicks", "Kick0");  // a kick press too: the repeat chain comes first
  world.hold("gunShot", "shot2");
  world.tick(12);
  EXPECT_EQ(world.fighterLabel(), "RightShot2");
  EXPECT_EQ(world.held("gunShot"), "shot1");
  world.tick(6);
  EXPECT_EQ(world.held("totalAmmo"), "1");
  world.tick();
  EXPECT_EQ(world.held("totalAmmo"), "2");
  EXPECT_EQ(world.held("BulletShots"), "1");
}

TEST(Shots, KickPressWithoutGunTurnsTheShotIntoTheRoundhouseKick) {
  FighterWorld world;
  fireSingleShot(world);
  world.hold("RightKicks", "Kick0");
  world.tick(14);
  EXPECT_EQ(world.fighterLabel(), "RightShot1");
  world.tick();
  EXPECT_EQ(world.fighterLabel(), "RightKick1");
  EXPECT_EQ(world.held("gunShot"), "shot0");
}

TEST(Shots, SweepShotKickPressGivesKick4) {
  FighterWorld world;
  world.send("RightShot5");
  world.hold("RightKicks", "Kick4");
  world.tick(16);
  EXPECT_EQ(world.fighterLabel(), "RightKick4");
}

// From a stance: the single shot and five pressed repeats fire six bullets; the fifth repeat's
// test closes the burst although the gun was pressed again.
TEST(Shots, BurstEndsWhenATestSeesFiveBullets) {
  FighterWorld world;
  fireSingleShot(world);
  world.hold("gunShot", "shot2");
  world.tick(12);
  ASSERT_EQ(world.fighterLabel(), "RightShot2");
  for (int bullet = 1; bullet <= 5; ++bullet) {
    world.hold("gunShot", "shot2");  // a press before each test
    world.tick(14);
    EXPECT_EQ(world.held("BulletShots"), std::to_string(bullet));
  }
  EXPECT_EQ(world.fighter().child("move").label(), "EndShot2");
  EXPECT_EQ(world.held("gunShot"), "shot0");
  world.tick(7);
  EXPECT_EQ(world.fighterLabel(), "RightStance1");
  EXPECT_EQ(world.held("totalAmmo"), "6");
  EXPECT_EQ(shotsHeard(world.takeTrace()), 6);
}

// A turn between a fire frame and its test lets the count pass 5 unseen: the burst then lasts
// while presses keep coming.
TEST(Shots, CountThatPassesFiveUnseenNoLongerEndsTheBurst) {
  FighterWorld world;
  world.hold("BulletShots", "4");
  world.send("RightShot2");
  world.tick(7);
  EXPECT_EQ(world.held("BulletShots"), "5");
  world.send("LeftShot2");  // a left run press while `gunShot` holds "shot1"
  world.tick(7);
  EXPECT_EQ(world.held("BulletShots"), "6");
  world.hold("gunShot", "shot2");
  world.tick(7);  // the test: fire again
  EXPECT_EQ(world.fighter().child("move").frame(), 1);
  world.tick(7);
  EXPECT_EQ(world.held("BulletShots"), "7");
  world.tick(15);  // no press: the clip plays on to its end
  EXPECT_EQ(world.fighterLabel(), "LeftStance1");
}

// The walking shot: a bullet on frames 15 and 40, then one every 23 ticks; a poll that finds
// "endshot" ends it on the side's walking-shot end.
TEST(Shots, WalkingShotSetsItsWordsAndWalks) {
  FighterWorld world;
  world.hold("gunShot", "shot1");
  world.send("RightShot6");
  EXPECT_EQ(world.held("RightLeft"), "walkshotRight");
  EXPECT_EQ(world.held("JumpOnOff"), "walkshotRight");
  EXPECT_EQ(world.held("walkShot"), "1");
  world.tick(14);
  EXPECT_EQ(world.held("totalAmmo"), "1");
  EXPECT_EQ(world.player().x(),
            kPlayerStartX + 3 + 2 + 3 + 5 + 2 + 3 + 5 + 2 + 3 + 5 + 2 + 3 + 5 + 2);
  world.tick(25);
  EXPECT_EQ(world.held("totalAmmo"), "2");
  world.tick(23);
  EXPECT_EQ(world.held("totalAmmo"), "3");
  EXPECT_EQ(world.fighterLabel(), "RightShot6");
}

TEST(Shots, GunReleasedBeforeFrame12FiresNothing) {
  FighterWorld world;
  world.hold("gunShot", "shot1");
  world.send("LeftShot6");
  world.tick(5);
  world.hold("gunShot", "endshot");
  world.tick(6);
  EXPECT_EQ(world.fighterLabel(), "LeftShot7");
  EXPECT_EQ(world.held("RightLeft"), "1");
  EXPECT_EQ(world.held("totalAmmo"), "0");
  EXPECT_EQ(world.panel("BtnArrows").frame(), 4);
  EXPECT_EQ(world.panel("BtnCircle").frame(), 8);
  world.tick(9);  // the left walking-shot end sends the stance on its frame 10
  EXPECT_EQ(world.fighterLabel(), "LeftStance1");
}

TEST(Shots, GunReleasedOnFrame13StillFiresOnFrame15) {
  FighterWorld world;
  world.hold("gunShot", "shot1");
  world.send("RightShot6");
  world.tick(12);
  world.hold("gunShot", "endshot");
  world.tick(2);
  EXPECT_EQ(world.held("totalAmmo"), "1");
  world.tick(8);
  EXPECT_EQ(world.fighterLabel(), "RightShot6");
  world.tick();
  EXPECT_EQ(world.fighterLabel(), "RightShot7");
}

// Three repeat bullets to the right, a left direction press (which starts the left repeat shot
// while `gunShot` holds "shot1"), then gun presses: two more bullets, to the left, end the
// burst, the last one although the gun was pressed again.
TEST(Shots, TurnedBurstEndsAfterTwoMoreBullets) {
  FighterWorld world;
  fireSingleShot(world);
  world.hold("gunShot", "shot2");
  world.tick(12);
  ASSERT_EQ(world.fighterLabel(), "RightShot2");
  for (int bullet = 1; bullet <= 3; ++bullet) {
    world.tick(7);  // the fire frame 8
    EXPECT_EQ(world.held("BulletShots"), std::to_string(bullet));
    if (bullet < 3) {
      world.hold("gunShot", "shot2");
      world.tick(7);  // the burst test on frame 15
    }
  }
  world.send("LeftShot2");
  for (int bullet = 4; bullet <= 5; ++bullet) {
    world.tick(7);
    EXPECT_EQ(world.held("BulletShots"), std::to_string(bullet));
    EXPECT_EQ(world.fighter().child("bulletControl").label(), "leftBullet");
    world.hold("gunShot", "shot2");
    world.tick(7);
  }
  EXPECT_EQ(world.fighter().child("move").label(), "EndShot2");
  world.tick(7);
  EXPECT_EQ(world.fighterLabel(), "LeftStance1");
  EXPECT_EQ(world.held("totalAmmo"), "6");
}

}  // namespace
}  // namespace fightertest
