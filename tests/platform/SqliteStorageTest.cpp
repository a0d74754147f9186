#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/SqliteStorage.h"
#include "tests/platform/TempDir.h"
#include "tests/support/ScopedEnv.h"

namespace {

using platform::PropertyWrite;
using platform::SqliteStorage;

class SqliteStorageTest : public ::testing::Test {
 protected:
  std::unique_ptr<SqliteStorage> open() {
    std::string error;
    auto storage = SqliteStorage::open(dataDir(), error);
    EXPECT_NE(storage, nullptr) << error;
    return storage;
  }
  std::filesystem::path dataDir() const { return temp.path() / "nested" / "data"; }
  std::filesystem::path databaseFile() const { return dataDir() / "records.sqlite"; }

  // Runs SQL on a connection of its own, as another process would.
  void executeElsewhere(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(databaseFile().c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
        << (message != nullptr ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
  }

  std::optional<std::string> readElsewhere(const std::string& record, const std::string& property) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(databaseFile().c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT text FROM records WHERE record = ?1 AND property = ?2", -1,
                       &statement, nullptr);
    sqlite3_bind_text(statement, 1, record.c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_text(statement, 2, property.c_str(), -1, SQLITE_STATIC);
    std::optional<std::string> text;
    if (sqlite3_step(statement) == SQLITE_ROW) {
      text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return text;
  }

  TempDir temp;
};

TEST_F(SqliteStorageTest, SavedTextsComeBackExactlyAfterReopening) {
  const std::vector<PropertyWrite> writes = {
      {"PlayerInfo", "gameinfo", "1,2,3"},
      {"PlayerInfo", "empty", ""},
      {"PlayerInfo", "quotes", R"(it's "quoted" \ too)"},
      {"PlayerInfo", "injection", "'; DROP TABLE records; --"},
      {"Joueur é", "名前", "Ünïcødé ✓ 🥊"},
      {"PlayerInfo", "zero byte", std::string("a\0b", 3)},
  };
  {
    auto storage = open();
    ASSERT_TRUE(storage->save(writes));
  }
  auto storage = open();
  for (const PropertyWrite& write : writes) {
    EXPECT_EQ(storage->read(write.record, write.property), write.text) << write.property;
  }
  EXPECT_EQ(storage->read("PlayerInfo", "never written"), std::nullopt);
  EXPECT_EQ(storage->read("Nobody", "gameinfo"), std::nullopt);
}

TEST_F(SqliteStorageTest, ALaterSaveReplacesOnlyItsOwnProperties) {
  auto storage = open();
  ASSERT_TRUE(storage->save(std::vector<PropertyWrite>{{"A", "x", "1"}, {"A", "y", "2"}}));
  ASSERT_TRUE(storage->save(std::vector<PropertyWrite>{{"A", "x", "3"}}));
  EXPECT_EQ(storage->read("A", "x"), "3");
  EXPECT_EQ(storage->read("A", "y"), "2");
}

TEST_F(SqliteStorageTest, ASaveIsVisibleToAnotherConnectionWhenItReturns) {
  auto storage = open();
  ASSERT_TRUE(storage->save(std::vector<PropertyWrite>{{"PlayerInfo", "gameinfo", "won"}}));
  EXPECT_EQ(readElsewhere("PlayerInfo", "gameinfo"), "won");
}

TEST_F(SqliteStorageTest, AFailingPropertyLeavesTheWholeBatchUnwritten) {
  auto storage = open();
  ASSERT_TRUE(storage->save(std::vector<PropertyWrite>{{"PlayerInfo", "gameinfo", "before"}}));
  executeElsewhere(
      "CREATE TRIGGER refuse BEFORE INSERT ON records WHEN NEW.property = 'poison' "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END;");

  EXPECT_FALSE(storage->save(std::vector<PropertyWrite>{{"PlayerInfo", "gameinfo", "after"},
                                                        {"PlayerInfo", "fresh", "new"},
                                                        {"PlayerInfo", "poison", "x"}}));
  EXPECT_EQ(storage->read("PlayerInfo", "gameinfo"), "before");
  EXPECT_EQ(storage->read("PlayerInfo", "fresh"), std::nullopt);

  // The failed batch left no transaction open: the next save works.
  EXPECT_TRUE(storage->save(std::vector<PropertyWrite>{{"PlayerInfo", "gameinfo", "later"}}));
  EXPECT_EQ(readElsewhere("PlayerInfo", "gameinfo"), "later");
}

TEST_F(SqliteStorageTest, AnUnusableDataFolderGivesNoStorageAndAReason) {
  struct Case {
    const char* name;
    std::function<std::filesystem::path(const std::filesystem::path&)> prepare;
  };
  const Case cases[] = {
      {"the data folder is a file",
       [](const std::filesystem::path& root) {
         std::ofstream(root / "plain").put('x');
         return root / "plain";
       }},
      {"a parent of the data folder is a file",
       [](const std::filesystem::path& root) {
         std::ofstream(root / "plain").put('x');
         return root / "plain" / "data";
       }},
      {"the database is a folder",
       [](const std::filesystem::path& root) {
         std::filesystem::create_directories(root / "data" / "records.sqlite");
         return root / "data";
       }},
      {"the database is no database",
       [](const std::filesystem::path& root) {
         std::filesystem::create_directories(root / "data");
         std::ofstream(root / "data" / "records.sqlite") << std::string(4096, 'z');
         return root / "data";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir root;
    std::string error;
    EXPECT_EQ(SqliteStorage::open(c.prepare(root.path()), error), nullptr);
    EXPECT_FALSE(error.empty());
  }
}

TEST(DefaultDataDir, FollowsTheXdgRulesWithFallbacks) {
  struct Case {
    const char* dataHome;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/xdg/data", "/home/ann", "/xdg/data/fightgame"},
      {"relative/data", "/home/ann", "/home/ann/.local/share/fightgame"},
      {"", "/home/ann", "/home/ann/.local/share/fightgame"},
      {nullptr, "/home/ann", "/home/ann/.local/share/fightgame"},
      {nullptr, nullptr, "./fightgame-data"},
  };
  for (const Case& c : cases) {
    const testsupport::ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
    const testsupport::ScopedEnv home("HOME", c.home);
    EXPECT_EQ(platform::defaultDataDir("fightgame"), std::filesystem::path(c.expected))
        << (c.dataHome != nullptr ? c.dataHome : "(unset)");
  }
}

}  // namespace
