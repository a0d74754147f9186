#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// One property of one named record, as written by a save.
struct PropertyWrite {
  std::string record;
  std::string property;
  std::string text;
};

// Named records holding named text properties. A property that was never written is absent
// (std::nullopt), which is not the same as an empty text.
class Storage {
 public:
  virtual ~Storage() = default;
  virtual std::optional<std::string> read(std::string_view record, std::string_view property) = 0;
  // Writes all properties as one transaction; when it returns true they are durable.
  // On false nothing of the batch was written.
  virtual bool save(std::span<const PropertyWrite> writes) = 0;
};

}  // namespace platform
