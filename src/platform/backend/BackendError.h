#pragma once

#include <QString>
#include <exception>

// A failed backend call. The message is the backend's own text when it sent one
// (it writes English), else one of ours in both languages.
class BackendError : public std::exception {
public:
    enum Kind {
        network,        // no answer: unreachable, dropped or timed out
        server,         // an error status from the backend
        badResponse,    // an answer that could not be read
        notSignedIn,    // a call that needs a session without one
        invalidRequest, // a request this client refuses to send (a bad storage path)
    };

    BackendError(Kind kind, int status, QString code, QString message, QString messagePt = {});

    Kind kind() const { return m_kind; }
    // The HTTP status, or for storage the status it reports in the body; 0 without an answer.
    int status() const { return m_status; }
    // The backend's error code ("refresh_token_not_found", "PGRST301", "not_found" ...).
    QString code() const { return m_code; }
    QString message(bool portuguese = false) const
    {
        return portuguese && !m_messagePt.isEmpty() ? m_messagePt : m_message;
    }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    Kind m_kind;
    int m_status;
    QString m_code;
    QString m_message;
    QString m_messagePt;
    QByteArray m_what;
};
