#include "BackendError.h"

BackendError::BackendError(Kind kind, int status, QString code, QString message, QString messagePt)
    : m_kind(kind), m_status(status), m_code(std::move(code)), m_message(std::move(message)),
      m_messagePt(std::move(messagePt)), m_what(m_message.toUtf8())
{}
