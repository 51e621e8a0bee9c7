// The day turns while the window is open (a clock set just before midnight,
// then moved past it): the shoots list moves the day's shoots to "Past" under
// one heading, and Home's greeting, its count of shoots coming up and its
// next shoot follow at once, so "Go On Set" opens the shoot still to come.
#include "Clock.h"
#include "InSight.h"
#include "Journey.h"
#include "Preferences.h"
#include "QmlTestEnv.h"
#include "Shoot.h"
#include "store/ModelContext.h"

#include <QStandardPaths>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <functional>

Q_IMPORT_QML_PLUGIN(LomvuPlugin)

namespace {

// What the shoots list draws, top to bottom: its section headings by key
// ("upcoming", "past") and its rows by title; and whether any heading drawn
// lies over a row.
struct Drawn {
    QStringList lines;
    bool overlap = false;
};

Drawn drawnShoots(QQuickItem *list)
{
    QList<QQuickItem *> headings;
    QList<QQuickItem *> rows;
    const QRectF shown = sceneRect(list);
    std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (!item->isVisible())
            return;
        if (item->objectName().startsWith(QLatin1String("sectionHeader_")) && shown.intersects(sceneRect(item)))
            headings << item;
        else if (item->objectName() == QLatin1String("shootRowTitle") && shown.intersects(sceneRect(item)))
            rows << item;
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(list);
    QList<QQuickItem *> all = headings + rows;
    std::sort(all.begin(), all.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->mapToScene({0, 0}).y() < b->mapToScene({0, 0}).y();
    });
    Drawn out;
    for (QQuickItem *item : std::as_const(all))
        out.lines << (headings.contains(item) ? item->objectName().mid(14) : item->property("text").toString());
    for (QQuickItem *heading : std::as_const(headings))
        for (QQuickItem *row : std::as_const(rows))
            out.overlap = out.overlap || sceneRect(heading).intersects(sceneRect(row));
    return out;
}

qint64 localMicros(QDate date, QTime time) { return Clock::toMicros(QDateTime(date, time)); }

} // namespace

class TestDayTurn : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { Clock::setSource({}); }

    void shootsAndHomeFollowTheDay_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::newRow("desktop en") << QSize(1280, 800) << "en";
        QTest::newRow("phone pt") << QSize(390, 844) << "pt";
    }
    void shootsAndHomeFollowTheDay()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        const bool pt = language == QLatin1String("pt");
        const QDate day(2026, 3, 10);
        const qint64 beforeMidnight = localMicros(day, QTime(23, 59, 58));
        Clock::setSource([beforeMidnight] { return beforeMidnight; });

        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        ModelContext *context = j.context();
        auto shoot = [&](const char *title, QDate date) {
            return context->insert(new Shoot(QString::fromLatin1(title), {}, ShootType::event,
                                             QDateTime(date, QTime(10, 0)), QStringLiteral("Porto"), false, false, {},
                                             {}, {}));
        };
        shoot("Three days ago", day.addDays(-3));
        shoot("Today", day);
        shoot("In two days", day.addDays(2));
        QVERIFY(context->save());

        // Both screens are open before midnight.
        const QString homeTab = pt ? QStringLiteral("Início") : QStringLiteral("Home");
        const QString shootsTab = pt ? QStringLiteral("Filmagens") : QStringLiteral("Shoots");
        QVERIFY(j.openTab(shootsTab));
        QQuickItem *list = j.waitFor(QStringLiteral("shootsList"));
        QVERIFY(list);
        QTRY_COMPARE(drawnShoots(list).lines.join(u','),
                     QStringLiteral("upcoming,Today,In two days,past,Three days ago"));
        QVERIFY(j.openTab(homeTab));
        QQuickItem *home = j.waitFor(QStringLiteral("homeView"));
        QVERIFY(home);
        QTRY_COMPARE(QmlTestEnv::text(home, QStringLiteral("homeGreeting")),
                     pt ? QStringLiteral("Boa noite") : QStringLiteral("Good evening"));
        auto comingUp = [&] {
            return QmlTestEnv::text(QmlTestEnv::find(home, QStringLiteral("shootsComingUp")),
                                    QStringLiteral("figureValue"));
        };
        QTRY_COMPARE(comingUp(), QStringLiteral("2"));

        // Midnight passes with no record changing.
        const qint64 afterMidnight = localMicros(day.addDays(1), QTime(0, 0, 5));
        Clock::setSource([afterMidnight] { return afterMidnight; });
        QTRY_COMPARE_WITH_TIMEOUT(QmlTestEnv::text(home, QStringLiteral("homeGreeting")),
                                  pt ? QStringLiteral("Bom dia") : QStringLiteral("Good morning"), 15000);
        QTRY_COMPARE(comingUp(), QStringLiteral("1"));
        QQuickItem *next = j.find(QStringLiteral("nextShootRow"), home);
        QVERIFY(next);
        QTRY_COMPARE(QmlTestEnv::text(next, QStringLiteral("shootRowTitle")), QStringLiteral("In two days"));

        // The shoots list: yesterday's shoot under "Past", with one heading.
        QVERIFY(j.openTab(shootsTab));
        list = j.waitFor(QStringLiteral("shootsList"));
        QVERIFY(list);
        QVERIFY(j.settle());
        QTRY_COMPARE(drawnShoots(list).lines.join(u','),
                     QStringLiteral("upcoming,In two days,past,Today,Three days ago"));
        QVERIFY(!drawnShoots(list).overlap);

        // "Go On Set" on Home opens the shoot to come.
        QVERIFY(j.openTab(homeTab));
        QQuickItem *goOnSet = j.find(QStringLiteral("goOnSetButton"), home);
        QVERIFY(j.reveal(goOnSet));
        QVERIFY(j.click(goOnSet));
        QQuickItem *onSet = j.waitFor(QStringLiteral("onSetMain"));
        QVERIFY(onSet);
        QTRY_COMPARE(QmlTestEnv::text(onSet, QStringLiteral("onSetTitle")), QStringLiteral("In two days"));
    }
};

QTEST_MAIN(TestDayTurn)
#include "tst_dayturn.moc"
