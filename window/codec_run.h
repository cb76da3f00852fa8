#pragma once
// One run of the message codec off the GUI thread. RunCodec does the work of
// an Encrypt or Decrypt click on the memo's text; CodecRun runs it on Qt's
// thread pool and hands the outcome and the progress back on the thread of a
// context object (the window) through a QFutureWatcher: a context that is gone
// by then hears nothing.

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "crypto/bytes.h"
#include "crypto/components.h"

namespace velsor {

class LargeText;

// What a click hands to the run. The components stay the window's; the run
// uses them until it has ended.
struct CodecRequest {
  bool decrypt = false;
  std::shared_ptr<const LargeText> input;  // the memo's text, shared with the memo
  SecretText passphrase;
  Hash* hash = nullptr;
  Cipher* cipher = nullptr;
  QString cipher_name;  // for the status line
  QString hash_name;
};

// What a run hands back.
struct CodecOutcome {
  bool decrypt = false;
  QString cipher_name;
  QString hash_name;
  qsizetype characters = 0;  // of the text that was encrypted
  std::string hex;           // Encrypt's result, ASCII
  SecretText text;           // Decrypt's result
  std::exception_ptr error;  // why the run failed, put in words on the GUI thread; empty on success
};

// Runs the codec on the request, on the calling thread. Every failure becomes
// the outcome's error (ErrorText puts it in the window's words); the memo's text and the passphrase are let go before
// it returns. progress hears the cipher's reports (0 to 100).
std::shared_ptr<CodecOutcome> RunCodec(CodecRequest request, const std::function<void(int32_t)>& progress);

class CodecRun {
 public:
  using Finished = std::function<void(const std::shared_ptr<CodecOutcome>& outcome)>;
  // sender: the cipher of the run.
  using Progress = std::function<void(Component* sender, int32_t value)>;

  // finished and progress are called on context's thread while context lives.
  CodecRun(QObject* context, Finished finished, Progress progress);
  // Waits for a run still going: it uses components its caller owns.
  ~CodecRun();
  CodecRun(const CodecRun&) = delete;
  CodecRun& operator=(const CodecRun&) = delete;

  // Starts RunCodec on the thread pool; one run at a time.
  void Start(CodecRequest request);
  bool Running() const;
  // Blocks until a run still going has ended.
  void Wait();

 private:
  QFutureWatcher<std::shared_ptr<CodecOutcome>> fWatcher;
  Component* fSender = nullptr;  // set and read on the context's thread
};

}  // namespace velsor
