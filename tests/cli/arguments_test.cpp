// The command line: repeated options, passphrases given as arguments, help.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cli_process.h"

namespace velsor {
namespace {

using test::RunCli;

const std::string kAbc = "01000302050407067C0173BA0050";  // "abc", RC4, MD5, passphrase "pass" (OpenSSL)

// Each case must exit with status 2, print nothing on standard output, and write an error that
// holds the expected words and never echoes the passphrase value given among the arguments.
TEST(Arguments, MisuseIsAUsageErrorThatNeverRepeatsAPassphrase) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {"cipher twice",
       {"decrypt", "-c", "RC4", "-c", "Blowfish", "-H", "MD5"},
       "option -c is given twice with different values"},
      {"hash twice, long and short",
       {"decrypt", "-c", "RC4", "-H", "MD5", "--hash=SHA1"},
       "option --hash is given twice with different values"},
      {"two passphrase files",
       {"decrypt", "-c", "RC4", "-H", "MD5", "--passphrase-file", "a", "--passphrase-file", "b"},
       "option --passphrase-file is given twice"},
      {"descriptor and file",
       {"decrypt", "-c", "RC4", "-H", "MD5", "--passphrase-fd", "3", "--passphrase-file", "a"},
       "give one"},
      {"descriptor 0", {"decrypt", "-c", "RC4", "-H", "MD5", "--passphrase-fd", "0"}, "standard input"},
      {"descriptor not a number",
       {"decrypt", "-c", "RC4", "-H", "MD5", "--passphrase-fd", "three"},
       "needs a descriptor number"},
      {"--passphrase=", {"decrypt", "-c", "RC4", "-H", "MD5", "--passphrase=hunter2"}, "never taken"},
      {"-p VALUE", {"decrypt", "-c", "RC4", "-H", "MD5", "-p", "hunter2"}, "never taken"},
      {"-pVALUE", {"decrypt", "-c", "RC4", "-H", "MD5", "-phunter2"}, "never taken"},
      {"help for no command", {"help", "frobnicate"}, "unknown command 'frobnicate'"},
      {"--verbose beyond list", {"selftest", "--verbose"}, "unexpected argument '--verbose'"},
      {"--verbose with a value", {"list", "--verbose=yes"}, "unexpected argument '--verbose=yes'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The input and the passphrase "pass" would decrypt to "abc", so a refusal here can come only
    // from the arguments.
    const auto run = RunCli(c.args, kAbc, "pass");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("hunter2"), std::string::npos) << run.err;
    // Exactly one line break means the whole error is a single line.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

// The same cipher is given three times, in short, equals and short form again, and the hash in
// long form with a separate value. Each counts as one choice, and kAbc decrypts.
TEST(Arguments, TheSameValueTwiceAndTheEqualsFormAreAccepted) {
  const auto run =
      RunCli({"decrypt", "-c", "RC4", "--cipher=RC4", "-c", "RC4", "-H", "MD5", "--hash", "MD5"}, kAbc, "pass");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "abc");
}

TEST(Arguments, HelpForOneCommandAndExamplesInTheWholeHelp) {
  struct Case {
    std::vector<std::string> args;
    std::string first_line;
    std::string holds;
  };
  const Case cases[] = {
      {{"help", "encrypt"}, "velsor-cli encrypt -c CIPHER -H HASH", "--passphrase-fd N"},
      {{"encrypt", "--help"}, "velsor-cli encrypt -c CIPHER -H HASH", "--passphrase-file FILE"},
      {{"help", "decrypt"}, "velsor-cli decrypt -c CIPHER -H HASH", "does not look like text"},
      {{"help", "digest"}, "velsor-cli digest -H HASH [FILE...]", "sha256sum"},
      {{"digest", "-h"}, "velsor-cli digest -H HASH [FILE...]", "standard input"},
      {{"help", "list"}, "velsor-cli list", "aliases"},
      {{"help"}, "Usage:", "velsor-cli help [COMMAND]"},
  };
  for (const auto& c : cases) {
    // The trace reads "help encrypt", or "help " for the lone help command.
    SCOPED_TRACE(c.args[0] + " " + (c.args.size() > 1 ? c.args[1] : ""));
    // No passphrase source is given, because help must not need one.
    const auto run = RunCli(c.args, "", std::nullopt);
    EXPECT_EQ(run.status, 0);
    // An rfind that starts at 0 can only match at position 0, so this checks that the output
    // begins with the expected first line.
    EXPECT_EQ(run.out.rfind(c.first_line, 0), 0U) << run.out;
    EXPECT_NE(run.out.find(c.holds), std::string::npos) << run.out;
  }

  // The whole help ends with the three worked examples.
  const std::string help = RunCli({"--help"}, "", std::nullopt).out;
  const std::size_t examples = help.find("Examples:");
  ASSERT_NE(examples, std::string::npos);
  // Each example is searched for from the Examples: heading onward, so a match earlier in the help
  // does not count.
  for (const char* example : {"> message.txt", "xclip -o", "wl-paste |", "--passphrase-fd 3 3<&0"}) {
    EXPECT_NE(help.find(example, examples), std::string::npos) << example;
  }
  // This covers the whole help, not only the examples: it never suggests passing the passphrase
  // through an exported variable.
  EXPECT_EQ(help.find("export VELSOR_PASSPHRASE"), std::string::npos);
}

}  // namespace
}  // namespace velsor
