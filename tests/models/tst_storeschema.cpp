// The store's schema is written twice: as field tables in the record
// generator (and the record classes it writes) and as the SQL of the
// migrations. A column in one and not the other loads as empty or fails to
// save, so every record's columns must agree in name, type and nullability.
#include "ChecklistItem.h"
#include "GearItem.h"
#include "LessonProgress.h"
#include "ReviewRecord.h"
#include "Shoot.h"
#include "Shot.h"
#include "TempProfile.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>

namespace {

const RecordSchema *schemaOf(const QString &type)
{
    static const QList<const RecordSchema *> all = {&GearItem::staticSchema(),       &Shoot::staticSchema(),
                                                    &Shot::staticSchema(),           &ChecklistItem::staticSchema(),
                                                    &LessonProgress::staticSchema(), &ReviewRecord::staticSchema()};
    for (const RecordSchema *s : all)
        if (type == QLatin1String(s->typeName))
            return s;
    return nullptr;
}

// How the store keeps each kind of field, as SQLite reports a column:
// "<declared type> null|notnull".
QString storedAs(ColumnKind kind)
{
    switch (kind) {
    case ColumnKind::text:
        return QStringLiteral("TEXT notnull");
    case ColumnKind::optionalText:
    case ColumnKind::external: // the id of the file that holds the bytes
        return QStringLiteral("TEXT null");
    case ColumnKind::integer:
    case ColumnKind::boolean:
    case ColumnKind::date:
        return QStringLiteral("INTEGER notnull");
    case ColumnKind::blob:
        return QStringLiteral("BLOB notnull");
    case ColumnKind::optionalBlob:
        return QStringLiteral("BLOB null");
    }
    return QStringLiteral("?");
}

QString kindName(ColumnKind kind)
{
    static const char *const names[] = {"text", "optionalText", "integer",      "boolean",
                                        "date", "blob",         "optionalBlob", "external"};
    return QString::fromLatin1(names[int(kind)]);
}

// The generator's short field kinds, as the record classes name them.
ColumnKind generatorKind(const QString &code, bool *ok)
{
    static const QHash<QString, ColumnKind> kinds = {
        {QStringLiteral("S"), ColumnKind::text},          {QStringLiteral("OS"), ColumnKind::optionalText},
        {QStringLiteral("I"), ColumnKind::integer},       {QStringLiteral("B"), ColumnKind::boolean},
        {QStringLiteral("D"), ColumnKind::date},          {QStringLiteral("X"), ColumnKind::blob},
        {QStringLiteral("OX"), ColumnKind::optionalBlob}, {QStringLiteral("EX"), ColumnKind::external},
        {QStringLiteral("DL"), ColumnKind::blob},
    };
    *ok = kinds.contains(code);
    return kinds.value(code);
}

} // namespace

