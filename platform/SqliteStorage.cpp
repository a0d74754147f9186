#include "platform/SqliteStorage.h"

#include <sqlite3.h>
#include <sys/file.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/OpenFolder.h"

namespace platform {

namespace {

constexpr int kBusyTimeoutMs = 2000;
// A start waits this long for another start's turn at the data folder, which may itself wait out
// SQLite's busy timeout twice (reading the file, then locking it to set it aside).
constexpr int kFolderTurnTimeoutMs = 3 * kBusyTimeoutMs;

// Settings and schema, fixed text; every value the game supplies goes through bound parameters.
constexpr const char* kSetup =
    "PRAGMA journal_mode=DELETE;"
    "PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS records("
    "  record TEXT NOT NULL, property TEXT NOT NULL, text TEXT NOT NULL,"
    "  PRIMARY KEY(record, property));";
// The records table's columns as `PRAGMA table_info` lists them: name and place in the key.
constexpr std::array<std::pair<std::string_view, int>, 3> kColumns{
    {{"record", 1}, {"property", 2}, {"text", 0}}};
constexpr const char* kFileName = "records.sqlite";
constexpr std::string_view kDamagedStem = "records-damaged";
// The files SQLite keeps beside a database, named after it: its rollback journal, and in WAL
// mode its log and the log's index.
constexpr std::array<const char*, 3> kCompanionSuffixes{"-journal", "-wal", "-shm"};
constexpr const char* kReadProperty =
    "SELECT text FROM records WHERE record = ?1 AND property = ?2";
constexpr const char* kWriteProperty =
    "INSERT INTO records(record, property, text) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(record, property) DO UPDATE SET text = excluded.text";

// Every notice the records give the player: its headline in the player's words, the detail for
// the terminal.
enum class PlayerLine { SetAside, KeptInUse, NothingMoreKept };

void tell(const NoticeSink& notices, PlayerLine line, const std::filesystem::path& file,
          const std::string& why, const std::filesystem::path& aside = {}) {
  if (!notices) return;
  const std::string records = "the saved records in " + file.string();
  switch (line) {
    case PlayerLine::SetAside:
      notices({"The saved records could not be read: fresh records were started",
               records + " cannot be used (" + why + "); they are kept as " + aside.string() +
                   " and fresh records take their place"});
      return;
    case PlayerLine::KeptInUse:
      notices({"The saved records could not be used: they are left as they are",
               records + " cannot be used and stay where they are (" + why + ")"});
      return;
    case PlayerLine::NothingMoreKept:
      notices({"The saved records could not be used: nothing more is saved in this run",
               records + " cannot be used and no fresh ones can be started (" + why +
                   "); nothing more is kept in this run"});
      return;
  }
}

// A prepared statement, finalized when it goes out of scope.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr); }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool valid() const { return statement_ != nullptr; }
  sqlite3_stmt* get() const { return statement_; }

  // The text must outlive the step that reads it (SQLITE_STATIC: no copy is made).
  bool bind(int index, std::string_view text) {
    if (text.size() > static_cast<std::size_t>(INT_MAX)) return false;
    return sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                             SQLITE_STATIC) == SQLITE_OK;
  }

 private:
  sqlite3_stmt* statement_ = nullptr;
};

