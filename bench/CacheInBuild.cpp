// The benchmarks, and the game runs they start, keep their disk caches in the build tree,
// never in the user's cache folder.
#include <cstdlib>

namespace {

const bool cacheInBuild = [] { return setenv("XDG_CACHE_HOME", QUIVELA_BENCH_CACHE, 1) == 0; }();

}  // namespace
