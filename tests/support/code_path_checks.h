#pragma once
// Every code path of a component that this machine runs, one after the other
// in one process: the features above a path are turned off while it runs, so
// key set-up (or Init) chooses it. The checks of block_cipher_checks.h and
// hash_checks.h run this way, so each known answer is checked on every path
// a component states in its kPaths, a new one included.

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "crypto/code_paths.h"
#include "crypto/cpu_features.h"

namespace velsor::test {

// Calls check(path) on each path of `paths` that the features turned on now
// can run, best first, while it is the one chosen (ForEachRunnablePath).
// Failures inside name the path.
template <class Check>
void OnEveryPath(std::span<const CodePath> paths, Check&& check) {
  ForEachRunnablePath(paths, [&](const CodePath& path) {
    SCOPED_TRACE("path " + std::string(path.name));
    check(path);
  });
}

}  // namespace velsor::test
