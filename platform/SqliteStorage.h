#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/Storage.h"

struct sqlite3;

namespace platform {

// The saved records in one SQLite database file. Every save is one transaction, committed
// (and synced) before save() returns.
class SqliteStorage : public Storage {
 public:
  // Opens or creates `<dataDir>/records.sqlite`, creating the folder. A file that holds no
  // records of ours (damaged bytes, another program's database, a records table missing or of
  // another shape) is never lost and never locks the player out: it is moved aside under a free
  // name that says so (`records-damaged.sqlite`, then `records-damaged-2.sqlite`, ...), fresh
  // records are started, and `notice` (when given) gets one line saying so. Returns nullptr and
  // sets `error` when the folder or the file cannot be used at all (no access, a folder in the
  // file's place, a file another program holds locked).
  static std::unique_ptr<SqliteStorage> open(const std::filesystem::path& dataDir,
                                             std::string& error, std::string* notice = nullptr);
  ~SqliteStorage() override;
  SqliteStorage(const SqliteStorage&) = delete;
  SqliteStorage& operator=(const SqliteStorage&) = delete;

  std::optional<std::string> read(std::string_view record, std::string_view property) override;
  bool save(std::span<const PropertyWrite> writes) override;

 private:
  explicit SqliteStorage(sqlite3* db) : db_(db) {}
  sqlite3* db_;
};

// The default data folder: $XDG_DATA_HOME/<game>, else ~/.local/share/<game>.
std::filesystem::path defaultDataDir(const std::string& gameName);

}  // namespace platform