bool execute(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// How a statement ended: SQLite's extended result code and, when it failed, its message.
struct Outcome {
  int code = SQLITE_OK;
  std::string message;
};

Outcome failure(sqlite3* db) {
  const int code = sqlite3_extended_errcode(db);
  // A failure of our own (a text too long to bind) leaves SQLite's last code at OK.
  return {code == SQLITE_OK ? SQLITE_TOOBIG : code, sqlite3_errmsg(db)};
}

// Damage to the pages SQLite read.
bool isDamage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// A failure that comes of what the file holds (damage, another database, a format this SQLite
// does not read, the records table gone) or of another file standing at its path now, rather
// than of access, a lock, a full disk or a rule of the file's own.
bool comesOfTheFile(int code) {
  const int primary = code & 0xff;
  return isDamage(code) || code == SQLITE_READONLY_DBMOVED || primary == SQLITE_ERROR ||
         primary == SQLITE_SCHEMA || primary == SQLITE_FORMAT || primary == SQLITE_MISMATCH ||
         primary == SQLITE_RANGE;
}

// Whether the file a connection has open no longer stands at its path (deleted, or another file
// moved over it).
bool hasMoved(sqlite3* db) {
  int moved = 0;
  return sqlite3_file_control(db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK &&
         moved != 0;
}

enum class Attempt { Done, Busy, Failed };

// Tries again while the answer is Busy, for up to `timeoutMs`.
Attempt patiently(int timeoutMs, const std::function<Attempt()>& attempt) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  Attempt result = attempt();
  while (result == Attempt::Busy && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    result = attempt();
  }
  return result;
}

// One start at a time looks at the records file and sets it aside, so two starts never both move
// a damaged file, nor one the fresh file of the other. The lock is the data folder's own (flock),
// so nothing is written for it; a folder that cannot be locked at all goes unlocked.
class FolderTurn {
 public:
  explicit FolderTurn(const std::filesystem::path& dataDir) : folder_(dataDir) {
    if (folder_.fd() < 0) return;
    const Attempt locked = patiently(kFolderTurnTimeoutMs, [this] {
      if (flock(folder_.fd(), LOCK_EX | LOCK_NB) == 0) return Attempt::Done;
      return errno == EWOULDBLOCK || errno == EINTR ? Attempt::Busy : Attempt::Failed;
    });
    timedOut_ = locked == Attempt::Busy;
  }

  bool timedOut() const { return timedOut_; }

 private:
  OpenFolder folder_;  // the lock goes with its descriptor
  bool timedOut_ = false;
};

// The file's exclusive lock, as a commit takes it, so that no file that another connection reads
// or writes moves under it. It is taken through SQLite's own file, which also knows the other
// connections of this process.
class ExclusiveLock {
 public:
  explicit ExclusiveLock(sqlite3* db) {
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file_) != SQLITE_OK ||
        file_ == nullptr || file_->pMethods == nullptr) {
      file_ = nullptr;
      return;
    }
    held_ = patiently(kBusyTimeoutMs, [this] {
              for (const int level :
                   {SQLITE_LOCK_SHARED, SQLITE_LOCK_RESERVED, SQLITE_LOCK_EXCLUSIVE}) {
                const int locked = file_->pMethods->xLock(file_, level);
                if (locked != SQLITE_OK) {
                  return locked == SQLITE_BUSY ? Attempt::Busy : Attempt::Failed;
                }
              }
              return Attempt::Done;
            }) == Attempt::Done;
  }
  ~ExclusiveLock() {
    if (file_ != nullptr) file_->pMethods->xUnlock(file_, SQLITE_LOCK_NONE);
  }
  ExclusiveLock(const ExclusiveLock&) = delete;
  ExclusiveLock& operator=(const ExclusiveLock&) = delete;

  bool held() const { return held_; }

 private:
  sqlite3_file* file_ = nullptr;
  bool held_ = false;
};

// What a file's first reads say of it.
enum class Verdict { Ours, NotOurs, Unusable };

struct Inspection {
  Verdict verdict = Verdict::Ours;
  std::string reason;
};

// A read that failed: because of what the file holds, it is not ours; else it cannot be used.
Inspection failedRead(sqlite3* db) {
  Outcome outcome = failure(db);
  return {comesOfTheFile(outcome.code) ? Verdict::NotOurs : Verdict::Unusable,
          std::move(outcome.message)};
}

// How many pages the file holds, as SQLite sees it once it has read the file (and rolled back
// what an interrupted transaction left); -1 when that cannot be read.
int pageCount(sqlite3* db) {
  Statement count(db, "PRAGMA page_count");
  if (!count.valid() || sqlite3_step(count.get()) != SQLITE_ROW) return -1;
  return sqlite3_column_int(count.get(), 0);
}

// SQLite's full check: every page, and every index against its table (a damaged index finds no
// records where the table holds them). Cheap for a file this small.
Inspection checkPages(sqlite3* db) {
  Statement check(db, "PRAGMA integrity_check(1)");
  if (!check.valid() || sqlite3_step(check.get()) != SQLITE_ROW) return failedRead(db);
  const auto* finding = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
  if (finding == nullptr || std::string_view(finding) == "ok") return {};
  // The finding's last line names the page; the lines before it only the database.
  std::string_view page(finding);
  page.remove_prefix(page.find_last_of('\n') + 1);
  return {Verdict::NotOurs, "it is damaged: " + std::string(page)};
}

