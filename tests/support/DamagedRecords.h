#pragma once
// Records files of our own, and the damage a failing disk does to them, for the tests of the
// records and of the session that opens them.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/SqliteStorage.h"
#include "tests/support/FileText.h"

namespace recordstest {

// SQLite's page size, and where our records keep what in a file of three pages.
inline constexpr std::size_t kPageSize = 4096;
inline constexpr std::streamoff kTablePage = 4096;
inline constexpr std::streamoff kIndexPage = 8192;

using testsupport::fileText;

// Puts a page of `fill` over the file from `offset` on, as a failing disk might.
inline void overwritePage(const std::filesystem::path& file, std::streamoff offset, char fill) {
  std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
  out.seekp(offset);
  out << std::string(kPageSize, fill);
  ASSERT_TRUE(out.good()) << file;
}

// Our own records, three pages: the schema, the records table and its key's index.
inline void saveOurRecords(const std::filesystem::path& dataDir) {
  std::string error;
  auto storage = platform::SqliteStorage::open(dataDir, error);
  ASSERT_NE(storage, nullptr) << error;
  ASSERT_TRUE(storage->save(std::vector<platform::PropertyWrite>{{"Kept", "gameinfo", "5"}}));
  ASSERT_EQ(std::filesystem::file_size(dataDir / "records.sqlite"), 3 * kPageSize);
}

// Zeroes a page while the records are open, as a failing disk under a later commit of another
// writer would leave it, and returns what the file then holds. SQLite trusts the pages it keeps
// until the change counter in the file's header moves on, so the counter moves on too and the
// open records read the file again.
inline std::string damageWhileOpen(const std::filesystem::path& file, std::streamoff page) {
  overwritePage(file, page, '\0');
  constexpr std::streamoff kChangeCounter = 24;
  std::array<char, 4> counter{};
  std::fstream header(file, std::ios::binary | std::ios::in | std::ios::out);
  header.seekg(kChangeCounter);
  header.read(counter.data(), counter.size());
  ++counter[3];
  header.seekp(kChangeCounter);
  header.write(counter.data(), counter.size());
  header.close();
  return fileText(file);
}

}  // namespace recordstest
