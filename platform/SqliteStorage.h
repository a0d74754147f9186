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
  // one line for the player saying so; it is kept for damage that reads and saves meet later.
  // The file goes together with the files SQLite keeps beside it. Returns nullptr and sets
  // `error` when the folder or the file cannot be used at all (no access, anything but a regular
  // file or a link to one at the file's path or its companions', a file another program holds
  // locked).
  static std::unique_ptr<SqliteStorage> open(const std::filesystem::path& dataDir,
                                             std::string& error, NoticeSink notices = {});
  ~SqliteStorage() override;
  SqliteStorage(const SqliteStorage&) = delete;
  SqliteStorage& operator=(const SqliteStorage&) = delete;

  // A read that meets damage sets the file aside as open() does and answers "no value".
  std::optional<std::string> read(std::string_view record, std::string_view property) override;
  // A save that meets damage sets the file aside as open() does and writes its batch into the
  // fresh records. Any other failure (a full disk, a lock) leaves the file and answers false.
  bool save(std::span<const PropertyWrite> writes) override;

 private:
  SqliteStorage(sqlite3* db, std::filesystem::path dataDir, NoticeSink notices);
  // Sets the damaged file aside and opens fresh records in its place; false, with no records
  // for the rest of the run, when that fails.
  bool startAfresh(const std::string& reason);

  sqlite3* db_;  // null once fresh records could not be started
  std::filesystem::path dataDir_;
  NoticeSink notices_;
};

// The default data folder: $XDG_DATA_HOME/<game>, else ~/.local/share/<game>.
std::filesystem::path defaultDataDir(const std::string& gameName);

}  // namespace platform
