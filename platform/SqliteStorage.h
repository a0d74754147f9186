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
  // Opens or creates `<dataDir>/records.sqlite`, creating the folder. Returns nullptr and sets
  // `error` when that fails.
  static std::unique_ptr<SqliteStorage> open(const std::filesystem::path& dataDir,
                                             std::string& error);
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
