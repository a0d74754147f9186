#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/SqliteStorage.h"
#include "tests/platform/TempDir.h"
#include "tests/support/DamagedRecords.h"
#include "tests/support/ScopedEnv.h"

namespace {

using platform::PropertyWrite;
using platform::SqliteStorage;
using recordstest::damageWhileOpen;
using recordstest::fileText;
using recordstest::kIndexPage;
using recordstest::kTablePage;
using recordstest::overwritePage;
using recordstest::saveOurRecords;

class SqliteStorageTest : public ::testing::Test {
 public:
  // Uses EXPECT because ASSERT cannot return from a function that gives back a value. A failed
  // open is therefore noted with its reason, and the caller receives null.
  std::unique_ptr<SqliteStorage> open() {
    std::string error;
    auto storage = SqliteStorage::open(dataDir(), error);
    EXPECT_NE(storage, nullptr) << error;
    return storage;
  }
  // Neither folder exists at first, so a plain open also has to create both levels.
  std::filesystem::path dataDir() const { return temp.path() / "nested" / "data"; }
  std::filesystem::path databaseFile() const { return dataDir() / "records.sqlite"; }

  // Runs SQL on a connection of its own, as another process would.
  void executeElsewhere(const std::string& sql) { executeOn(databaseFile(), sql); }
  static void executeOn(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
        << (message != nullptr ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
  }

  std::optional<std::string> readElsewhere(const std::string& record, const std::string& property) {
    sqlite3* db = nullptr;
    // Opened read-only, so that looking for a record can never create or change the file.
    EXPECT_EQ(sqlite3_open_v2(databaseFile().c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT text FROM records WHERE record = ?1 AND property = ?2", -1,
                       &statement, nullptr);
    // SQLITE_STATIC means SQLite keeps the pointer without copying. That holds here because both
    // strings outlive the statement.
    sqlite3_bind_text(statement, 1, record.c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_text(statement, 2, property.c_str(), -1, SQLITE_STATIC);
    std::optional<std::string> text;
    if (sqlite3_step(statement) == SQLITE_ROW) {
      // Copied at once, since the characters belong to the statement and are gone after
      // sqlite3_finalize.
      text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return text;
  }

  TempDir temp;
};

TEST_F(SqliteStorageTest, SavedTextsComeBackExactlyAfterReopening) {
  // Texts that go wrong if they are pasted into SQL, re-encoded or cut at a zero byte. The last
  // one gives its length of 3, as a string built from the bare literal would stop after "a".
  const std::vector<PropertyWrite> writes = {
      {"PlayerInfo", "gameinfo", "1,2,3"},
      {"PlayerInfo", "empty", ""},
      {"PlayerInfo", "quotes", R"(it's "quoted" \ too)"},
      {"PlayerInfo", "injection", "'; DROP TABLE records; --"},
      {"Joueur é", "名前", "Ünïcødé ✓ 🥊"},
      {"PlayerInfo", "zero byte", std::string("a\0b", 3)},
  };
  {
    // The block closes this storage before the next one opens, so the texts below come from the
    // file and not from memory.
    auto storage = open();
    ASSERT_TRUE(storage->save(writes));
  }
  auto storage = open();
  for (const PropertyWrite& write : writes) {
    EXPECT_EQ(storage->read(write.record, write.property), write.text) << write.property;
  }
  // A property that was never saved gives nothing, unlike the saved empty text above, which comes
  // back as "".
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
  // The storage is still open here, so the save must have been committed by the time it returned
  // and not left for closing.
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
  // A refusal is no damage: the file stays where it is.
  EXPECT_FALSE(std::filesystem::exists(dataDir() / "records-damaged.sqlite"));

  // The failed batch left no transaction open: the next save works.
  EXPECT_TRUE(storage->save(std::vector<PropertyWrite>{{"PlayerInfo", "gameinfo", "later"}}));
  EXPECT_EQ(readElsewhere("PlayerInfo", "gameinfo"), "later");
}

TEST_F(SqliteStorageTest, AnUnusableDataFolderGivesNoStorageAndAReason) {
  struct Case {
    const char* name;
    // Sets up the obstacle under the given root and returns the data folder to open.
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
         // A folder carrying the database's name cannot be opened as a file, and here the result
         // is an error, not a fresh start.
         std::filesystem::create_directories(root / "data" / "records.sqlite");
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

platform::NoticeSink collect(std::vector<std::string>& notices) {
  return [&notices](const platform::Notice& notice) {
    notices.push_back(platform::noticeLine(notice));
  };
}

// One line for the player, naming where the damaged file is kept.
void expectOneNoticeOf(const std::vector<std::string>& notices,
                       const std::filesystem::path& aside) {
  ASSERT_EQ(notices.size(), 1U);
  EXPECT_NE(notices[0].find(aside.string()), std::string::npos) << notices[0];
  EXPECT_EQ(notices[0].find('\n'), std::string::npos) << notices[0];
}

// The file system as it is, except that deleting a journal (a transaction's last step) kills the
// process on the spot.
sqlite3_vfs* killedWhenAJournalIsDeleted() {
  static const sqlite3_vfs* const real = sqlite3_vfs_find(nullptr);
  static sqlite3_vfs vfs = [] {
    sqlite3_vfs copy = *real;
    copy.zName = "killed-when-a-journal-is-deleted";
    copy.xDelete = [](sqlite3_vfs* self, const char* name, int syncFolder) {
      if (std::string_view(name).ends_with("-journal")) raise(SIGKILL);
      return real->xDelete(self, name, syncFolder);
    };
    return copy;
  }();
  return &vfs;
}

// A first start killed while it creates the records file: the file holds the new pages and the
// journal that would undo them is still beside it.
void killTheFirstCreation(const std::filesystem::path& dataDir) {
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    sqlite3_vfs_register(killedWhenAJournalIsDeleted(), 1);
    std::string error;
    SqliteStorage::open(dataDir, error);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  ASSERT_GT(std::filesystem::file_size(dataDir / "records.sqlite"), 0U);
  ASSERT_TRUE(std::filesystem::exists(dataDir / "records.sqlite-journal"));
}

// Header bytes: the version of SQLite's file format a file may be written by, and its schema's
// format.
constexpr std::streamoff kWriteVersion = 18;
constexpr std::streamoff kSchemaFormat = 47;

void setByte(const std::filesystem::path& file, std::streamoff offset, char value) {
  std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
  out.seekp(offset);
  out.put(value);
  ASSERT_TRUE(out.good()) << file;
}

// A records file that holds no records of ours is kept, moved aside under a name that says so,
// and fresh records start in its place; a file of ours, or a new empty one, is used as it is.
TEST_F(SqliteStorageTest, AFileWithoutOurRecordsIsMovedAsideAndFreshRecordsStart) {
  struct Case {
    const char* name;
    std::function<void(SqliteStorageTest&)> prepare;
    bool movedAside;
  };
  const Case cases[] = {
      {"random bytes",
       [](SqliteStorageTest& t) {
         std::string bytes(4096, '\0');
         for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 131 + 7);
         std::ofstream(t.databaseFile(), std::ios::binary) << bytes;
       },
       true},
      {"another program's database",
       [](SqliteStorageTest& t) {
         t.executeElsewhere("CREATE TABLE scores(x); INSERT INTO scores VALUES(1);");
       },
       true},
      {"a records table of another shape",
       [](SqliteStorageTest& t) { t.executeElsewhere("CREATE TABLE records(record, text);"); },
       true},
      {"an empty database that was written",
       [](SqliteStorageTest& t) { t.executeElsewhere("PRAGMA user_version = 3;"); }, true},
      {"an empty file", [](SqliteStorageTest& t) { std::ofstream(t.databaseFile()).flush(); },
       false},
      {"a first creation killed before its end",
       [](SqliteStorageTest& t) { killTheFirstCreation(t.dataDir()); }, false},
      {"our records with their index page zeroed",
       [](SqliteStorageTest& t) {
         saveOurRecords(t.dataDir());
         overwritePage(t.databaseFile(), kIndexPage, '\0');
       },
       true},
      {"our records with their table page overwritten",
       [](SqliteStorageTest& t) {
         saveOurRecords(t.dataDir());
         overwritePage(t.databaseFile(), kTablePage, '\xa5');
       },
       true},
      {"our records cut short at the end",
       [](SqliteStorageTest& t) {
         saveOurRecords(t.dataDir());
         std::filesystem::resize_file(t.databaseFile(), 3 * recordstest::kPageSize - 10);
       },
       true},
      {"our records with a header that lets SQLite only read them",
       [](SqliteStorageTest& t) {
         saveOurRecords(t.dataDir());
         setByte(t.databaseFile(), kWriteVersion, 3);
       },
       true},
      {"our records with a header of a file format SQLite does not read",
       [](SqliteStorageTest& t) {
         saveOurRecords(t.dataDir());
         setByte(t.databaseFile(), kSchemaFormat, 5);
       },
       true},
      {"our own records", [](SqliteStorageTest& t) { saveOurRecords(t.dataDir()); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dataDir());
    std::filesystem::create_directories(dataDir());
    c.prepare(*this);
    const std::string before = fileText(databaseFile());
    const std::filesystem::path aside = dataDir() / "records-damaged.sqlite";

    std::string error;
    std::vector<std::string> notices;
    auto storage = SqliteStorage::open(dataDir(), error, collect(notices));
    ASSERT_NE(storage, nullptr) << error;
    EXPECT_EQ(std::filesystem::exists(aside), c.movedAside);
    if (c.movedAside) {
      EXPECT_TRUE(fileText(aside) == before) << "the file is kept as it was";
      expectOneNoticeOf(notices, aside);
      EXPECT_EQ(storage->read("Kept", "gameinfo"), std::nullopt);
    } else {
      EXPECT_EQ(notices, std::vector<std::string>{});
    }
    // Either way the records work, and keep what is saved across a reopening.
    ASSERT_TRUE(storage->save(std::vector<PropertyWrite>{{"Fresh", "gameinfo", "1"}}));
    storage.reset();
    storage = open();
    EXPECT_EQ(storage->read("Fresh", "gameinfo"), "1");
  }
}

// A read or a save that meets damage sets the file aside with one line, and the run goes on with
// fresh records: the save's batch lands in them, and what is saved next is found at the next open.
TEST_F(SqliteStorageTest, DamageMetDuringTheRunIsSetAsideAndTheRunGoesOnFresh) {
  const std::vector<PropertyWrite> batch = {{"PlayerInfo", "gameinfo", "7"},
                                            {"PlayerInfo", "volume", "0.4"}};
  struct Case {
    const char* name;
    std::streamoff damagedPage;
    bool saves;  // else reads
  };
  const Case cases[] = {
      {"a read over a damaged index", kIndexPage, false},
      {"a read over a damaged table", kTablePage, false},
      {"a save over a damaged index", kIndexPage, true},
      {"a save over a damaged table", kTablePage, true},
  };
  const std::filesystem::path aside = dataDir() / "records-damaged.sqlite";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case on its own: a failed assertion ends only its case.
    [&] {
      std::filesystem::remove_all(dataDir());
      saveOurRecords(dataDir());
      std::string error;
      std::vector<std::string> notices;
      auto storage = SqliteStorage::open(dataDir(), error, collect(notices));
      ASSERT_NE(storage, nullptr) << error;
      ASSERT_EQ(storage->read("Kept", "gameinfo"), "5");
      const std::string damaged = damageWhileOpen(databaseFile(), c.damagedPage);

      if (c.saves) {
        EXPECT_TRUE(storage->save(batch));
      } else {
        EXPECT_EQ(storage->read("Kept", "gameinfo"), std::nullopt);
      }
      expectOneNoticeOf(notices, aside);
      EXPECT_TRUE(fileText(aside) == damaged) << "the damaged file is kept as it was";
      EXPECT_EQ(storage->read("Kept", "gameinfo"), std::nullopt);
      ASSERT_TRUE(storage->save(std::vector<PropertyWrite>{{"Next", "gameinfo", "2"}}));
      storage.reset();

      storage = SqliteStorage::open(dataDir(), error, collect(notices));
      ASSERT_NE(storage, nullptr) << error;
      EXPECT_EQ(notices.size(), 1U);
      EXPECT_EQ(storage->read("Next", "gameinfo"), "2");
      for (const PropertyWrite& write : batch) {
        EXPECT_EQ(storage->read(write.record, write.property),
                  c.saves ? std::optional(write.text) : std::nullopt);
      }
    }();
  }
}

// An earlier damaged copy is never overwritten: the next one takes the next free name.
TEST_F(SqliteStorageTest, ASecondDamagedFileTakesTheNextFreeName) {
  std::filesystem::create_directories(dataDir());
  for (const char* bytes : {"first damage", "second damage", "third damage"}) {
    // Each round overwrites the good database left by the round before, whose storage closed at
    // the end of its statement. The filling is the first letter repeated 2048 times, so the three
    // copies can be told apart: 'f', 's' and 't'.
    std::ofstream(databaseFile(), std::ios::binary) << std::string(2048, bytes[0]) << bytes;
    std::string error;
    ASSERT_NE(SqliteStorage::open(dataDir(), error), nullptr) << error;
  }
  EXPECT_EQ(fileText(dataDir() / "records-damaged.sqlite"),
            std::string(2048, 'f') + "first damage");
  EXPECT_EQ(fileText(dataDir() / "records-damaged-2.sqlite"),
            std::string(2048, 's') + "second damage");
  EXPECT_EQ(fileText(dataDir() / "records-damaged-3.sqlite"),
            std::string(2048, 't') + "third damage");
}

// A file another connection holds locked is not damaged: it is left alone.
TEST_F(SqliteStorageTest, ALockedFileIsLeftWhereItIs) {
  auto storage = open();
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(databaseFile().c_str(), &holder), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  std::string error;
  std::vector<std::string> notices;
  EXPECT_EQ(SqliteStorage::open(dataDir(), error, collect(notices)), nullptr);
  EXPECT_NE(error, "");
  EXPECT_FALSE(std::filesystem::exists(dataDir() / "records-damaged.sqlite"));
  EXPECT_EQ(notices, std::vector<std::string>{});
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
}

// Starts `body` in a child process, as a start of its own; an alarm ends a child that blocks.
pid_t startChild(const std::function<int()>& body) {
  const pid_t child = fork();
  if (child == 0) {
    alarm(10);
    _exit(body());
  }
  return child;
}

int waitStatusOf(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

// Only regular files (or links to one) are opened as the records or the files SQLite keeps beside
// them: anything else is refused in one line before SQLite opens it, so no named pipe blocks the
// start and no link makes SQLite write outside the data folder.
TEST_F(SqliteStorageTest, OnlyRegularFilesAreOpenedAsRecords) {
  using Make =
      std::function<void(const std::filesystem::path& at, const std::filesystem::path& away)>;
  const Make pipe = [](const std::filesystem::path& at, const std::filesystem::path&) {
    ASSERT_EQ(mkfifo(at.c_str(), 0600), 0);
  };
  struct Case {
    const char* name;
    const char* path;  // in the data folder
    Make make;         // `away` is a folder outside the data folder
    bool opens;
  };
  const Case cases[] = {
      {"a named pipe as the records file", "records.sqlite", pipe, false},
      {"a named pipe as the journal", "records.sqlite-journal", pipe, false},
      {"a named pipe as the log", "records.sqlite-wal", pipe, false},
      {"a named pipe as the log's index", "records.sqlite-shm", pipe, false},
      {"a link to a device", "records.sqlite",
       [](const std::filesystem::path& at, const std::filesystem::path&) {
         std::filesystem::create_symlink("/dev/null", at);
       },
       false},
      {"a link to a named pipe", "records.sqlite",
       [](const std::filesystem::path& at, const std::filesystem::path& away) {
         ASSERT_EQ(mkfifo((away / "pipe").c_str(), 0600), 0);
         std::filesystem::create_symlink(away / "pipe", at);
       },
       false},
      {"a link that leads nowhere", "records.sqlite",
       [](const std::filesystem::path& at, const std::filesystem::path& away) {
         std::filesystem::create_symlink(away / "none.sqlite", at);
       },
       false},
      {"a link to a regular file", "records.sqlite",
       [](const std::filesystem::path& at, const std::filesystem::path& away) {
         saveOurRecords(away / "mine");
         std::filesystem::create_symlink(away / "mine" / "records.sqlite", at);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TempDir away;
    // Over saved records, which SQLite reads, and so looks for a journal to roll back.
    std::filesystem::remove_all(dataDir());
    saveOurRecords(dataDir());
    std::filesystem::remove(dataDir() / c.path);
    c.make(dataDir() / c.path, away.path());
    int refusal[2];
    ASSERT_EQ(::pipe(refusal), 0);
    const int status = waitStatusOf(startChild([&] {
      std::string error;
      const auto storage = SqliteStorage::open(dataDir(), error);
      if (storage == nullptr) {
        return write(refusal[1], error.data(), error.size()) >= 0 ? 1 : 2;
      }
      return storage->save(std::vector<PropertyWrite>{{"Kept", "gameinfo", "6"}}) ? 0 : 2;
    }));
    close(refusal[1]);
    std::string error(1024, '\0');
    error.resize(std::max<ssize_t>(read(refusal[0], error.data(), error.size()), 0));
    close(refusal[0]);
    if (!WIFEXITED(status)) {
      ADD_FAILURE() << "the start blocked";
      continue;
    }
    EXPECT_EQ(WEXITSTATUS(status), c.opens ? 0 : 1) << error;
    EXPECT_FALSE(std::filesystem::exists("/dev/null-journal"));
    if (c.opens) {
      EXPECT_EQ(open()->read("Kept", "gameinfo"), "6");
      EXPECT_TRUE(std::filesystem::is_symlink(databaseFile()));
    } else {
      EXPECT_NE(error.find((dataDir() / c.path).string() + " is "), std::string::npos) << error;
      EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
      EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
  }
}

// The file emptied, removed or replaced while the game runs: the next save lands all the same, in
// the file made ours again, in fresh records (another program's database set aside with one line),
// or in a copy of our own records put back.
TEST_F(SqliteStorageTest, ASaveLandsWhenTheFileIsEmptiedOrReplacedDuringTheRun) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path& file)> change;
    bool setAside;
  };
  const Case cases[] = {
      {"emptied", [](const std::filesystem::path& file) { std::filesystem::resize_file(file, 0); },
       false},
      {"removed", [](const std::filesystem::path& file) { std::filesystem::remove(file); }, false},
      {"another database moved over it",
       [](const std::filesystem::path& file) {
         const std::filesystem::path other = file.parent_path() / "other.sqlite";
         executeOn(other, "CREATE TABLE scores(x); INSERT INTO scores VALUES(1);");
         std::filesystem::rename(other, file);
       },
       true},
      {"a copy of our records moved over it",
       [](const std::filesystem::path& file) {
         const std::filesystem::path copy = file.parent_path() / "copy.sqlite";
         std::filesystem::copy_file(file, copy);
         std::filesystem::rename(copy, file);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dataDir());
    std::string error;
    std::vector<std::string> notices;
    auto storage = SqliteStorage::open(dataDir(), error, collect(notices));
    ASSERT_NE(storage, nullptr) << error;
    ASSERT_TRUE(storage->save(std::vector<PropertyWrite>{{"Kept", "gameinfo", "5"}}));
    ASSERT_EQ(storage->read("Kept", "gameinfo"), "5");

    c.change(databaseFile());
    EXPECT_TRUE(storage->save(std::vector<PropertyWrite>{{"Kept", "gameinfo", "6"}}));
    if (c.setAside) {
      expectOneNoticeOf(notices, dataDir() / "records-damaged.sqlite");
    } else {
      EXPECT_EQ(notices, std::vector<std::string>{});
    }
    storage.reset();
    EXPECT_EQ(open()->read("Kept", "gameinfo"), "6");
  }
}

// The file system as it is, except that every look for a journal takes a while, so that two
// starts at once are both inside their first reads of the file at the same time.
sqlite3_vfs* slowToLookForJournals() {
  static const sqlite3_vfs* const real = sqlite3_vfs_find(nullptr);
  static sqlite3_vfs vfs = [] {
    sqlite3_vfs copy = *real;
    copy.zName = "slow-to-look-for-journals";
    copy.xAccess = [](sqlite3_vfs* self, const char* name, int flags, int* result) {
      usleep(20000);
      return real->xAccess(self, name, flags, result);
    };
    return copy;
  }();
  return &vfs;
}

// Two starts at once on a damaged file: both start, and only the damaged file is set aside, once.
TEST_F(SqliteStorageTest, TwoStartsAtOnceSetTheDamagedFileAsideOnce) {
  saveOurRecords(dataDir());
  overwritePage(databaseFile(), kIndexPage, '\0');
  const std::string damaged = fileText(databaseFile());
  int barrier[2];
  ASSERT_EQ(pipe(barrier), 0);
  // Each start's exit: how many lines it gave the player, or 9 when it could not start.
  const auto start = [&] {
    close(barrier[1]);
    char go = 0;
    if (read(barrier[0], &go, 1) != 0) return 9;
    sqlite3_vfs_register(slowToLookForJournals(), 1);
    std::string error;
    std::vector<std::string> notices;
    const auto storage = SqliteStorage::open(dataDir(), error, collect(notices));
    return storage != nullptr ? static_cast<int>(notices.size()) : 9;
  };
  const pid_t starts[] = {startChild(start), startChild(start)};
  close(barrier[1]);
  int lines = 0;
  for (const pid_t child : starts) {
    const int status = waitStatusOf(child);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    ASSERT_NE(WEXITSTATUS(status), 9) << "a start was refused";
    lines += WEXITSTATUS(status);
  }
  close(barrier[0]);
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(fileText(dataDir() / "records-damaged.sqlite") == damaged);
  EXPECT_FALSE(std::filesystem::exists(dataDir() / "records-damaged-2.sqlite"));
  std::string error;
  std::vector<std::string> notices;
  EXPECT_NE(SqliteStorage::open(dataDir(), error, collect(notices)), nullptr) << error;
  EXPECT_EQ(notices, std::vector<std::string>{});
}

// A damaged file that another connection is writing to stays where it is, with that writer's
// journal beside it, and the writer's commit goes through: at the start (which is refused, as for
// a file held locked) and when a read meets the damage during the run (which tells the player).
TEST_F(SqliteStorageTest, ADamagedFileAnotherProgramWritesStaysWhereItIs) {
  for (const bool duringTheRun : {false, true}) {
    SCOPED_TRACE(duringTheRun ? "during the run" : "at the start");
    std::filesystem::remove_all(dataDir());
    saveOurRecords(dataDir());
    std::string error;
    std::vector<std::string> notices;
    std::unique_ptr<SqliteStorage> storage;
    if (duringTheRun) {
      storage = SqliteStorage::open(dataDir(), error, collect(notices));
      ASSERT_NE(storage, nullptr) << error;
      ASSERT_EQ(storage->read("Kept", "gameinfo"), "5");
    }
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(databaseFile().c_str(), &writer), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN IMMEDIATE; UPDATE records SET text = '9';", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    const std::filesystem::path journal = dataDir() / "records.sqlite-journal";
    ASSERT_TRUE(std::filesystem::exists(journal));

    if (duringTheRun) {
      damageWhileOpen(databaseFile(), kIndexPage);
      EXPECT_EQ(storage->read("Kept", "gameinfo"), std::nullopt);
      ASSERT_EQ(notices.size(), 1U);
      EXPECT_NE(notices[0].find("another program"), std::string::npos) << notices[0];
    } else {
      overwritePage(databaseFile(), kIndexPage, '\0');
      EXPECT_EQ(SqliteStorage::open(dataDir(), error, collect(notices)), nullptr);
      EXPECT_NE(error.find("another program"), std::string::npos) << error;
    }
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "records-damaged.sqlite"));
    EXPECT_TRUE(std::filesystem::exists(journal));
    EXPECT_EQ(sqlite3_exec(writer, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(writer);
    sqlite3_close(writer);
  }
}

TEST(DefaultDataDir, FollowsTheXdgRulesWithFallbacks) {
  struct Case {
    const char* dataHome;
    const char* home;
    const char* expected;
  };
  // An empty or relative XDG_DATA_HOME counts as not set, so HOME decides. With neither variable
  // the folder lies below the current directory.
  const Case cases[] = {
      {"/xdg/data", "/home/ann", "/xdg/data/fightgame"},
      {"relative/data", "/home/ann", "/home/ann/.local/share/fightgame"},
      {"", "/home/ann", "/home/ann/.local/share/fightgame"},
      {nullptr, "/home/ann", "/home/ann/.local/share/fightgame"},
      {nullptr, nullptr, "./fightgame-data"},
  };
  for (const Case& c : cases) {
    // Both are named variables so that they last until the end of the round; a temporary would be
    // gone before defaultDataDir is called.
    const testsupport::ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
    const testsupport::ScopedEnv home("HOME", c.home);
    EXPECT_EQ(platform::defaultDataDir("fightgame"), std::filesystem::path(c.expected))
        << (c.dataHome != nullptr ? c.dataHome : "(unset)");
  }
}

}  // namespace
