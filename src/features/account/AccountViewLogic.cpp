/*
 * Keeps the account screen's form in step with the shared account service. The constructor relays
 * every service signal as accountChanged, so the derived properties (title, status, initial,
 * deleting text) re-read the service, while the screen's own values announce themselves through
 * changed. Each action starts a task that is not awaited and holds the screen in a QPointer, so a
 * reply that comes after the screen is destroyed touches nothing. Sign-out and deletion set
 * m_leaving first. accountStateChanged then compares the remembered state with the new one to tell
 * the user's own exit from a session ended elsewhere.
 */
#include "AccountViewLogic.h"

#include "AppLanguage.h"
#include "BackendErrorText.h"

#include <QLocale>

namespace {
// Turns a backend error into the text this screen shows.
QString describe(const BackendError &e) { return BackendErrorText::of(e).text(); }
} // namespace

// A QPointer, so every getter below returns an empty or false value once the service has been
// destroyed.
AccountViewLogic::AccountViewLogic(QObject *parent) : QObject(parent), m_account(&AccountService::shared())
{
    for (auto signal : {&AccountService::stateChanged, &AccountService::emailChanged, &AccountService::nameChanged,
                        &AccountService::syncStateChanged, &AccountService::lastSyncChanged,
                        &AccountService::deletingChanged, &AccountService::imagesRemovedChanged})
        connect(m_account, signal, this, &AccountViewLogic::accountChanged);
    // Seeded with the real state; with the signedOut default, a screen opened while signed in
    // would not see its first sign-out as an end.
    m_state = m_account->state();
    // Connected after the loop above, so on a state change accountChanged reaches the view before
    // this slot runs.
    connect(m_account, &AccountService::stateChanged, this, &AccountViewLogic::accountStateChanged);
}

void AccountViewLogic::accountStateChanged()
{
    const AccountService::State state = m_account->state();
    // Only signedIn to signedOut counts as an end; signing in, for example, leaves the form as it
    // is.
    const bool ended = m_state == AccountService::signedIn && state == AccountService::signedOut;
    const bool leftHere = ended && m_leaving;
    m_state = state;
    // The flag covers one transition only. It is read into leftHere above before it is cleared.
    if (state != AccountService::signedIn)
        m_leaving = false;
    // The user's own sign-out or deletion: the sign-in screen begins again,
    // with nothing of the account that has gone.
    if (leftHere) {
        startFresh();
        return;
    }
    // A session revoked elsewhere or ended by the server: the link sent
    // earlier was used up, so the form comes back for a new one.
    if (ended && m_sent) {
        m_sent = false;
        emit changed();
    }
}

// confirmDelete and busy keep their values.
void AccountViewLogic::startFresh()
{
    m_email.clear();
    m_sent = false;
    m_error.reset();
    emit changed();
}

void AccountViewLogic::setEmail(const QString &email)
{
    // No signal for the same value, so a binding that writes back what it read does not start
    // another round.
    if (m_email == email)
        return;
    m_email = email;
    emit changed();
}

void AccountViewLogic::setConfirmDelete(bool on)
{
    if (m_confirmDelete == on)
        return;
    m_confirmDelete = on;
    emit changed();
}

// Emits even when the error is unchanged, for example when nullopt replaces nullopt.
void AccountViewLogic::setError(std::optional<QString> error)
{
    m_error = std::move(error);
    emit changed();
}

QString AccountViewLogic::trimmed(const QString &text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (from < to && blank(text.at(from)))
        ++from;
    while (to > from && blank(text.at(to - 1)))
        --to;
    return text.mid(from, to - from);
}

QString AccountViewLogic::sentText() const
{
    // Shows the e-mail as typed, not trimmed as it was sent.
    return L("Check %1: open the link in the email on this device to sign in.",
             "Vê o email %1: abre o link neste dispositivo para entrar.")
        .text()
        .arg(m_email);
}

QString AccountViewLogic::title() const
{
    // Without the service the title falls back to the sign-in wording.
    if (m_account && m_account->state() == AccountService::signedIn)
        return L("Account", "Conta").text();
    return L("Sign in", "Entrar").text();
}

L AccountViewLogic::statusTextFor(const AccountService::SyncState &state, const QDateTime &lastSync)
{
    switch (state.kind) {
    case AccountService::syncing:
        return L("Syncing…", "A sincronizar…");
    case AccountService::failed:
        return L("Couldn't sync", "Não foi possível sincronizar");
    case AccountService::idle:
        break;
    }
    // An invalid time means no sync has finished yet. A sync in progress or failed is reported
    // above, whatever the last time.
    if (!lastSync.isValid())
        return L("Not synced yet", "Ainda não sincronizado");
    // Hours and minutes in each language (the device's own style when it
    // speaks that language), without the date.
    const QTime at = lastSync.toLocalTime().time();
    // Seconds are dropped by rebuilding the time from hour and minute. For example, 14:05:37 local
    // time is formatted as 14:05 in each language's own short style.
    const auto time = [&](AppLanguage::Language language) {
        return AppLanguage::locale(language).toString(QTime(at.hour(), at.minute()), QLocale::ShortFormat);
    };
    return L("Up to date · ", "Atualizado · ") + L(time(AppLanguage::en), time(AppLanguage::pt));
}

