#pragma once

#include "AccountService.h"
#include "L.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The account screen's own values (the e-mail field, the link sent, a request
// running, the last error, the delete confirmation) and its texts derived from
// the account service. Every action is one call into the service in a new
// task; a result that arrives after the screen has gone is dropped.
class AccountViewLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AccountService *account READ account CONSTANT)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY changed)
    Q_PROPERTY(bool sent READ sent NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed)
    Q_PROPERTY(bool confirmDelete READ confirmDelete WRITE setConfirmDelete NOTIFY changed)
    Q_PROPERTY(bool canSendLink READ canSendLink NOTIFY changed)
    Q_PROPERTY(QString sentText READ sentText NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY accountChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY accountChanged)
    Q_PROPERTY(QString statusSymbol READ statusSymbol NOTIFY accountChanged)
    Q_PROPERTY(bool statusFailed READ statusFailed NOTIFY accountChanged)
    Q_PROPERTY(bool canSync READ canSync NOTIFY accountChanged)
    // The account is being deleted: the screen says so and starts nothing else.
    Q_PROPERTY(bool deleting READ deleting NOTIFY accountChanged)
    // What the screen says while the account is being deleted, with the images removed so far.
    Q_PROPERTY(QString deletingText READ deletingText NOTIFY accountChanged)
    Q_PROPERTY(QString initial READ initial NOTIFY accountChanged)

public:
    explicit AccountViewLogic(QObject *parent = nullptr);

    AccountService *account() const { return m_account; }
    QString email() const { return m_email; }
    void setEmail(const QString &email);
    bool sent() const { return m_sent; }
    bool busy() const { return m_busy; }
    QString error() const { return m_error.value_or(QString()); }
    bool hasError() const { return m_error.has_value(); }
    bool confirmDelete() const { return m_confirmDelete; }
    void setConfirmDelete(bool on);
    bool canSendLink() const { return !m_busy && m_email.contains(u'@'); }
    QString sentText() const;
    QString title() const;
    QString statusText() const;
    QString statusSymbol() const;
    bool statusFailed() const;
    bool canSync() const;
    bool deleting() const;
    QString deletingText() const;
    QString initial() const;

    Q_INVOKABLE void continueWithGoogle();
    Q_INVOKABLE void sendLink();
    Q_INVOKABLE void syncNow();
    Q_INVOKABLE void signOut();
    // The confirmed deletion (the dialog's own button).
    Q_INVOKABLE void deleteAccount();

    // Removes leading and trailing spaces and tabs; line breaks stay.
    static QString trimmed(const QString &text);
    // The status line of the sync section for a state and last sync time, in both languages.
    static L statusTextFor(const AccountService::SyncState &state, const QDateTime &lastSync);

signals:
    void changed();
    void accountChanged();

private:
    void setError(std::optional<QString> error);
    // The screen's own values as a screen opened anew has them.
    void startFresh();

    void accountStateChanged();

    QPointer<AccountService> m_account;
    AccountService::State m_state = AccountService::signedOut;
    // The user asked this screen to sign out (or to delete the account), and
    // the signed-out state has not followed yet.
    bool m_leaving = false;
    QString m_email;
    bool m_sent = false;
    bool m_busy = false;
    std::optional<QString> m_error;
    bool m_confirmDelete = false;
};