// Reads the records table's shape: none (a file without pages: a new one, or one whose first
// creation was cut short), ours, or another (no records of ours).
Inspection checkTable(sqlite3* db) {
  Statement table(db, "PRAGMA table_info(records)");
  if (!table.valid()) return failedRead(db);
  std::size_t columns = 0;
  bool shaped = true;
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(table.get())) == SQLITE_ROW) {
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(table.get(), 1));
    const int key = sqlite3_column_int(table.get(), 5);
    shaped = shaped && columns < kColumns.size() && name != nullptr &&
             kColumns.at(columns).first == name && kColumns.at(columns).second == key;
    ++columns;
  }
  if (step != SQLITE_DONE) return failedRead(db);
  if (columns == 0) {
    const int pages = pageCount(db);
    if (pages < 0) return failedRead(db);
    if (pages == 0) return {};
    return {Verdict::NotOurs, "it holds no records table"};
  }
  if (!shaped || columns != kColumns.size()) {
    return {Verdict::NotOurs, "its records table is of another shape"};
  }
  return {};
}

// Whether the file holds our records, on a connection that has read nothing yet: the table's
// shape, a file that SQLite would only read (it says so in its header), and every page.
Inspection inspect(sqlite3* db) {
  const bool writable = sqlite3_db_readonly(db, "main") == 0;
  Inspection table = checkTable(db);
  if (table.verdict != Verdict::Ours) return table;
  if (writable && sqlite3_db_readonly(db, "main") == 1) {
    return {Verdict::NotOurs, "its header says it may only be read"};
  }
  return checkPages(db);
}

// What stands at a path when it is neither nothing nor a regular file (nor a link to one).
std::optional<std::string> notARegularFile(const std::filesystem::path& path) {
  std::error_code unknown;
  const std::filesystem::file_type own = std::filesystem::symlink_status(path, unknown).type();
  // A path that cannot be looked at is left to SQLite, which says why it cannot open it.
  if (own == std::filesystem::file_type::not_found || own == std::filesystem::file_type::none) {
    return std::nullopt;
  }
  const std::filesystem::file_type target = std::filesystem::status(path, unknown).type();
  if (target == std::filesystem::file_type::regular) return std::nullopt;
  const auto kind = [](std::filesystem::file_type type) -> std::string {
    switch (type) {
      case std::filesystem::file_type::directory:
        return "a folder";
      case std::filesystem::file_type::fifo:
        return "a named pipe";
      case std::filesystem::file_type::socket:
        return "a socket";
      case std::filesystem::file_type::block:
      case std::filesystem::file_type::character:
        return "a device";
      default:
        return "no file";
    }
  };
  return own == std::filesystem::file_type::symlink ? "a link to " + kind(target) : kind(own);
}

// The records file and the companions SQLite would open beside it (a link's beside the file it
// leads to) must be regular files: SQLite blocks on a named pipe and writes through a link to a
// device (making "/dev/null-journal"), and a link that leads nowhere would make a file wherever
// it points.
bool onlyRegularFiles(const std::filesystem::path& file, std::string& error) {
  std::error_code unresolved;
  std::filesystem::path named = file;
  if (std::filesystem::is_symlink(file, unresolved)) {
    named = std::filesystem::canonical(file, unresolved);
    if (unresolved) named = file;
  }
  std::vector<std::filesystem::path> paths{file};
  for (const char* suffix : kCompanionSuffixes) paths.emplace_back(named.string() + suffix);
  for (const std::filesystem::path& path : paths) {
    if (const std::optional<std::string> kind = notARegularFile(path)) {
      error = path.string() + " is " + *kind + ", not a regular file";
      return false;
    }
  }
  return true;
}

// The first free name for a damaged copy: records-damaged.sqlite, records-damaged-2.sqlite, ...,
// with none of its companions' names taken either.
std::filesystem::path freeDamagedName(const std::filesystem::path& dataDir) {
  const auto taken = [](const std::filesystem::path& path) {
    std::error_code unknown;
    return std::filesystem::symlink_status(path, unknown).type() !=
           std::filesystem::file_type::not_found;
  };
  for (int number = 1;; ++number) {
    std::string name(kDamagedStem);
    if (number > 1) name.append("-").append(std::to_string(number));
    std::filesystem::path candidate = dataDir / (name + ".sqlite");
    bool free = !taken(candidate);
    for (const char* suffix : kCompanionSuffixes) {
      free = free && !taken(candidate.string() + suffix);
    }
    if (free) return candidate;
  }
}

