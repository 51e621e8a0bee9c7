/*
 * Tests how a RowListModel turns one whole list of rows into another. LetterModel spells rows as
 * letters, so each case reads as a from/to pair of strings. QSignalSpy counts the insert, remove,
 * reset, data and count signals a view would receive, while QAbstractItemModelTester checks every
 * step for consistency. Keys are pointers into one static string, so two rows match exactly when
 * they are built from the same lowercase letter.
 */
#include "RowListModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// Rows named by letters; a capital letter sits in section "B", the rest in "a".
class LetterModel : public RowListModel {
public:
    // Returns a pointer into one fixed buffer, so the same letter always gives the same address
    // and rows can be matched by key identity; the character at that address is also how letters()
    // reads a row back.
    static const char *key(QChar c)
    {
        static const QByteArray letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
        return letters.constData() + letters.indexOf(c.toLatin1());
    }
    static QList<Row> rowsOf(const QString &letters)
    {
        QList<Row> out;
        // The key comes from the lowercase letter, so "b" and "B" share a key and differ only in
        // section.
        for (QChar c : letters)
            out.append(
                {key(c.toLower()), c.isUpper() ? QStringLiteral("B") : QStringLiteral("a"), nullptr, QString(), 0});
        return out;
    }
    void set(const QString &letters) { setRows(rowsOf(letters)); }
    // The same rows with `flags` on the row of `letter` (and none elsewhere).
    void mark(const QString &letters, QChar letter, int flags)
    {
        // Rebuilds every row from scratch, so flags on other rows are 0; calling it twice with the
        // same arguments yields rows equal to the current ones.
        QList<Row> rows = rowsOf(letters);
        for (Row &r : rows)
            if (r.key == key(letter))
                r.flags = flags;
        setRows(rows);
    }
    QString letters() const
    {
        QString out;
        for (const Row &r : rows()) {
            // The key points at its own letter, so dereferencing it recovers the lowercase
            // character.
            const QChar c = QChar::fromLatin1(*static_cast<const char *>(r.key));
            out += r.section == QLatin1String("B") ? c.toUpper() : c;
        }
        return out;
    }
    // Gives each row its letter as display text, so the model tester has something to read for
    // every index.
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::DisplayRole)
            return {};
        return letters().at(index.row());
    }
};

} // namespace

class TestRowListModel : public QObject {
    Q_OBJECT

private slots:
    // From one list of rows to another: the steps a view sees, and the result.
    void changes_data()
    {
        // The inserted and removed columns count signals, not rows: a run of adjacent rows is
        // expected as one signal.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("inserted");
        QTest::addColumn<int>("removed");
        QTest::addColumn<bool>("reset");
        QTest::newRow("same") << "abc"
                              << "abc" << 0 << 0 << false;
        QTest::newRow("first fill") << ""
                                    << "abc" << 1 << 0 << false;
        QTest::newRow("emptied") << "abc"
                                 << "" << 0 << 1 << false;
        QTest::newRow("one removed in the middle") << "abcde"
                                                   << "abde" << 0 << 1 << false;
        // "bc" and "ef" are separate runs, hence two removal signals.
        QTest::newRow("two runs removed") << "abcdefg"
                                          << "adg" << 0 << 2 << false;
        QTest::newRow("inserted at both ends") << "bcd"
                                               << "abcde" << 2 << 0 << false;
        // Here a becomes x and c becomes y: each is one removal plus one insertion at the same
        // position.
        QTest::newRow("removed and inserted") << "abcd"
                                              << "xbyd" << 2 << 2 << false;
        // b and B share a key but not a section, so the row is removed from "a" and inserted into
        // "B" rather than reported as changed.
        QTest::newRow("row moves to another section") << "abcD"
                                                      << "aBcD" << 1 << 1 << false;
        // When rows change order or a key repeats, the expected outcome is a reset with no insert
        // or remove signals.
        QTest::newRow("reordered") << "abc"
                                   << "cab" << 0 << 0 << true;
        QTest::newRow("a row shown twice") << "ab"
                                           << "aab" << 0 << 0 << true;
    }
    void changes()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        LetterModel model;
        // The tester fails the test on the first mismatch between the emitted signals and the row
        // counts.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.set(from);
        QCOMPARE(model.letters(), from);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        // Spies start after the first fill, so only the signals of the from-to step are counted.
        QSignalSpy count(&model, &RowListModel::countChanged);
        model.set(to);
        QCOMPARE(model.letters(), to);
        QTEST(int(inserted.size()), "inserted");
        QTEST(int(removed.size()), "removed");
        QTEST(!reset.isEmpty(), "reset");
        // countChanged fires once when the size differs and not at all when only contents differ,
        // as in the section move.
        QCOMPARE(count.size(), from.size() == to.size() ? 0 : 1);
        QCOMPARE(model.count(), to.size());
        QCOMPARE(model.rowCount(), int(to.size()));
    }

    // A row that stays but shows something else reports changed data for
    // itself alone, even when no row comes or goes.
    void changedRowAlone()
    {
        LetterModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.set(QStringLiteral("abcd"));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.mark(QStringLiteral("abcd"), u'c', 1);
        QCOMPARE(changed.size(), 1);
        // Both ends of the changed range are row 2, the row of "c", so its neighbours are not
        // reported.
        QCOMPARE(changed.first().at(0).value<QModelIndex>().row(), 2);
        QCOMPARE(changed.first().at(1).value<QModelIndex>().row(), 2);
        model.mark(QStringLiteral("abcd"), u'c', 1); // nothing new
        QCOMPARE(changed.size(), 1);
        QCOMPARE(model.rowAt(2).flags, 1);
        QVERIFY(inserted.isEmpty());
        QVERIFY(reset.isEmpty());
    }

    void firstSectionFollowsTheRows()
    {
        LetterModel model;
        QSignalSpy spy(&model, &RowListModel::firstSectionChanged);
        // An empty model reports a null first section.
        QCOMPARE(model.firstSection(), QString());
        model.set(QStringLiteral("AbC"));
        QCOMPARE(model.firstSection(), QStringLiteral("B"));
        // The first section follows the first row: lowercase "b" is in section "a".
        model.set(QStringLiteral("bC"));
        QCOMPARE(model.firstSection(), QStringLiteral("a"));
        model.set(QStringLiteral("b"));
        // Setting "b" leaves the first section at "a", so only the two real changes are signalled.
        QCOMPARE(spy.size(), 2);
        QCOMPARE(model.indexOf(LetterModel::key(u'b')), 0);
        // A key not present among the rows gives -1.
        QCOMPARE(model.indexOf(LetterModel::key(u'z')), -1);
    }
};

// Runs the tests with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestRowListModel)
#include "tst_rowlistmodel.moc"
