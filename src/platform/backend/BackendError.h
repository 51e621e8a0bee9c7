#pragma once

#include <QString>
#include <exception>

// A failed backend call: what failed (kind, status, code) and the backend's own
// words when it sent some (it writes English). The text a person reads is
// chosen above this layer, in both languages (core's BackendErrorText).
class BackendError : public std::exception {
public:
    enum Kind {
        network,        // no answer: unreachable, dropped or timed out
        server,         // an error status from the backend
        badResponse,    // an answer that could not be read
        notSignedIn,    // a call that needs a session without one
        invalidRequest, // a request this client refuses to send (a bad storage path)
    };

    // `subject` is what a refused request was about (the storage path).
    BackendError(Kind kind, int status, QString code, QString serverMessage = {}, QString subject = {});

    Kind kind() const { return m_kind; }
    // The HTTP status, or for storage the status it reports in the body; 0 without an answer.
    int status() const { return m_status; }
    // The backend's error code ("refresh_token_not_found", "PGRST301", "not_found" ...), or
    // one of ours: "timeout", "network", "storagePath", "browser".
    QString code() const { return m_code; }
    // The backend's own words; empty when it sent none or never answered.
    QString serverMessage() const { return m_serverMessage; }
    QString subject() const { return m_subject; }
    // A line for developers: the backend's words, else what failed, in English.
    QString message() const { return QString::fromUtf8(m_what); }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    Kind m_kind;
    int m_status;
    QString m_code;
    QString m_serverMessage;
    QString m_subject;
    QByteArray m_what;
};