sqlite3* openFile(const std::filesystem::path& file, std::string& error) {
  if (!onlyRegularFiles(file, error)) return nullptr;
  sqlite3* db = nullptr;
  const int opened =
      sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (opened != SQLITE_OK) {
    error = "cannot open " + file.string() + ": " +
            (db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(opened));
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  return db;
}

// Settings and schema on a newly opened file; null (the file closed, `error` set) when they fail.
sqlite3* setUp(sqlite3* db, const std::filesystem::path& file, std::string& error) {
  if (execute(db, kSetup)) return db;
  error = "cannot use " + file.string() + ": " + sqlite3_errmsg(db);
  sqlite3_close(db);
  return nullptr;
}

// Moves the file that `db` has open aside and tells the player; false, with `error`, when
// another connection has it open or it cannot be moved. A regular file takes its companions
// along, so no stale journal meets the fresh file; a link's companions stay beside the file it
// leads to, which stays too.
bool setAside(sqlite3* db, const std::filesystem::path& dataDir, const std::string& reason,
              const NoticeSink& notices, std::string& error) {
  const std::filesystem::path file = dataDir / kFileName;
  const ExclusiveLock lock(db);
  if (!lock.held()) {
    error =
        file.string() + " cannot be set aside while another program has it open (" + reason + ")";
    return false;
  }
  // Closing must not write into the copy set aside (a WAL file's checkpoint).
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  std::error_code moveError;
  const bool link = std::filesystem::is_symlink(file, moveError);
  const std::filesystem::path aside = freeDamagedName(dataDir);
  std::filesystem::rename(file, aside, moveError);
  if (moveError) {
    error = "cannot move the unreadable " + file.string() + " aside: " + moveError.message();
    return false;
  }
  for (const char* suffix : kCompanionSuffixes) {
    const std::filesystem::path companion = file.string() + suffix;
    if (!link && std::filesystem::exists(companion, moveError)) {
      std::filesystem::rename(companion, aside.string() + suffix, moveError);
    }
  }
  tell(notices, PlayerLine::SetAside, file, reason, aside);
  return true;
}

// Opens the records file and looks at it; null, with `error`, when it cannot be opened or used.
// `damage`, when given, was met in this very file already and makes it one that holds no records
// of ours, whatever the look finds.
sqlite3* openAndInspect(const std::filesystem::path& file, const std::string& damage,
                        Inspection& inspection, std::string& error) {
  sqlite3* db = openFile(file, error);
  if (db == nullptr) return nullptr;
  inspection = inspect(db);
  if (inspection.verdict == Verdict::Ours && !damage.empty()) {
    inspection = {Verdict::NotOurs, damage};
  }
  if (inspection.verdict != Verdict::Unusable) return db;
  error = "cannot use " + file.string() + ": " + inspection.reason;
  sqlite3_close(db);
  return nullptr;
}

// Opens the records in the data folder's turn, after a look that found no records of ours or a
// failure of the file during the run: the file is looked at again, since another start may have
// set it aside meanwhile, and one that holds no records of ours is set aside for fresh records.
sqlite3* openRecordsInTurn(const FolderTurn& /*turn*/, const std::filesystem::path& dataDir,
                           const std::string& damage, const NoticeSink& notices,
                           std::string& error) {
  const std::filesystem::path file = dataDir / kFileName;
  Inspection inspection;
  sqlite3* db = openAndInspect(file, damage, inspection, error);
  if (db == nullptr) return nullptr;
  if (inspection.verdict == Verdict::NotOurs) {
    const bool movedAside = setAside(db, dataDir, inspection.reason, notices, error);
    sqlite3_close(db);
    if (!movedAside) return nullptr;
    db = openFile(file, error);
    if (db == nullptr) return nullptr;
  }
  return setUp(db, file, error);
}

bool folderTurnTimedOut(const FolderTurn& turn, const std::filesystem::path& dataDir,
                        std::string& error) {
  if (turn.timedOut()) error = "another start of the game keeps " + dataDir.string() + " busy";
  return turn.timedOut();
}

// Reads one property into `text`, which stays empty when there is none.
Outcome lookUp(sqlite3* db, std::string_view record, std::string_view property,
               std::optional<std::string>& text) {
  text.reset();
  Statement statement(db, kReadProperty);
  if (!statement.valid() || !statement.bind(1, record) || !statement.bind(2, property)) {
    return failure(db);
  }
  const int step = sqlite3_step(statement.get());
  if (step == SQLITE_DONE) return {};
  if (step != SQLITE_ROW) return failure(db);
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), 0));
  const int size = sqlite3_column_bytes(statement.get(), 0);
  text = bytes != nullptr ? std::string(bytes, static_cast<std::size_t>(size)) : std::string();
  return {};
}

bool writeProperty(Statement& statement, const PropertyWrite& write) {
  sqlite3_reset(statement.get());
  return statement.bind(1, write.record) && statement.bind(2, write.property) &&
         statement.bind(3, write.text) && sqlite3_step(statement.get()) == SQLITE_DONE;
}

