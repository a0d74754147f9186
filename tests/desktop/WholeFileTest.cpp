// A file written whole: under any name its folder takes, through links, in the permissions of
// the file it replaces, with nothing left beside it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ios>
#include <set>
#include <string>

#include "desktop/WholeFile.h"
#include "tests/platform/TempDir.h"
#include "tests/support/FileText.h"

namespace {

namespace fs = std::filesystem;

// Every name under `folder`; a link is listed, never followed.
std::set<fs::path> everythingIn(const fs::path& folder) {
  // Names are kept relative to `folder`, so this set compares directly with one taken earlier or
  // written out by hand. Subfolders are listed too.
  std::set<fs::path> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    names.insert(entry.path().lexically_relative(folder));
  }
  return names;
}

// The permissions as `ls` and `chmod` write them: 0644.
unsigned permissionsOf(const fs::path& file) {
  return static_cast<unsigned>(fs::status(file).permissions());
}

// The permissions any new file gets here.
unsigned newFilePermissions() {
  // The mask can only be read by setting another, so it is zero for a moment and then put back.
  // With a mask of 022 the result is 0666 & ~022 = 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666U & ~mask;
}

TEST(WholeFile, LandsOnTheFileAtTheEndOfItsLinksInThatFilesPermissions) {
  const std::string oldPicture = "the old picture";
  const std::string picture = "the new picture";
  // 246 + 4 leaves five bytes to spare: a helper file named by adding more than that to this name
  // could not be created beside it.
  const std::string longName = std::string(246, 'n') + ".png";  // 250 bytes of the 255 allowed
  struct Case {
    const char* name;
    // Makes what stands there before the write; gives the path asked for.
    std::function<fs::path(const fs::path& folder)> prepare;
    std::string landed;  // where the picture is found, under the case's folder
    unsigned permissions;
  };
  const auto oldFile = [&](const fs::path& file, unsigned permissions) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << oldPicture;
    // Set after the file is made, so the umask has no say in the result.
    fs::permissions(file, static_cast<fs::perms>(permissions));
  };
  const Case cases[] = {
      {"a name as long as a folder takes",
       [&](const fs::path& folder) { return folder / longName; }, longName, newFilePermissions()},
      {"a file that only its owner reads",
       [&](const fs::path& folder) {
         oldFile(folder / "shot.png", 0600);
         return folder / "shot.png";
       },
       "shot.png", 0600},
      {"a link into another folder",
       [&](const fs::path& folder) {
         // 0700 has an execute bit, which newFilePermissions() never gives, so a match must come
         // from the file that was replaced.
         oldFile(folder / "kept" / "shot.png", 0700);
         fs::create_directories(folder / "asked");
         // A relative target counts from the folder that holds the link, here `asked`, not from
         // the working folder.
         fs::create_symlink("../kept/shot.png", folder / "asked" / "shot.png");
         return folder / "asked" / "shot.png";
       },
       "kept/shot.png", 0700},
      {"a link to a link",
       [&](const fs::path& folder) {
         oldFile(folder / "kept" / "shot.png", 0600);
         // The chain mixes both forms: this link is absolute, the next one relative.
         fs::create_symlink(folder / "kept" / "shot.png", folder / "middle.png");
         fs::create_symlink("middle.png", folder / "shot.png");
         return folder / "shot.png";
       },
       "kept/shot.png", 0600},
      {"a link to no file yet",
       [](const fs::path& folder) {
         fs::create_directories(folder / "kept");
         fs::create_symlink("kept/shot.png", folder / "shot.png");
         return folder / "shot.png";
       },
       "kept/shot.png", newFilePermissions()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TempDir temp;
    const fs::path asked = c.prepare(temp.path());
    // Listed before the write, with only the landed name added. Inserting a name already there
    // changes nothing, so a helper file left behind makes the final comparison fail.
    std::set<fs::path> expected = everythingIn(temp.path());
    expected.insert(c.landed);

    std::string error;
    if (!desktop::writeWholeFile(asked, picture, error)) {
      ADD_FAILURE() << error;
      continue;
    }
    const fs::path landed = temp.path() / c.landed;
    EXPECT_EQ(testsupport::fileText(landed), picture);
    EXPECT_EQ(permissionsOf(landed), c.permissions) << std::oct << permissionsOf(landed);
    // Where a link was asked for, it must still be a link: a write that replaced it would leave
    // the right picture in the wrong place.
    if (asked != landed) {
      EXPECT_TRUE(fs::is_symlink(asked));
    }
    EXPECT_EQ(everythingIn(temp.path()), expected);
  }
}

TEST(WholeFile, RefusesLinksThatGoRound) {
  const TempDir temp;
  fs::create_symlink("b.png", temp.path() / "a.png");
  fs::create_symlink("a.png", temp.path() / "b.png");
  std::string error;
  EXPECT_FALSE(desktop::writeWholeFile(temp.path() / "a.png", "picture", error));
  EXPECT_EQ(error, "cannot follow its link: Too many levels of symbolic links");
  // The refusal leaves both links as they were and adds nothing.
  EXPECT_EQ(everythingIn(temp.path()), (std::set<fs::path>{"a.png", "b.png"}));
}

}  // namespace
