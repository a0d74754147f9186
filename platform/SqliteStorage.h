#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/Notices.h"
#include "platform/Storage.h"

struct sqlite3;

namespace platform {

// The saved records in one SQLite database file. Every save is one transaction, committed
// (and synced) before save() returns.
class SqliteStorage : public Storage {
 public:
  // Opens or creates `<dataDir>/records.sqlite`, creating the folder. A file that holds no
  // records of ours (damaged bytes on any page or an index that disagrees with its table, another
  // program's database, a records table missing or of another shape, a header that lets SQLite
  // only read the file or not read it at all) is never lost and never locks the player out: it
  // is moved aside under a free name that says so (`records-damaged.sqlite`, then
  // `records-damaged-2.sqlite`, ...), fresh records are started, and `notices` (when given) gets
  // one notice for the player saying so; it is kept for what reads and saves meet later. The file
  // goes together with the files SQLite keeps beside it. Two starts at once take turns, so only
  // the damaged file is set aside, once. Returns nullptr and sets `error` when the folder or the
  // file cannot be used at all (no access, anything but a regular file or a link to one at the
  // file's path or its companions', a file another program holds locked, or has open while it
  // is damaged).
  static std::unique_ptr<SqliteStorage> open(const std::filesystem::path& dataDir,
                                             std::string& error, NoticeSink notices = {});
  ~SqliteStorage() override;
  SqliteStorage(const SqliteStorage&) = delete;
  SqliteStorage& operator=(const SqliteStorage&) = delete;

  // A read or a save that fails because of the file (damage, or another file or none at its path
  // now) opens the records again as open() does, a damaged file set aside, and runs once more
  // there: a save's batch lands in the fresh records or in the file made ours again. A read then
  // answers from those records. A damaged file that another program has open stays where it is.
  // Any other failure (a full disk, a lock) leaves the file, and a save answers false.
  std::optional<std::string> read(std::string_view record, std::string_view property) override;
  bool save(std::span<const PropertyWrite> writes) override;

 private:
  SqliteStorage(sqlite3* db, std::filesystem::path dataDir, NoticeSink notices);
  // Opens the records again after a failure that came of the file; false, with one notice for the
  // player, when that fails (no records for the rest of the run when the file has gone).
  bool reopen(int failedCode, const std::string& failure);

  sqlite3* db_;  // null once fresh records could not be started
  std::filesystem::path dataDir_;
  NoticeSink notices_;
};

// The default data folder: $XDG_DATA_HOME/<game>, else ~/.local/share/<game>.
std::filesystem::path defaultDataDir(const std::string& gameName);

}  // namespace platform
