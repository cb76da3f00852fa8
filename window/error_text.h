#pragma once
// The status line's words for a run that failed, in the window's language:
// the message layer's errors from their kinds and values, the others named
// by what failed.

#include <QCoreApplication>
#include <QString>
#include <exception>

#include "message/message_error.h"

namespace velsor {

class ErrorText {
  Q_DECLARE_TR_FUNCTIONS(velsor::ErrorText)

 public:
  static QString Of(const MessageError& error);
  // Any error of a run of Encrypt (decrypt false) or Decrypt.
  static QString Of(const std::exception_ptr& error, bool decrypt);
};

}  // namespace velsor
