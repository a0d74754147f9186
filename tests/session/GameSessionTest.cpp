// The session on its own records file: what the records have to tell the player reaches the
// front end's notice sink, also when it comes later in the run.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ClipClass.h"
#include "platform/Recording.h"
#include "session/GameSession.h"
#include "tests/platform/TempDir.h"
#include "tests/support/DamagedRecords.h"

namespace {

session::Game oneClipGame() {
  session::Game game;
  game.rootClass = "Root";
  game.registerClasses = [](engine::Registry& registry) {
    registry.add(engine::ClassBuilder("Root").build());
  };
  return game;
}

TEST(GameSessionRecords, DamageALaterReadMeetsIsToldToTheFrontEnd) {
  const TempDir data;
  recordstest::saveOurRecords(data.path());
  platform::RecordingServices world;
  std::vector<std::string> notices;
  session::SessionOptions options;
  options.dataDir = data.path();
  options.notices = [&notices](const platform::Notice& notice) {
    notices.push_back(platform::noticeLine(notice));
  };
  std::string error;
  const auto session = session::GameSession::open(
      oneClipGame(), session::FrontEnd{world.sound, world.web, world.app, world.random}, options,
      error);
  ASSERT_NE(session, nullptr) << error;
  platform::Storage& records = session->services().storage;
  ASSERT_EQ(records.read("Kept", "gameinfo"), "5");
  EXPECT_EQ(notices, std::vector<std::string>{});

  recordstest::damageWhileOpen(data.path() / "records.sqlite", recordstest::kIndexPage);
  EXPECT_EQ(records.read("Kept", "gameinfo"), std::nullopt);
  ASSERT_EQ(notices.size(), 1U);
  EXPECT_NE(notices[0].find("records-damaged.sqlite"), std::string::npos) << notices[0];
}

}  // namespace
