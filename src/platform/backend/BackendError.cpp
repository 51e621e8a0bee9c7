/*
 * Builds the error's developer text once, at construction. It is the server's message when one was
 * sent, or else a short English line chosen by kind.
 */
#include "BackendError.h"

namespace {
QString describe(BackendError::Kind kind, int status, const QString &code, const QString &subject)
{
    switch (kind) {
    case BackendError::network:
        return QStringLiteral("no answer (%1)").arg(code);
    case BackendError::server:
        // trimmed() drops the trailing space an empty code leaves, so status 500 with no code
        // reads "status 500".
        return QStringLiteral("status %1 %2").arg(status).arg(code).trimmed();
    case BackendError::badResponse:
        return QStringLiteral("unreadable answer");
    case BackendError::notSignedIn:
        return QStringLiteral("not signed in");
    case BackendError::invalidRequest:
        return QStringLiteral("refused request (%1) %2").arg(code, subject).trimmed();
    }
    return {};
}
} // namespace

BackendError::BackendError(Kind kind, int status, QString code, QString serverMessage, QString subject)
    : m_kind(kind), m_status(status), m_code(std::move(code)), m_serverMessage(std::move(serverMessage)),
      m_subject(std::move(subject))
{
    // The text is kept as UTF-8 bytes inside the error, so what() returns a pointer that lives as
    // long as the error does.
    m_what = (m_serverMessage.isEmpty() ? describe(m_kind, m_status, m_code, m_subject) : m_serverMessage).toUtf8();
}
