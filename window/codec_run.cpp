/*
 * Runs one encryption or decryption on a QtConcurrent worker and brings its outcome back to a
 * context object's thread. RunCodec does the work and keeps either the result or the exception in
 * a shared CodecOutcome. CodecRun owns the future watcher, relays its finished and progress
 * signals, and waits for a running worker before starting another or being destroyed.
 */
#include "window/codec_run.h"

#include <QPromise>
#include <QtConcurrent>
#include <exception>
#include <string_view>
#include <utility>

#include "message/message_codec.h"
#include "message/random_bytes.h"
#include "window/large_text.h"
#include "window/memo_text.h"

namespace velsor {

namespace {

// The cipher reports progress to the run while it lasts, and to no one after.
class ProgressHook {
 public:
  ProgressHook(Cipher& cipher, const std::function<void(int32_t)>& progress) : fCipher(cipher) {
    // The lambda holds progress by reference, so the hook must not outlive the caller's function
    // object; RunCodec's scope keeps that order.
    fCipher.SetOnProgressEvent([&progress](Component*, int32_t value) { progress(value); });
  }
  // Cleared when the run ends or throws, so the cipher no longer calls into a finished run's
  // promise.
  ~ProgressHook() { fCipher.SetOnProgressEvent({}); }
  ProgressHook(const ProgressHook&) = delete;
  ProgressHook& operator=(const ProgressHook&) = delete;

 private:
  Cipher& fCipher;
};

}  // namespace

std::shared_ptr<CodecOutcome> RunCodec(CodecRequest request, const std::function<void(int32_t)>& progress) {
  auto outcome = std::make_shared<CodecOutcome>();
  outcome->decrypt = request.decrypt;
  outcome->cipher_name = request.cipher_name;
  outcome->hash_name = request.hash_name;
  Hash& hash = *request.hash;
  Cipher& cipher = *request.cipher;
  // Every failure has its words on the status line; the memo keeps its text.
  try {
    const ProgressHook hook(cipher, progress);
    const LargeText& input = *request.input;
    const std::u16string_view passphrase = request.passphrase.view();
    if (request.decrypt) {
      outcome->text = input.IsAscii() ? DecryptMessage(input.Ascii(), passphrase, hash, cipher)
                                      : DecryptMessage(input.Wide(), passphrase, hash, cipher);
    } else {
      // EncryptMessageToHex takes UTF-16, so ASCII input is widened into a SecretText that lives
      // to the end of this block; wide input is viewed in place.
      const SecretText widened = input.IsAscii() ? input.CodecText() : SecretText();
      const std::u16string_view text = input.IsAscii() ? widened.view() : input.Wide();
      outcome->characters = CountCharacters(text);
      outcome->hex = EncryptMessageToHex(text, passphrase, hash, cipher, SystemRandomBytes);
    }
  } catch (const std::exception&) {
    // Kept, not rethrown: the finished handler on the context's thread receives it with the
    // outcome.
    outcome->error = std::current_exception();
  }
  request.input.reset();  // the memo's own text wipes itself when the memo lets it go
  // Runs on success and failure alike, after the hook is gone.
  request.passphrase.Wipe();
  return outcome;
}

CodecRun::CodecRun(QObject* context, Finished finished, Progress progress) {
  QObject::connect(&fWatcher, &QFutureWatcherBase::finished, context,
                   [this, finished = std::move(finished)] { finished(fWatcher.result()); });
  QObject::connect(&fWatcher, &QFutureWatcherBase::progressValueChanged, context,
                   [this, progress = std::move(progress)](int value) { progress(fSender, value); });
}

// The connected lambdas use this object, so any running worker is waited for before it goes.
CodecRun::~CodecRun() { Wait(); }

void CodecRun::Start(CodecRequest request) {
  Wait();  // the previous run's worker may still be returning
  // Set before the new future, so that its progress reports carry the cipher of the run they come
  // from.
  fSender = request.cipher;
  fWatcher.setFuture(
      QtConcurrent::run([request = std::move(request)](QPromise<std::shared_ptr<CodecOutcome>>& promise) mutable {
        promise.setProgressRange(0, 100);
        promise.addResult(RunCodec(std::move(request), [&promise](int32_t value) { promise.setProgressValue(value); }));
      }));
}

bool CodecRun::Running() const { return fWatcher.isRunning(); }

void CodecRun::Wait() { fWatcher.waitForFinished(); }

}  // namespace velsor
