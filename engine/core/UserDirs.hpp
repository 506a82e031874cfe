#pragma once
#include <filesystem>

namespace engine {

// The game's folders in the user's home, after the XDG variables:
// $XDG_DATA_HOME/quivela (or ~/.local/share/quivela) and $XDG_CACHE_HOME/quivela (or
// ~/.cache/quivela). Relative variables are ignored; the home is $HOME, else the user's entry
// in the password database. Empty when there is no absolute home. Not created here.
std::filesystem::path userDataDir();
std::filesystem::path userCacheDir();

}  // namespace engine
