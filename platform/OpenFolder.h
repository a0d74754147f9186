#pragma once
// A folder held open by its descriptor, for what is done through it (a lock on the folder, files
// made and renamed in it, the folder synced), and closed when it goes.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace platform {

class OpenFolder {
 public:
  // An empty path is the current folder. fd() is -1, with errno set, when it cannot be opened.
  explicit OpenFolder(const std::filesystem::path& path)
      : fd_(::open(path.empty() ? "." : path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
  ~OpenFolder() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenFolder(const OpenFolder&) = delete;
  OpenFolder& operator=(const OpenFolder&) = delete;

  int fd() const { return fd_; }

 private:
  int fd_;
};

}  // namespace platform
