/*
 * Resolves path choice and reporting against the features active now, live disable scopes
 * included.
 */
#include "crypto/code_paths.h"

namespace velsor {

std::size_t ChoosePath(std::span<const CodePath> paths) { return ChoosePath(paths, ActiveCpu()); }

std::string_view PathName(std::span<const CodePath> paths, bool chosen, std::size_t index) {
  return paths[chosen ? index : ChoosePath(paths)].name;
}

}  // namespace velsor
