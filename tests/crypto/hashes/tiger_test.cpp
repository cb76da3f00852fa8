// Tiger (three passes, padding byte 0x01) against its authors' published
// test set.

#include "crypto/hashes/tiger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/hash_checks.h"

namespace velsor {
namespace {

struct Case {
  std::string message;
  std::string digest;
};

TEST(Tiger, MatchesPublishedTestSet) {
  // The authors' test set, each 64-bit result byte-reversed as the digest
  // stores it; the same values from Botan Tiger(24,3) and PHP hash('tiger192,3').
  const std::string alphanumeric = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-";
  const std::vector<Case> cases = {
      {"", "3293ac630c13f0245f92bbb1766e16167a4e58492dde73f3"},
      {"abc", "2aab1484e8c158f2bfb8c5ff41b57a525129131c957b5f93"},
      {"Tiger", "dd00230799f5009fec6debc838bb6a27df2b9d6f110c7937"},
      {alphanumeric, "f71c8583902afb879edfe610f82c0d4786a3a534504486b5"},
      {"Tiger - A Fast New Hash Function, by Ross Anderson and Eli Biham",
       "8a866829040a410c729ad23f5ada711603b3cdd357e4c15e"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ=abcdefghijklmnopqrstuvwxyz+0123456789",
       "48ceeb6308b87d46e95d656112cdf18d97915f9765658957"},
      {"Tiger - A Fast New Hash Function, by Ross Anderson and Eli Biham, proceedings of Fast Software Encryption 3, "
       "Cambridge.",
       "ce55a6afd591f5ebac547ff84f89227f9331dab0b611c889"},
      {"Tiger - A Fast New Hash Function, by Ross Anderson and Eli Biham, proceedings of Fast Software Encryption 3, "
       "Cambridge, 1996.",
       "631abdd103eb9a3d245b6dfd4d77b257fc7439501d1568dd"},
      {alphanumeric + alphanumeric, "c54034e5b43eb8005848a7e0ae6aac76e4ff590ae715fd25"},
      {std::string(1000000, 'a'), "6db0e2729cbead93d715c6a7d36302e9b3cee0d2bc314b41"},
  };
  Tiger hash;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message.substr(0, 20));
    EXPECT_EQ(test::DigestHex(hash, c.message), c.digest);
  }
}

TEST(Tiger, PaddingBoundaries) {
  // Lengths around the 56-byte limit of the one-block padding; Botan Tiger(24,3).
  const std::vector<std::pair<std::size_t, std::string>> cases = {
      {55, "ec03564f7ff39bfba848b5ab3ecdf21a1ea371549a7a62e3"},
      {56, "45fdd791e96900f7ec26c2923a86f8109a67fb45e50c16c9"},
      {63, "9366604ea109e48ed763caabb2d5633b4946eb295ef5781a"},
      {64, "7503f313bbea92eddca90c5d3fcc4368237457df366fb76e"},
  };
  Tiger hash;
  for (const auto& [length, digest] : cases) {
    SCOPED_TRACE(length);
    EXPECT_EQ(test::DigestHex(hash, std::string(length, 'a')), digest);
  }
}

}  // namespace
}  // namespace velsor
