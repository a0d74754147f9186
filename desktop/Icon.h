#pragma once
// The game's icon, drawn from its own art: Ruvave's high kick in a gold frame on the main
// menu's night, painted by the software painter. The window shows it, and the build writes it
// out in the sizes a desktop's icon theme asks for.
#include <filesystem>
#include <string>

#include "desktop/SdlHandles.h"

namespace desktop {

// The icon sizes a desktop's hicolor theme holds, in pixels.
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// A `size` by `size` ARGB picture (1 to 512) with transparent rounded corners. Null, with
// `error`, when it cannot be painted.
Surface renderIcon(int size, std::string& error);

// Writes the icon as `<folder>/<size>x<size>/apps/<name>.png` for every size of kIconSizes.
bool writeIconTheme(const std::filesystem::path& folder, const std::string& name,
                    std::string& error);

}  // namespace desktop
