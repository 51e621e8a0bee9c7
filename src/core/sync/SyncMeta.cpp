#include "SyncMeta.h"

#include "JsonWriter.h"
#include "Preferences.h"
#include "store/ModelContext.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace {

const char *const mapKeys[] = {"pulled", "synced", "boardSig", "boardAt"};

QMap<QString, QString> SyncMeta::*mapOf(int i)
{
    static QMap<QString, QString> SyncMeta::*const members[] = {&SyncMeta::pulled, &SyncMeta::synced,
                                                                &SyncMeta::boardSig, &SyncMeta::boardAt};
    return members[i];
}

std::optional<QMap<QString, QString>> textMap(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    QMap<QString, QString> out;
    const QJsonObject o = value.toObject();
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (!it.value().isString())
            return std::nullopt;
        out.insert(it.key(), it.value().toString());
    }
    return out;
}

QJsonObject textObject(const QMap<QString, QString> &map)
{
    QJsonObject o;
    for (auto it = map.begin(); it != map.end(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

} // namespace

SyncMeta SyncMeta::fromData(const QByteArray &data)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return {};
    const QJsonObject o = doc.object();
    SyncMeta meta;
    for (int i = 0; i < 4; ++i) {
        const auto map = textMap(o.value(QLatin1String(mapKeys[i])));
        if (!map)
            return {};
        meta.*mapOf(i) = *map;
    }
    if (const auto leftOut = textMap(o.value(QLatin1String("boardLeftOut"))))
        meta.boardLeftOut = *leftOut;
    if (const auto sent = textMap(o.value(QLatin1String("boardSent"))))
        meta.boardSent = *sent;
    if (const auto seen = textMap(o.value(QLatin1String("boardSeen"))))
        meta.boardSeen = *seen;
    if (const auto kept = textMap(o.value(QLatin1String("boardKept"))))
        meta.boardKept = *kept;
    const QJsonValue user = o.value(QStringLiteral("user"));
    if (user.isString())
        meta.user = user.toString();
    else if (!user.isUndefined() && !user.isNull())
        return {}; // a user of another type is no bookkeeping of ours
    return meta;
}

QByteArray SyncMeta::toData() const
{
    QJsonObject o;
    if (user)
        o.insert(QStringLiteral("user"), *user);
    for (int i = 0; i < 4; ++i)
        o.insert(QLatin1String(mapKeys[i]), textObject(this->*mapOf(i)));
    // Written only when there is something in it: bookkeeping without it reads as before.
    if (!boardLeftOut.isEmpty())
        o.insert(QLatin1String("boardLeftOut"), textObject(boardLeftOut));
    if (!boardSent.isEmpty())
        o.insert(QLatin1String("boardSent"), textObject(boardSent));
    if (!boardSeen.isEmpty())
        o.insert(QLatin1String("boardSeen"), textObject(boardSeen));
    if (!boardKept.isEmpty())
        o.insert(QLatin1String("boardKept"), textObject(boardKept));
    return JsonWriter::write(o, {}).value_or(QByteArray());
}

SyncMeta SyncMeta::load() { return fromData(Preferences::instance().syncMeta()); }

int SyncMeta::store() const
{
    const QByteArray data = toData();
    Preferences &prefs = Preferences::instance();
    const bool written = data.isEmpty() ? prefs.remove(QStringLiteral("syncMeta")) : prefs.setSyncMeta(data);
    return written ? 0 : prefs.writeError();
}

namespace {

QString ledgerScope(const QString &user) { return QStringLiteral("storyboards/") + user; }

// The ledger entry that says a user's storyboard maps live in the ledger; no
// shot id is empty. Its value is the form of the entries: "1" before a mark
// kept the object it saw in "seen", "2" since.
const QString movedMark = QString(QLatin1String(""));
const QByteArray ledgerForm("2");

// A mark of the first form kept no trace of the object the listing showed
// when it was made: "at" stayed the last exchange's time (and went when
// nothing was listed). So it cannot tell another device's object that stood
// there unfetched from one written after the send. The mark goes: the
// picture then counts as changed here against the last exchange, and a
// change made on this device is sent over whatever stands there.
QStringList dropEarlierMarks(SyncMeta &meta)
{
    QStringList changed;
    for (auto it = meta.boardSent.cbegin(); it != meta.boardSent.cend(); ++it) {
        if (!meta.boardSeen.contains(it.key()))
            changed.append(it.key());
    }
    for (const QString &id : std::as_const(changed))
        meta.boardSent.remove(id);
    return changed;
}

// One shot's entries in the ledger: its fields named as the maps are.
struct BoardField {
    const char *name;
    QMap<QString, QString> SyncMeta::*map;
};
const BoardField boardFields[] = {{"sig", &SyncMeta::boardSig},         {"at", &SyncMeta::boardAt},
                                  {"leftOut", &SyncMeta::boardLeftOut}, {"sent", &SyncMeta::boardSent},
                                  {"seen", &SyncMeta::boardSeen},       {"kept", &SyncMeta::boardKept}};

} // namespace

SyncMeta SyncMeta::load(ModelContext *context)
{
    SyncMeta meta = load();
    if (!context || !meta.user)
        return meta;
    const QString scope = ledgerScope(*meta.user);
    const QHash<QString, QByteArray> entries = context->ledger(scope);
    if (!entries.contains(movedMark)) {
        dropEarlierMarks(meta);
        QSet<QString> ids;
        for (const BoardField &field : boardFields)
            for (auto it = (meta.*field.map).cbegin(); it != (meta.*field.map).cend(); ++it)
                ids.insert(it.key());
        for (const QString &id : std::as_const(ids))
            meta.keepBoard(context, id);
        context->setLedgerEntry(scope, movedMark, ledgerForm);
        return meta;
    }
    for (const BoardField &field : boardFields)
        (meta.*field.map).clear();
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        if (it.key() == movedMark)
            continue;
        const QJsonObject o = QJsonDocument::fromJson(it.value()).object();
        for (const BoardField &field : boardFields) {
            const QJsonValue v = o.value(QLatin1String(field.name));
            if (v.isString())
                (meta.*field.map).insert(it.key(), v.toString());
        }
    }
    if (entries.value(movedMark) != ledgerForm) {
        for (const QString &id : dropEarlierMarks(meta))
            meta.keepBoard(context, id);
        context->setLedgerEntry(scope, movedMark, ledgerForm);
    }
    return meta;
}

int SyncMeta::storeDocuments() const
{
    SyncMeta documents = *this;
    for (const BoardField &field : boardFields)
        (documents.*field.map).clear();
    return documents.store();
}

void SyncMeta::keepBoard(ModelContext *context, const QString &shotID) const
{
    if (!context || !user || shotID.isEmpty())
        return;
    QJsonObject o;
    for (const BoardField &field : boardFields) {
        const auto it = (this->*field.map).constFind(shotID);
        if (it != (this->*field.map).cend())
            o.insert(QLatin1String(field.name), *it);
    }
    context->setLedgerEntry(ledgerScope(*user), shotID,
                            o.isEmpty() ? std::nullopt
                                        : std::optional<QByteArray>(QJsonDocument(o).toJson(QJsonDocument::Compact)));
}

void SyncMeta::forgetBoards(ModelContext *context, const QString &user)
{
    if (!context)
        return;
    const QString scope = ledgerScope(user);
    context->clearLedger(scope);
    context->setLedgerEntry(scope, movedMark, ledgerForm);
}
