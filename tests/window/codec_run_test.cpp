// The codec's run off the GUI thread: the work and its failures, the outcome
// and the progress delivered on the context's thread, and nothing delivered
// to a context that is gone.

#include "window/codec_run.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <QTest>
#include <QThread>
#include <exception>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "crypto/ciphers/rc4.h"
#include "crypto/hashes/md5.h"
#include "window/large_text.h"

namespace velsor {
namespace {

CodecRequest Request(bool decrypt, std::shared_ptr<const LargeText> input, Hash& hash, Cipher& cipher) {
  CodecRequest request;
  request.decrypt = decrypt;
  request.input = std::move(input);
  request.passphrase = SecretText(std::u16string_view(u"pass"));
  request.hash = &hash;
  request.cipher = &cipher;
  request.cipher_name = QStringLiteral("RC4");
  request.hash_name = QStringLiteral("MD5");
  return request;
}

// The English words of a run's failure.
std::string WordsOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  }
}

std::shared_ptr<const LargeText> Text(std::u16string_view text) {
  return std::make_shared<LargeText>(SecretText(text));
}

// A stand-in cipher that XORs a constant and, in Encrypt, waits at a gate the
// test opens, so a run can be held while the test acts.
class GatedCipher final : public CipherMetadata<GatedCipher, Cipher> {
 public:
  using CipherMetadata::CipherMetadata;
  static constexpr CipherIdentity kIdentity{-1, u"Gated", 64};
  static bool SelfTest() { return true; }

  void Burn() override { Cipher::Burn(); }
  void Encrypt(const void* Indata, void* Outdata, uint32_t Size) override {
    worker = std::this_thread::get_id();
    entered.set_value();
    gate.wait();
    Decrypt(Indata, Outdata, Size);
  }
  void Decrypt(const void* Indata, void* Outdata, uint32_t Size) override {
    for (uint32_t i = 0; i < Size; ++i)
      static_cast<uint8_t*>(Outdata)[i] = static_cast<const uint8_t*>(Indata)[i] ^ 0x5A;
  }

  std::promise<void> entered;
  std::shared_future<void> gate;
  std::thread::id worker;

 protected:
  void ScheduleKey(const void*, uint32_t) override {}
};

TEST(RunCodec, EncryptsAndDecryptsWithTheComponents) {
  Md5 hash;
  Rc4 cipher;
  std::vector<int32_t> reports;
  const auto sealed = RunCodec(Request(false, Text(u"h\u00e9llo \U0001F600"), hash, cipher),
                               [&](int32_t value) { reports.push_back(value); });
  ASSERT_FALSE(sealed->error);
  EXPECT_FALSE(sealed->decrypt);
  EXPECT_EQ(sealed->characters, 7);
  EXPECT_EQ(sealed->cipher_name, QStringLiteral("RC4"));
  EXPECT_EQ(sealed->hex.size(), 4U * (4 + 8));    // salt and 8 code units, four digits each
  EXPECT_EQ(reports, std::vector<int32_t>{100});  // one chunk

  const auto opened = RunCodec(Request(true, std::make_shared<LargeText>(sealed->hex), hash, cipher), [](int32_t) {});
  ASSERT_FALSE(opened->error);
  EXPECT_TRUE(opened->decrypt);
  EXPECT_EQ(opened->text.view(), u"h\u00e9llo \U0001F600");
  // The progress handler goes with the run: it points into it.
  EXPECT_FALSE(cipher.OnProgressEvent());
  EXPECT_FALSE(cipher.Initialized());
}

TEST(RunCodec, FailuresComeBackAsWords) {
  Md5 hash;
  Rc4 cipher;
  struct Case {
    const char* name;
    bool decrypt;
    std::u16string text;
    const char* words;
  };
  const Case kCases[] = {
      {"nothing to encrypt", false, u"", "an empty message cannot be encrypted"},
      {"not a hex text", true, u"00G1", "G"},
      {"too short", true, u"0011", "Not a message for RC4"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto outcome = RunCodec(Request(c.decrypt, Text(c.text), hash, cipher), [](int32_t) {});
    ASSERT_TRUE(outcome->error);
    EXPECT_NE(WordsOf(outcome->error).find(c.words), std::string::npos) << WordsOf(outcome->error);
    EXPECT_TRUE(outcome->hex.empty());
    EXPECT_TRUE(outcome->text.empty());
    EXPECT_FALSE(cipher.OnProgressEvent());
  }
}

TEST(CodecRun, DeliversOnTheContextsThreadWhatTheWorkerDid) {
  Md5 hash;
  GatedCipher cipher;
  std::promise<void> open;
  cipher.gate = open.get_future().share();
  QObject context;
  std::shared_ptr<CodecOutcome> delivered;
  QThread* delivered_on = nullptr;
  std::vector<int32_t> progress;
  Component* progress_sender = nullptr;
  CodecRun run(
      &context,
      [&](const std::shared_ptr<CodecOutcome>& outcome) {
        delivered = outcome;
        delivered_on = QThread::currentThread();
      },
      [&](Component* sender, int32_t value) {
        progress_sender = sender;
        progress.push_back(value);
      });
  run.Start(Request(false, Text(u"hello"), hash, cipher));
  cipher.entered.get_future().wait();
  EXPECT_TRUE(run.Running());
  EXPECT_NE(cipher.worker, std::this_thread::get_id());
  QCoreApplication::processEvents();
  EXPECT_EQ(delivered, nullptr);  // not before the run has ended

  open.set_value();
  ASSERT_TRUE(QTest::qWaitFor([&] { return delivered != nullptr; }, 5000));
  EXPECT_EQ(delivered_on, QCoreApplication::instance()->thread());
  EXPECT_FALSE(delivered->error);
  EXPECT_EQ(delivered->characters, 5);
  EXPECT_FALSE(run.Running());
  // The watcher starts the bar at 0; the cipher's one chunk reports 100.
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.back(), 100);
  EXPECT_EQ(progress_sender, &cipher);
}

TEST(CodecRun, AContextThatIsGoneHearsNothing) {
  Md5 hash;
  GatedCipher cipher;
  std::promise<void> open;
  cipher.gate = open.get_future().share();
  auto* context = new QObject;
  bool finished = false;
  bool progressed = false;
  CodecRun run(
      context, [&](const std::shared_ptr<CodecOutcome>&) { finished = true; },
      [&](Component*, int32_t) { progressed = true; });
  run.Start(Request(false, Text(u"hello"), hash, cipher));
  cipher.entered.get_future().wait();
  delete context;  // as a window closed and deleted during the run
  open.set_value();
  run.Wait();
  QTest::qWait(50);
  EXPECT_FALSE(finished);
  EXPECT_FALSE(progressed);
}

}  // namespace
}  // namespace velsor