class TestStoreSchema : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProfile> m_profile;
    QSqlDatabase m_db;
    // Type name -> "table|child" and its fields as "name kind" lines, as the generator declares them.
    QHash<QString, QPair<QString, QStringList>> m_generator;

    // The migrated table as "column TYPE null|notnull" lines, sorted.
    QStringList tableColumns(const QString &table)
    {
        QStringList out;
        QSqlQuery q(m_db);
        if (!q.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table)))
            return {QStringLiteral("<no table %1>").arg(table)};
        while (q.next()) {
            const QString name = q.value(1).toString();
            const bool key = q.value(5).toInt() > 0;
            out << QStringLiteral("%1 %2 %3")
                       .arg(name, q.value(2).toString(), key || q.value(3).toBool() ? "notnull" : "null");
        }
        out.sort();
        return out;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        m_profile = std::make_unique<TempProfile>();
        QVERIFY2(m_profile->isOpen(), qPrintable(m_profile->error()));
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("schema"));
        m_db.setDatabaseName(m_profile->container()->path());
        m_db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QVERIFY(m_db.open());

        const QString source = qEnvironmentVariable("LOMVU_SOURCE_DIR");
        QVERIFY2(!source.isEmpty(), "LOMVU_SOURCE_DIR names the source tree");
        QFile file(source + QStringLiteral("/tools/codegen/records.py"));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QString text = QString::fromUtf8(file.readAll());
        // ('Shot', 'shot', ('Shoot', 'shots'), None, [('order', I), ...]),
        static const QRegularExpression record(
            QStringLiteral(
                R"(\(\s*'(\w+)',\s*'(\w+)',\s*(None|\(\s*'(\w+)',\s*'\w+'\s*\)),\s*(None|'(\w+)'),\s*\[(.*?)\]\s*\))"),
            QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression field(QStringLiteral(R"(\(\s*'(\w+)',\s*(\w+)\s*\))"));
        for (auto it = record.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            QStringList fields;
            for (auto f = field.globalMatch(m.captured(7)); f.hasNext();) {
                const auto fm = f.next();
                bool ok = false;
                const ColumnKind kind = generatorKind(fm.captured(2), &ok);
                QVERIFY2(ok, qPrintable(QStringLiteral("unknown kind %1 of %2").arg(fm.captured(2), fm.captured(1))));
                fields << fm.captured(1) + u' ' + kindName(kind);
            }
            m_generator.insert(m.captured(1), {m.captured(2) + u'|' + m.captured(4) + u'|' + m.captured(6), fields});
        }
        QCOMPARE(m_generator.size(), 6);
    }
    void cleanupTestCase()
    {
        m_db.close();
        m_db = {};
        QSqlDatabase::removeDatabase(QStringLiteral("schema"));
        m_profile.reset();
    }

    void recordAgrees_data()
    {
        QTest::addColumn<QString>("type");
        for (const char *type : {"GearItem", "Shoot", "Shot", "ChecklistItem", "LessonProgress", "ReviewRecord"})
            QTest::newRow(type) << QString::fromLatin1(type);
    }
    // The generator's table, the compiled record and the migrated table name
    // the same columns.
    void recordAgrees()
    {
        QFETCH(QString, type);
        const RecordSchema *schema = schemaOf(type);
        QVERIFY(schema);

        QVERIFY2(m_generator.contains(type), "the generator has no table for it");
        const auto &[where, fields] = m_generator.value(type);
        QCOMPARE(where, QStringLiteral("%1|%2|%3")
                            .arg(QLatin1String(schema->table),
                                 schema->parent ? QLatin1String(schema->parent->typeName) : QLatin1String(),
                                 schema->uniqueKey ? QLatin1String(schema->uniqueKey) : QLatin1String()));
        QStringList compiled;
        for (const ColumnDef &c : schema->columns)
            compiled << QLatin1String(c.name) + u' ' + kindName(c.kind);
        QCOMPARE(compiled, fields);

        QStringList expected{QStringLiteral("id INTEGER notnull")};
        for (const ColumnDef &c : schema->columns)
            expected << QLatin1String(c.name) + u' ' + storedAs(c.kind);
        if (schema->parent)
            expected << schema->parentColumn() + QStringLiteral(" INTEGER null");
        expected.sort();
        QCOMPARE(tableColumns(QLatin1String(schema->table)), expected);
    }

    // No table in the store lacks a record type (a leftover of a rename), but
    // for the store's own ledger of bookkeeping beside the records.
    void everyTableHasARecord()
    {
        QSet<QString> expected{QStringLiteral("ledger")};
        for (const char *type : {"GearItem", "Shoot", "Shot", "ChecklistItem", "LessonProgress", "ReviewRecord"})
            expected << QLatin1String(schemaOf(QLatin1String(type))->table);
        QSet<QString> tables;
        QSqlQuery q(m_db);
        QVERIFY(
            q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'")));
        while (q.next())
            tables << q.value(0).toString();
        QCOMPARE(tables, expected);
    }
};

QTEST_GUILESS_MAIN(TestStoreSchema)
#include "tst_storeschema.moc"