// Writes the batch as one transaction; on a failure nothing of it stays written.
Outcome writeBatch(sqlite3* db, std::span<const PropertyWrite> writes) {
  // IMMEDIATE takes the write lock up front, so a busy database fails before anything is written.
  if (!execute(db, "BEGIN IMMEDIATE")) return failure(db);
  Outcome outcome;
  {
    Statement statement(db, kWriteProperty);
    if (!statement.valid()) outcome = failure(db);
    for (const PropertyWrite& write : writes) {
      if (outcome.code != SQLITE_OK) break;
      if (!writeProperty(statement, write)) outcome = failure(db);
    }
  }
  if (outcome.code == SQLITE_OK) {
    if (execute(db, "COMMIT")) return {};
    outcome = failure(db);
  }
  // A failed COMMIT may already have ended the transaction itself.
  if (sqlite3_get_autocommit(db) == 0) execute(db, "ROLLBACK");
  return outcome;
}

}  // namespace

std::unique_ptr<SqliteStorage> SqliteStorage::open(const std::filesystem::path& dataDir,
                                                   std::string& error, NoticeSink notices) {
  std::error_code folderError;
  std::filesystem::create_directories(dataDir, folderError);
  if (folderError) {
    error = "cannot create the data folder " + dataDir.string() + ": " + folderError.message();
    return nullptr;
  }
  // A start that finds its own records needs no turn at the data folder.
  const std::filesystem::path file = dataDir / kFileName;
  Inspection inspection;
  sqlite3* db = openAndInspect(file, {}, inspection, error);
  if (db == nullptr) return nullptr;
  if (inspection.verdict == Verdict::Ours) {
    db = setUp(db, file, error);
  } else {
    sqlite3_close(db);
    const FolderTurn turn(dataDir);
    if (folderTurnTimedOut(turn, dataDir, error)) return nullptr;
    db = openRecordsInTurn(turn, dataDir, {}, notices, error);
  }
  if (db == nullptr) return nullptr;
  return std::unique_ptr<SqliteStorage>(new SqliteStorage(db, dataDir, std::move(notices)));
}

SqliteStorage::SqliteStorage(sqlite3* db, std::filesystem::path dataDir, NoticeSink notices)
    : db_(db), dataDir_(std::move(dataDir)), notices_(std::move(notices)) {}

SqliteStorage::~SqliteStorage() {
  sqlite3_close(db_);
}

std::optional<std::string> SqliteStorage::read(std::string_view record, std::string_view property) {
  if (db_ == nullptr) return std::nullopt;
  std::optional<std::string> text;
  const Outcome outcome = lookUp(db_, record, property, text);
  if (comesOfTheFile(outcome.code) && reopen(outcome.code, outcome.message)) {
    lookUp(db_, record, property, text);
  }
  return text;
}

bool SqliteStorage::save(std::span<const PropertyWrite> writes) {
  if (writes.empty()) return true;
  if (db_ == nullptr) return false;
  const Outcome outcome = writeBatch(db_, writes);
  if (outcome.code == SQLITE_OK) return true;
  // The batch goes into the records opened again (fresh ones for a damaged file), so nothing of
  // this save is lost.
  return comesOfTheFile(outcome.code) && reopen(outcome.code, outcome.message) &&
         writeBatch(db_, writes).code == SQLITE_OK;
}

bool SqliteStorage::reopen(int failedCode, const std::string& failure) {
  const std::filesystem::path file = dataDir_ / kFileName;
  std::string error;
  const FolderTurn turn(dataDir_);
  if (!folderTurnTimedOut(turn, dataDir_, error)) {
    // Damage met in the file that still stands at the path sets it aside, whatever a new look at
    // it finds; anything else is for that look to judge.
    const std::string damage = isDamage(failedCode) && !hasMoved(db_) ? failure : std::string();
    if (sqlite3* records = openRecordsInTurn(turn, dataDir_, damage, notices_, error)) {
      sqlite3_close(db_);
      db_ = records;
      return true;
    }
  }
  if (hasMoved(db_)) {
    // What stood at the path is gone or set aside: no more saves into it.
    sqlite3_close(db_);
    db_ = nullptr;
    tell(notices_, PlayerLine::NothingMoreKept, file, error);
  } else {
    tell(notices_, PlayerLine::KeptInUse, file, error);
  }
  return false;
}

std::filesystem::path defaultDataDir(const std::string& gameName) {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome != nullptr && std::filesystem::path(dataHome).is_absolute()) {
    return std::filesystem::path(dataHome) / gameName;
  }
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / gameName;
  }
  return std::filesystem::path(".") / (gameName + "-data");
}

}  // namespace platform
