#include "GearItem.h"
#include "TempProfile.h"
#include "store/ModelContext.h"
#include "store/RecordWatch.h"
#include "store/StoreLog.h"

#include <QTest>

class TestRecordWatch : public QObject {
    Q_OBJECT

private slots:
    // Any field, the record's end, and nothing from a record no longer watched.
    void followsOneRecord()
    {
        TempProfile profile;
        QVERIFY(profile.isOpen());
        auto *first = profile.context()->insert(new GearItem(QStringLiteral("FX3"), GearKind::camera, {}, {}, true));
        auto *second = profile.context()->insert(new GearItem(QStringLiteral("Mic"), GearKind::lavMic, {}, {}, false));
        int calls = 0;
        QObject receiver;
        RecordWatch watch;
        watch.watch(first, &receiver, [&calls] { ++calls; });
        first->setNotes(QStringLiteral("Battery door sticks"));
        first->setName(QStringLiteral("FX3 body"));
        QCOMPARE(calls, 2);
        first->setName(QStringLiteral("FX3 body")); // unchanged: no signal
        QCOMPARE(calls, 2);

        watch.watch(second, &receiver, [&calls] { ++calls; });
        first->setNotes(QString());
        QCOMPARE(calls, 2);
        second->setIsPrimary(true);
        QCOMPARE(calls, 3);

        // A record object that goes away (one never inserted, here) reports once more.
        auto *loose = new GearItem(QStringLiteral("Tripod"), GearKind::tripod, {}, {}, false);
        watch.watch(loose, &receiver, [&calls] { ++calls; });
        delete loose;
        QCOMPARE(calls, 4);
        watch.reset();
    }

    // Debug output of the store is off until a rule turns it on.
    void storeDebugOffByDefault()
    {
        QCOMPARE(QString::fromLatin1(lcStore().categoryName()), QStringLiteral("lomvu.store"));
        QVERIFY(!lcStore().isDebugEnabled());
        QVERIFY(lcStore().isWarningEnabled());
        QLoggingCategory::setFilterRules(QStringLiteral("lomvu.*.debug=true"));
        QVERIFY(lcStore().isDebugEnabled());
        QLoggingCategory::setFilterRules(QString());
    }
};

QTEST_GUILESS_MAIN(TestRecordWatch)
#include "tst_recordwatch.moc"
