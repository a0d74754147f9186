#pragma once
// A file written whole or not at all, as the driver's screenshots are.
#include <filesystem>
#include <string>
#include <string_view>

namespace desktop {

// Writes `bytes` as the file `path` whole or not at all: into a file of a short name of its own
// beside it, every write, the flush to the disk and the close checked, then renamed onto it and
// the folder synced, so a file reported written survives a crash. A `path` that is a symbolic
// link is written through: the file at the end of its links is the one replaced, the new one made
// beside it. A file replaced keeps its permissions; a new one has those of any new file. False,
// with `error` (which does not repeat the path), when the file at the end is not a regular file
// or may not be written, when its folder takes no new file, or when a write fails; then nothing
// is left of the new file and the old one stays as it was.
bool writeWholeFile(const std::filesystem::path& path, std::string_view bytes, std::string& error);

}  // namespace desktop
