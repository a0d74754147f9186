#include "desktop/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <system_error>

#include "platform/OpenFolder.h"

namespace desktop {

namespace {

namespace fs = std::filesystem;

// The most links followed one after another, as the kernel follows them.
constexpr int kMostLinks = 40;

std::string systemError(std::string_view what, int error = errno) {
  return std::string(what) + ": " + std::strerror(error);
}

// The file a write to `path` lands on: `path` itself, or the one at the end of its links (a
// relative link read from the link's own folder). Nullopt, with `error`, when they go round.
std::optional<fs::path> landing(fs::path path, std::string& error) {
  for (int links = 0; links < kMostLinks; ++links) {
    std::error_code unseen;  // what cannot be looked at fails when the file is made
    if (!fs::is_symlink(fs::symlink_status(path, unseen))) return path;
    const fs::path target = fs::read_symlink(path, unseen);
    if (unseen) {
      error = "cannot follow its link: " + unseen.message();
      return std::nullopt;
    }
    path = path.parent_path() / target;  // an absolute target replaces the folder
  }
  error = systemError("cannot follow its link", ELOOP);
  return std::nullopt;
}

// The new file may take the place of a regular file that we may write, and of nothing else: not
// of a device such as /dev/full, nor of a folder. `kept` gets the permissions of the file there.
bool mayReplace(const fs::path& target, std::optional<mode_t>& kept, std::string& error) {
  struct stat status {};
  if (::stat(target.c_str(), &status) != 0) return true;  // nothing there, or left to the making
  if (!S_ISREG(status.st_mode)) {
    error = "it is not a regular file";
    return false;
  }
  if (::access(target.c_str(), W_OK) != 0) {
    error = systemError("it cannot be written");
    return false;
  }
  kept = status.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO);
  return true;
}

// A file of our own in `folder` under a short name (O_EXCL: never one that is there already, nor
// a link), so it can be made wherever the file it stands in for can. -1, with errno, when none
// can be made.
int createIn(const platform::OpenFolder& folder, std::string& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::array<char, 48> made{};
    std::snprintf(made.data(), made.size(), ".fightgame-%ld-%d.part", static_cast<long>(::getpid()),
                  attempt);
    name = made.data();
    const int file =
        ::openat(folder.fd(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file >= 0 || errno != EEXIST) return file;
  }
  return -1;
}

bool writeAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Writes the open `file` whole, with the permissions kept if any, and closes it; the reason when
// that fails, else empty.
std::string fill(int file, std::string_view bytes, std::optional<mode_t> mode) {
  std::string failure;
  if (mode && ::fchmod(file, *mode) != 0) failure = systemError("cannot keep its permissions");
  if (failure.empty() && !(writeAll(file, bytes) && ::fsync(file) == 0)) {
    failure = systemError("cannot write it");
  }
  if (::close(file) != 0 && failure.empty()) failure = systemError("cannot write it");
  return failure;
}

}  // namespace

bool writeWholeFile(const fs::path& path, std::string_view bytes, std::string& error) {
  const std::optional<fs::path> target = landing(path, error);
  if (!target) return false;
  std::optional<mode_t> kept;
  if (!mayReplace(*target, kept, error)) return false;
  const platform::OpenFolder folder(target->parent_path());
  std::string part;
  const int file = folder.fd() < 0 ? -1 : createIn(folder, part);
  if (file < 0) {
    error = systemError("cannot make a file beside it");
    return false;
  }
  std::string failure = fill(file, bytes, kept);
  const std::string name = target->filename().string();
  if (failure.empty() && ::renameat(folder.fd(), part.c_str(), folder.fd(), name.c_str()) != 0) {
    failure = systemError("cannot put it in place");
  }
  if (!failure.empty()) {
    ::unlinkat(folder.fd(), part.c_str(), 0);
    error = failure;
    return false;
  }
  if (::fsync(folder.fd()) != 0) {
    error = systemError("it is in place, but its folder cannot be synced");
    return false;
  }
  return true;
}

}  // namespace desktop
