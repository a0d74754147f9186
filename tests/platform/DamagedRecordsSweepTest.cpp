// Damage of every kind a records file can take at rest: the file cut short near its end, each
// header byte set to a few values, and a seeded sample of bit flips over the whole file. Whatever
// the damage, the start goes on and loses nothing: it reads the values as they were saved (or the
// one value a flip changed), or it sets the file aside with one line and starts afresh; either
// way what it saves is found by the start after it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/SqliteStorage.h"
#include "tests/platform/TempDir.h"
#include "tests/support/DamagedRecords.h"

namespace {

using platform::PropertyWrite;
using platform::SqliteStorage;
using recordstest::fileText;

// The game's three records, as a player's file holds them after some runs.
const std::vector<PropertyWrite> kSaved = {{"GLMSavedlevel1", "gameinfo", "14"},
                                           {"GLMSavedlevel2", "gameinfo", "0.6"},
                                           {"GLMSavedlevel3", "gameinfo", "0.4"}};
const std::vector<PropertyWrite> kNextSave = {{"GLMSavedlevel1", "gameinfo", "15"},
                                              {"GLMSavedlevel2", "gameinfo", "0.2"},
                                              {"GLMSavedlevel3", "gameinfo", "1"}};

struct Damage {
  std::string name;
  std::string bytes;
  bool flipped;  // a flip may change one stored value without SQLite being able to tell
};

std::string savedFile(const std::filesystem::path& dataDir) {
  std::string error;
  auto storage = SqliteStorage::open(dataDir, error);
  EXPECT_NE(storage, nullptr) << error;
  if (storage == nullptr || !storage->save(kSaved)) return {};
  storage.reset();
  return fileText(dataDir / "records.sqlite");
}

// A case's name, streamed piece by piece (see -Wrestrict in the top CMakeLists.txt).
template <typename... Parts>
std::string named(const Parts&... parts) {
  std::ostringstream name;
  (name << ... << parts);
  return name.str();
}

std::vector<Damage> sweep(const std::string& saved) {
  std::vector<Damage> cases;
  // Every cut of up to 600 bytes, then one every few bytes, down to the file's first page.
  const std::size_t longestCut = saved.size() - recordstest::kPageSize;
  for (std::size_t cut = 1; cut < longestCut; cut += cut < 600 ? 1 : 37) {
    cases.push_back({named("cut by ", cut), saved.substr(0, saved.size() - cut), false});
  }
  constexpr std::size_t kHeaderSize = 100;
  for (std::size_t at = 0; at < kHeaderSize; ++at) {
    for (const int value : {0x00, 0x01, 0x02, 0x03, 0x05, 0x40, 0x80, 0xff}) {
      if (value == static_cast<std::uint8_t>(saved[at])) continue;
      std::string bytes = saved;
      bytes[at] = static_cast<char>(value);
      cases.push_back({named("header byte ", at, " set to ", value), bytes, false});
    }
  }
  std::mt19937 random(19);
  std::uniform_int_distribution<std::size_t> anyBit(0, saved.size() * 8 - 1);
  for (int flip = 0; flip < 1500; ++flip) {
    const std::size_t bit = anyBit(random);
    std::string bytes = saved;
    bytes[bit / 8] = static_cast<char>(bytes[bit / 8] ^ (1 << (bit % 8)));
    cases.push_back({named("bit ", bit % 8, " of byte ", bit / 8, " flipped"), bytes, true});
  }
  return cases;
}

// What went wrong for one damaged file, or "" when nothing was lost.
std::string problemWith(const Damage& damage, const std::filesystem::path& dataDir) {
  std::filesystem::remove_all(dataDir);
  std::filesystem::create_directories(dataDir);
  std::ofstream(dataDir / "records.sqlite", std::ios::binary) << damage.bytes;
  std::vector<std::string> notices;
  const platform::NoticeSink collect = [&notices](const platform::Notice& notice) {
    notices.push_back(platform::noticeLine(notice));
  };
  std::string error;
  auto storage = SqliteStorage::open(dataDir, error, collect);
  if (storage == nullptr) return "the start was refused: " + error;
  const std::filesystem::path aside = dataDir / "records-damaged.sqlite";
  const bool setAside = std::filesystem::exists(aside);
  if (setAside && notices.size() != 1) return std::to_string(notices.size()) + " notices";
  if (setAside && fileText(aside) != damage.bytes) return "the damaged file was not kept as it was";
  if (!setAside && !notices.empty()) return "a notice with nothing set aside: " + notices[0];
  int changed = 0;
  for (const PropertyWrite& write : kSaved) {
    const std::optional<std::string> text = storage->read(write.record, write.property);
    if (setAside && text) return write.record + " reads a value in the fresh records";
    if (setAside) continue;
    if (!text) return write.record + " reads no value: a silent reset";
    if (*text != write.text && (!damage.flipped || ++changed > 1)) {
      return write.record + " reads \"" + *text + "\"";
    }
  }
  if (!storage->save(kNextSave)) return "the save was lost";
  storage.reset();
  notices.clear();
  storage = SqliteStorage::open(dataDir, error, collect);
  if (storage == nullptr) return "the next start was refused: " + error;
  if (!notices.empty()) return "the next start says: " + notices[0];
  for (const PropertyWrite& write : kNextSave) {
    if (storage->read(write.record, write.property) != write.text) {
      return write.record + " was not found as saved at the next start";
    }
  }
  return {};
}

TEST(DamagedRecordsSweep, EveryDamagedFileIsReadOrSetAsideAndNothingSavedIsLost) {
  const TempDir temp;
  const std::string saved = savedFile(temp.path() / "saved");
  ASSERT_EQ(saved.size(), 3 * recordstest::kPageSize);
  std::vector<std::string> problems;
  for (const Damage& damage : sweep(saved)) {
    const std::string problem = problemWith(damage, temp.path() / "data");
    if (!problem.empty()) problems.push_back(damage.name + ": " + problem);
  }
  std::string listed;
  for (std::size_t i = 0; i < problems.size() && i < 30; ++i) listed += problems[i] + "\n";
  EXPECT_EQ(problems.size(), 0U) << listed;
}

}  // namespace
