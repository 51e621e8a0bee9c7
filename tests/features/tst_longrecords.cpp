// Shoots stored with far longer texts and lists than a plan file may bring in
// (kept by an older version, or brought by a sync) still open in the whole
// window: Home, the Shoots tab and the shoot's page show a bounded part of
// each long text, and the page makes only the rows of its lists on screen.
#include "ChecklistItem.h"
#include "Deliverable.h"
#include "Journey.h"
#include "Preferences.h"
#include "Shoot.h"
#include "Shot.h"
#include "TextBounds.h"
#include "store/ModelContext.h"

#include <QApplication>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>

Q_IMPORT_QML_PLUGIN(LomvuPlugin)

namespace {

constexpr int deliverableCount = 20000;
constexpr int gearCount = 5000;
const QString longTitle = QStringLiteral("Gala ") + QString(1000000, u'T');
const QString longText = QString(1000000, u'n');

// One upcoming shoot of megabyte texts, thousands of checklist lines and tens
// of thousands of deliverables.
void seedLongShoot(ModelContext *ctx)
{
    auto *shoot = new Shoot(longTitle, longText, ShootType::event, QDateTime::currentDateTime().addDays(2),
                            QStringLiteral("Porto ") + longText, true, false, longText, longText, longText);
    auto *shot = new Shot(0, longText, longTitle, ShotSize::wide, ShotAngle::eye, QStringLiteral("pushIn"), longText,
                          ShotPriority::mustHave, 5, false);
    shot->setNotes(longText);
    shoot->addShot(shot);
    for (int i = 0; i < gearCount; ++i)
        shoot->addChecklistItem(
            new ChecklistItem(ChecklistPhase::gear, i == 0 ? longText : QStringLiteral("Battery %1").arg(i), i));
    QList<Deliverable> list;
    for (int i = 0; i < deliverableCount; ++i) {
        Deliverable d;
        d.title = i == 0 ? longText : QStringLiteral("Cut %1").arg(i);
        d.length = QStringLiteral("1 min");
        d.aspect = QStringLiteral("16:9");
        list.append(d);
    }
    shoot->setDeliverables(list);
    ctx->insert(shoot);
    ctx->save();
}

QString textOf(QQuickItem *item) { return item ? item->property("text").toString() : QString(); }

} // namespace

class TestLongRecords : public QObject {
    Q_OBJECT

private slots:
    void longRecordsOpenBounded_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::newRow("desktop, English") << QSize(1280, 800) << "en";
        QTest::newRow("phone, Portuguese") << QSize(390, 844) << "pt";
    }
    void longRecordsOpenBounded()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        const bool pt = language == QLatin1String("pt");
        const qsizetype line = TextBounds::lineLength + 1; // and the ellipsis
        const qsizetype paragraph = TextBounds::paragraphLength + 1;
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        seedLongShoot(j.context());

        // At start, Home's next-shoot card names the shoot by the start of its title.
        QVERIFY(j.restart());
        QQuickItem *next = j.waitFor(QStringLiteral("nextShootRow"));
        QVERIFY(next);
        const QString homeTitle = textOf(j.find(QStringLiteral("shootRowTitle"), next));
        QVERIFY(homeTitle.startsWith(QStringLiteral("Gala TTT")));
        QVERIFY2(homeTitle.size() <= line, qPrintable(QString::number(homeTitle.size())));
        QVERIFY(next->property("Accessible.name").toString().size() <= line);

        // The Shoots tab's row, then the shoot's page.
        QVERIFY(j.openTab(pt ? QStringLiteral("Filmagens") : QStringLiteral("Shoots")));
        QQuickItem *row = j.waitFor(QStringLiteral("shootRow"));
        QVERIFY(row);
        QVERIFY(textOf(j.find(QStringLiteral("shootRowTitle"), row)).size() <= line);
        QVERIFY(textOf(j.find(QStringLiteral("shootRowSubtitle"), row)).size() <= 2 * line);
        QVERIFY(j.click(row));
        QQuickItem *detail = j.waitFor(QStringLiteral("shootDetailView"));
        QVERIFY(detail);
        QTRY_VERIFY(textOf(j.find(QStringLiteral("detailTitle"), detail)).startsWith(QStringLiteral("Gala TTT")));
        QVERIFY(textOf(j.find(QStringLiteral("detailTitle"), detail)).size() <= line);
        QVERIFY(textOf(j.find(QStringLiteral("placeLine"), detail)).size() <= 2 * line);
        QVERIFY(textOf(j.find(QStringLiteral("goalLine"), detail)).size() <= paragraph + 20);
        QQuickItem *shot = j.waitFor(QStringLiteral("shotDelegate"), detail);
        QVERIFY(shot);
        QVERIFY(textOf(j.find(QStringLiteral("shotTitle"), shot)).size() <= line);
        QVERIFY(textOf(j.find(QStringLiteral("shotNotes"), shot)).size() <= TextBounds::notesLength + 1);
        QVERIFY(textOf(j.find(QStringLiteral("lensChip"), shot)).size() <= line);
        QVERIFY(j.find(QStringLiteral("segmentHeader"), detail));
        QVERIFY(textOf(j.find(QStringLiteral("segmentHeader"), detail)).size() <= line);

        // The gear checklist: thousands of lines in the page's list, a few of them made.
        QQuickItem *list = j.find(QStringLiteral("detailList"), detail);
        QVERIFY(list);
        QVERIFY(j.click(j.find(QStringLiteral("tab_gear"), detail)));
        QTRY_COMPARE(list->property("count").toInt(), gearCount);
        QTRY_VERIFY(!j.findAll(QStringLiteral("checklistRow"), detail).isEmpty());
        QVERIFY2(j.findAll(QStringLiteral("checklistRow"), detail).size() < 100,
                 qPrintable(QString::number(j.findAll(QStringLiteral("checklistRow"), detail).size())));
        QStringList lines;
        for (QQuickItem *text : j.findAll(QStringLiteral("checklistText"), detail))
            lines << textOf(text);
        QVERIFY(std::any_of(lines.cbegin(), lines.cend(), [](const QString &t) { return t.startsWith(u"nnn"); }));
        QVERIFY(std::all_of(lines.cbegin(), lines.cend(), [&](const QString &t) { return t.size() <= paragraph; }));

        // The deliverables likewise, and a switch among them still marks its own.
        QVERIFY(j.click(j.find(QStringLiteral("tab_deliver"), detail)));
        QTRY_COMPARE(list->property("count").toInt(), deliverableCount);
        QTRY_VERIFY(!j.findAll(QStringLiteral("deliveredSwitch"), detail).isEmpty());
        QVERIFY2(j.findAll(QStringLiteral("deliveredSwitch"), detail).size() < 100,
                 qPrintable(QString::number(j.findAll(QStringLiteral("deliveredSwitch"), detail).size())));
        for (QQuickItem *title : j.findAll(QStringLiteral("deliverableTitle"), detail))
            QVERIFY(textOf(title).size() <= line);
        QVERIFY(j.click(j.find(QStringLiteral("deliveredSwitch"), detail)));
        Shoot *shoot = j.context()->fetch<Shoot>().first();
        auto delivered = [shoot] {
            const QList<Deliverable> list = shoot->deliverables();
            return std::count_if(list.cbegin(), list.cend(), [](const Deliverable &d) { return d.delivered; });
        };
        QTRY_COMPARE(delivered(), 1);
        // Nothing of the stored texts was lost on the way.
        QCOMPARE(shoot->title(), longTitle);
        QCOMPARE(shoot->deliverables().first().title, longText);
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestLongRecords test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_longrecords.moc"
