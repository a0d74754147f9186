#pragma once
// Boxes of clip classes given as one engine::Box: a clip's own box, and a class that is nothing
// but its box (a zone that hit tests read, a mark that the looks draw).
#include <string>
#include <utility>

#include "engine/ClipClass.h"

namespace clipkit {

// Gives the class being built the box.
inline engine::ClassBuilder& withBox(engine::ClassBuilder& builder, const engine::Box& box) {
  return builder.box(box.x, box.y, box.width, box.height);
}

// A class with this box and nothing else.
inline engine::ClipClass boxClass(std::string name, const engine::Box& box) {
  engine::ClassBuilder builder(std::move(name));
  return withBox(builder, box).build();
}

}  // namespace clipkit