QString AccountViewLogic::statusText() const
{
    if (!m_account)
        return {};
    return statusTextFor(m_account->syncState(), m_account->lastSync()).text();
}

QString AccountViewLogic::statusSymbol() const
{
    if (!m_account)
        return {};
    // A never-synced account is idle and also shows the checkmark.
    switch (m_account->syncState().kind) {
    case AccountService::syncing:
        return QStringLiteral("arrow.triangle.2.circlepath");
    case AccountService::failed:
        return QStringLiteral("exclamationmark.triangle");
    case AccountService::idle:
        break;
    }
    return QStringLiteral("checkmark.icloud");
}

bool AccountViewLogic::statusFailed() const
{
    return m_account && m_account->syncState().kind == AccountService::failed;
}

bool AccountViewLogic::canSync() const
{
    // False during a sync or a deletion, and when the service is gone.
    return m_account && m_account->syncState().kind != AccountService::syncing && !m_account->isDeleting();
}

bool AccountViewLogic::deleting() const { return m_account && m_account->isDeleting(); }

QString AccountViewLogic::deletingText() const
{
    const int removed = m_account ? m_account->imagesRemoved() : 0;
    // With no image removed yet, the text carries no count.
    if (removed <= 0)
        return L("Deleting your account… Syncing waits until it has finished.",
                 "A apagar a conta… A sincronização espera até terminar.")
            .text();
    return L::plural(removed,
                     L("Deleting your account… %n storyboard image removed. Syncing waits until it has finished.",
                       "A apagar a conta… %n imagem de storyboard removida. A sincronização espera até terminar."),
                     L("Deleting your account… %n storyboard images removed. Syncing waits until it has finished.",
                       "A apagar a conta… %n imagens de storyboard removidas. A sincronização espera até terminar."))
        .text();
}

QString AccountViewLogic::initial() const
{
    if (!m_account)
        return {};
    const QString source = m_account->name().isEmpty() ? m_account->email() : m_account->name();
    if (source.isEmpty())
        return {};
    // One user-perceived character: keep a surrogate pair whole.
    const int length = source.at(0).isHighSurrogate() && source.size() > 1 ? 2 : 1;
    return source.left(length).toUpper();
}

void AccountViewLogic::continueWithGoogle()
{
    // Cleared before the request, so a message from an earlier try does not stay on screen while
    // this one runs.
    setError(std::nullopt);
    // Only a failure is handled here. The parameter is copied into the coroutine frame and is null
    // by the time of the reply if the screen was destroyed.
    [](QPointer<AccountViewLogic> self) -> QCoro::Task<> {
        try {
            co_await AccountService::shared().signInWithGoogle();
        } catch (const BackendError &e) {
            if (self)
                self->setError(describe(e));
        }
    }(this);
}

void AccountViewLogic::sendLink()
{
    // A second tap while a request runs is ignored.
    if (m_busy)
        return;
    m_busy = true;
    setError(std::nullopt);
    // The address is trimmed once, at the call, so edits to the field during the request do not
    // change it.
    [](QPointer<AccountViewLogic> self, QString address) -> QCoro::Task<> {
        std::optional<QString> failure;
        try {
            co_await AccountService::shared().sendEmailLink(address);
        } catch (const BackendError &e) {
            failure = describe(e);
        }
        if (!self)
            co_return;
        // Fields are set directly, and one changed signal at the end covers the error, sent and
        // busy together.
        if (failure)
            self->m_error = failure;
        else
            self->m_sent = true;
        self->m_busy = false;
        emit self->changed();
    }(this, trimmed(m_email));
}

void AccountViewLogic::syncNow()
{
    // No result is read, so none of the screen's own values change here.
    [](QPointer<AccountService> account) -> QCoro::Task<> {
        if (account)
            co_await account->sync();
    }(m_account);
}

void AccountViewLogic::signOut()
{
    // Set before the call, so the state change the call causes is seen as this screen's own.
    m_leaving = true;
    [](QPointer<AccountService> account) -> QCoro::Task<> {
        if (account)
            co_await account->signOut();
    }(m_account);
}

void AccountViewLogic::deleteAccount()
{
    // Closes the confirmation before the deletion starts.
    setConfirmDelete(false);
    // The message of an earlier try is not this one's.
    setError(std::nullopt);
    m_leaving = true;
    [](QPointer<AccountViewLogic> self) -> QCoro::Task<> {
        std::optional<QString> failure;
        try {
            co_await AccountService::shared().deleteAccount();
        } catch (const DeletionIncomplete &e) {
            // This failure carries its own text.
            failure = e.text().text();
        } catch (const BackendError &e) {
            failure = describe(e);
        }
        if (!self)
            co_return;
        // Still signed in (a failure, or nothing was done): no sign-out of ours is on its way.
        if (self->m_state == AccountService::signedIn)
            self->m_leaving = false;
        if (failure)
            self->setError(failure);
    }(this);
}
