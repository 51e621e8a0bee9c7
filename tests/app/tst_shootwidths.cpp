// A shoot's screen in every window width a person uses, first laid out there
// and after the window is resized either way: the segment bar shows every
// segment whole inside the window, side by side, each clickable; the header,
// the title and the On Set button read whole, and a click on a shot row opens
// the shot; the shot editor and the client-share sheet stay open, with what was
// typed or chosen, while the window crosses between phone and desktop widths.
#include "InSight.h"
#include "Journey.h"
#include "Preferences.h"
#include "QmlTestEnv.h"
#include "Shoot.h"
#include "Shot.h"
#include "store/ModelContext.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStandardPaths>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(LomvuPlugin)

namespace {

const QList<int> kWidths{390, 700, 750, 800, 850, 900, 940, 1280, 1440, 1920};

QSize sizeFor(int width)
{
    if (width < 700)
        return {width, 844};
    return {width, width >= 1920 ? 1080 : 800};
}

Shoot *seedShoot(ModelContext *context)
{
    auto *shoot = new Shoot(QStringLiteral("Harbour at dawn"), QStringLiteral("Lumen"), ShootType::interview,
                            QDateTime(QDate::currentDate().addDays(3), QTime(9, 0)), QStringLiteral("Lisboa"), true,
                            false, {}, {}, {});
    int order = 0;
    for (const QString &title : {QStringLiteral("Wide of the room"), QStringLiteral("Hands"), QStringLiteral("Close")})
        shoot->addShot(new Shot(order++, QStringLiteral("Interview"), title, ShotSize::medium, ShotAngle::eye,
                                std::nullopt, QStringLiteral("35mm"), ShotPriority::niceToHave, 10, false));
    return context->insert(shoot);
}

// The item whose visibility shows that a segment's page is on screen.
QString contentOf(const QString &key)
{
    if (key == QLatin1String("shots"))
        return QStringLiteral("addShotButton");
    if (key == QLatin1String("lightSound"))
        return QStringLiteral("lightingSection");
    return key + QStringLiteral("Section");
}

// The shot list's rows on screen that show another row than the model has at
// their index: what a reused row keeps from before looks just like a row.
QString rowsNotTheModels(QQuickItem *list)
{
    auto *model = list->property("model").value<QAbstractItemModel *>();
    if (!model)
        return QStringLiteral("no rows");
    const QHash<int, QByteArray> roles = model->roleNames();
    const int header = roles.key("header", -1), title = roles.key("title", -1), shot = roles.key("shot", -1);
    const qreal top = list->property("contentY").toReal();
    QString out;
    for (QQuickItem *row : list->property("contentItem").value<QQuickItem *>()->childItems()) {
        if (!row->isVisible() || !row->property("index").isValid() || row->y() + row->height() <= top ||
            row->y() >= top + list->height())
            continue;
        const QModelIndex at = model->index(row->property("index").toInt(), 0);
        if (row->property("header").toBool() != model->data(at, header).toBool() ||
            row->property("title").toString() != model->data(at, title).toString() ||
            row->property("shot").value<QObject *>() != model->data(at, shot).value<QObject *>()) {
            QObject *shown = row->property("shot").value<QObject *>();
            out += QStringLiteral("row %1 shows \"%2\"; ")
                       .arg(at.row())
                       .arg(shown ? shown->property("title").toString() : row->property("title").toString());
        }
    }
    return out;
}

} // namespace

class TestShootWidths : public QObject {
    Q_OBJECT

    static QString shootsTab(const QString &language)
    {
        return language == QLatin1String("pt") ? QStringLiteral("Filmagens") : QStringLiteral("Shoots");
    }

    // The shoot's screen, opened from its row when a narrowing took it away.
    static QQuickItem *openShoot(Journey &j, const QString &language)
    {
        if (QQuickItem *detail = j.find(QStringLiteral("shootDetailView")))
            return detail;
        if (!j.openTab(shootsTab(language)) || !j.click(j.waitFor(QStringLiteral("shootRow"))))
            return nullptr;
        return j.waitFor(QStringLiteral("shootDetailView"));
    }

    static QList<QQuickItem *> segments(Journey &j, QQuickItem *detail)
    {
        QList<QQuickItem *> out;
        for (const char *key : {"shots", "gear", "lightSound", "deliver", "client"})
            if (QQuickItem *segment = j.find(QStringLiteral("tab_") + QLatin1String(key), detail))
                out << segment;
        return out;
    }

    // What is wrong with the segment bar as drawn; empty when nothing is.
    // No figure here depends on a font: each segment lies inside the window
    // and its own title inside it, none overlaps another, and none is much
    // narrower than an even share of the bar.
    static QString barFaults(Journey &j, QQuickItem *detail)
    {
        const QList<QQuickItem *> bar = segments(j, detail);
        if (bar.size() != 5)
            return QStringLiteral("%1 segments shown").arg(bar.size());
        const QRectF window(0, 0, j.window()->width(), j.window()->height());
        qreal total = 0;
        for (QQuickItem *segment : bar)
            total += segment->width();
        QStringList faults;
        for (int i = 0; i < bar.size(); ++i) {
            const QRectF r = sceneRect(bar[i]);
            const QString name = bar[i]->objectName();
            if (r.left() < window.left() - 0.5 || r.right() > window.right() + 0.5)
                faults << QStringLiteral("%1 at %2..%3 leaves the window").arg(name).arg(r.left()).arg(r.right());
            if (r.width() < 0.6 * total / bar.size())
                faults << QStringLiteral("%1 is %2 of %3 px").arg(name).arg(r.width()).arg(total);
            for (int k = i + 1; k < bar.size(); ++k)
                if (const QRectF both = r.intersected(sceneRect(bar[k])); both.width() > 0.5 && both.height() > 0.5)
                    faults << QStringLiteral("%1 overlaps %2").arg(name, bar[k]->objectName());
            auto *title = bar[i]->property("contentItem").value<QQuickItem *>();
            if (!title)
                continue;
            if (title->property("truncated").toBool())
                faults << QStringLiteral("%1 cuts its title").arg(name);
            // The drawn text, wherever its alignment puts it.
            const qreal drawn = title->property("contentWidth").toReal();
            const QRectF text = sceneRect(title);
            const qreal left = text.center().x() - drawn / 2;
            if (left < r.left() - 0.5 || left + drawn > r.right() + 0.5)
                faults << QStringLiteral("%1: its title runs past it").arg(name);
        }
        return faults.join(QStringLiteral("; "));
    }

    // Every segment opens its page when clicked, and the Shots page last.
    static QString clickFaults(Journey &j, QPointer<QQuickItem> detail)
    {
        QStringList faults;
        const QStringList keys{"gear", "lightSound", "deliver", "client", "shots"};
        for (const QString &key : keys) {
            if (!detail)
                return QStringLiteral("the shoot screen went away");
            QQuickItem *segment = j.find(QStringLiteral("tab_") + key, detail);
            if (!segment || !j.click(segment)) {
                faults << QStringLiteral("%1 cannot be clicked").arg(key);
                continue;
            }
            if (!QTest::qWaitFor([&] { return detail && detail->property("tab").toString() == key; }))
                faults << QStringLiteral("%1 does not open").arg(key);
            else if (!detail || !j.waitFor(contentOf(key), detail, 5000))
                faults << QStringLiteral("%1 shows no page").arg(key);
        }
        return faults.join(QStringLiteral("; "));
    }

    static void checkBar(Journey &j, const QString &language, const QString &when)
    {
        QVERIFY2(openShoot(j, language), qPrintable(when));
        // Found afresh each time: a resize can take the page away meanwhile.
        auto faults = [&] {
            QQuickItem *detail = j.find(QStringLiteral("shootDetailView"));
            return detail ? barFaults(j, detail) : QStringLiteral("no shoot screen");
        };
        QTRY_VERIFY2(faults().isEmpty(), qPrintable(when + QStringLiteral(": ") + faults()));
        const QString clicks = clickFaults(j, j.find(QStringLiteral("shootDetailView")));
        QVERIFY2(clicks.isEmpty(), qPrintable(when + QStringLiteral(": ") + clicks));
    }

    // What keeps the top of the shoot's screen from being read or used: the
    // toolbar's title and buttons, the header and the segment bar, each text
    // whole, unbroken and clear of the others, every control inside the page.
    static QString topFaults(Journey &j, QQuickItem *detail)
    {
        QStringList faults;
        const QRectF page = sceneRect(detail).intersected(QRectF(0, 0, j.window()->width(), j.window()->height()));
        for (const char *name : {"backButton", "detailTitle", "onSetButton", "shootMenuButton"}) {
            QQuickItem *item = j.find(QLatin1String(name), detail);
            if (!item) {
                if (qstrcmp(name, "backButton") != 0)
                    faults << QStringLiteral("no %1").arg(QLatin1String(name));
                continue;
            }
            if (!page.adjusted(-0.5, -0.5, 0.5, 0.5).contains(sceneRect(item)))
                faults << QStringLiteral("%1 lies outside the page").arg(QLatin1String(name));
        }
        if (QQuickItem *header = detail->property("header").value<QQuickItem *>())
            faults << QmlTestEnv::textFaults(header, page);
        if (QQuickItem *top = j.find(QStringLiteral("typeLine"), detail))
            faults << QmlTestEnv::textFaults(top->parentItem()->parentItem(), page);
        if (QQuickItem *bar = j.find(QStringLiteral("tabPicker"), detail))
            faults << QmlTestEnv::textFaults(bar, page);
        return faults.join(QStringLiteral("\n"));
    }

    // A click in the middle of a shot row opens that shot and leaves its done mark.
    static void clickOpensShot(Journey &j, Shoot *shoot, const QString &when)
    {
        QQuickItem *detail = j.find(QStringLiteral("shootDetailView"));
        QVERIFY2(detail, qPrintable(when));
        QQuickItem *row = j.waitFor(QStringLiteral("shotDelegate"), detail);
        QVERIFY2(row, qPrintable(when));
        QVERIFY(j.reveal(row));
        QList<bool> done;
        for (Shot *shot : shoot->orderedShots())
            done << shot->done();
        QVERIFY2(j.click(row), qPrintable(when));
        QQuickItem *editor = j.waitFor(QStringLiteral("shotEditorView"), nullptr, 5000);
        QList<bool> after;
        for (Shot *shot : shoot->orderedShots())
            after << shot->done();
        QCOMPARE(after, done);
        QVERIFY2(editor, qPrintable(when + QStringLiteral(": the click opened no shot")));
        QVERIFY(j.click(j.find(QStringLiteral("doneButton"), editor)));
        QTRY_VERIFY(!j.find(QStringLiteral("shotEditorView")));
        QVERIFY(j.settle());
    }

    static void checkPage(Journey &j, Shoot *shoot, const QString &language, const QString &when)
    {
        QVERIFY2(openShoot(j, language), qPrintable(when));
        auto faults = [&] {
            QQuickItem *detail = j.find(QStringLiteral("shootDetailView"));
            return detail ? topFaults(j, detail) : QStringLiteral("no shoot screen");
        };
        QTRY_VERIFY2(faults().isEmpty(), qPrintable(when + QStringLiteral(":\n") + faults()));
        clickOpensShot(j, shoot, when);
    }

    static void resize(Journey &j, int width)
    {
        j.window()->resize(sizeFor(width));
        // The screens follow once the window's content has the new width.
        QTRY_COMPARE(j.window()->contentItem()->width(), qreal(width));
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void segmentBarAtEveryWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("language");
        for (const QString &language : {QStringLiteral("en"), QStringLiteral("pt")})
            for (int width : kWidths)
                QTest::addRow("%d %s", width, qPrintable(language)) << width << language;
    }

    // First laid out at the width, then after resizing up to the next width
    // and back, and down to the one before and back.
    void segmentBarAtEveryWidth()
    {
        QFETCH(int, width);
        QFETCH(QString, language);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(sizeFor(width)));
        seedShoot(j.context());
        checkBar(j, language, QStringLiteral("first layout at %1").arg(width));
        if (QTest::currentTestFailed())
            return;

        const qsizetype at = kWidths.indexOf(width);
        for (int other : {kWidths.value(at + 1), kWidths.value(at - 1)}) {
            if (other == 0)
                continue;
            resize(j, other);
            checkBar(j, language, QStringLiteral("resized from %1 to %2").arg(width).arg(other));
            if (QTest::currentTestFailed())
                return;
            resize(j, width);
            checkBar(j, language, QStringLiteral("resized from %1 back to %2").arg(other).arg(width));
            if (QTest::currentTestFailed())
                return;
        }
    }

    void shootPageReadsWhole_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("language");
        for (const QString &language : {QStringLiteral("en"), QStringLiteral("pt")})
            for (int width : kWidths)
                QTest::addRow("%d %s", width, qPrintable(language)) << width << language;
    }

    // First laid out at the width, then across the phone width and back.
    void shootPageReadsWhole()
    {
        QFETCH(int, width);
        QFETCH(QString, language);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(sizeFor(width)));
        Shoot *shoot = seedShoot(j.context());
        checkPage(j, shoot, language, QStringLiteral("first layout at %1").arg(width));
        if (QTest::currentTestFailed())
            return;
        const int other = width < 700 ? 1280 : 390;
        for (int to : {other, width}) {
            resize(j, to);
            checkPage(j, shoot, language, QStringLiteral("resized from %1 to %2").arg(width).arg(to));
            if (QTest::currentTestFailed())
                return;
        }
    }

    void shotEditorStaysOpenAcrossWidths_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("language");
        QTest::newRow("narrowing en") << 1280 << 390 << "en";
        QTest::newRow("narrowing pt") << 800 << 600 << "pt";
        QTest::newRow("widening en") << 390 << 1280 << "en";
    }

    // The sheet is open on a shot with text typed into it; the window crosses
    // 700 px and back: the sheet stays, with the text, and takes more.
    void shotEditorStaysOpenAcrossWidths()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, language);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(sizeFor(from)));
        Shoot *shoot = seedShoot(j.context());
        Shot *shot = shoot->orderedShots().first();
        QQuickItem *detail = openShoot(j, language);
        QVERIFY(detail);
        QVERIFY(j.click(j.waitFor(QStringLiteral("shotDelegate"), detail)));
        QQuickItem *field = j.waitFor(QStringLiteral("shotTitleField"));
        QVERIFY(field);
        QVERIFY(j.click(field));
        QTRY_VERIFY(field->hasActiveFocus());
        j.key(Qt::Key_End);
        j.type(QStringLiteral(" at noon"));
        QTRY_COMPARE(shot->title(), QStringLiteral("Wide of the room at noon"));

        for (int width : {to, from}) {
            resize(j, width);
            // Whatever the new layout let go of is gone by now.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QPointer<QQuickItem> editor = j.find(QStringLiteral("shotEditorView"));
            QVERIFY2(editor, qPrintable(QStringLiteral("the sheet closed at %1 px").arg(width)));
            field = j.find(QStringLiteral("shotTitleField"), editor);
            QVERIFY(field);
            QCOMPARE(field->property("text").toString(), QStringLiteral("Wide of the room at noon"));
            // The sheet lies inside the window it now has.
            const QRectF shown(0, 0, j.window()->width(), j.window()->height());
            QTRY_VERIFY(editor && shown.adjusted(-0.5, -0.5, 0.5, 0.5).contains(sceneRect(editor)));
        }

        // Typing goes on into the same shot, and "Done" closes the sheet.
        QVERIFY(j.click(field));
        QTRY_VERIFY(field->hasActiveFocus());
        j.key(Qt::Key_End);
        j.type(QStringLiteral("!"));
        QTRY_COMPARE(shot->title(), QStringLiteral("Wide of the room at noon!"));
        QVERIFY(j.click(j.find(QStringLiteral("doneButton"), j.find(QStringLiteral("shotEditorView")))));
        QTRY_VERIFY(!j.find(QStringLiteral("shotEditorView")));
    }

    void shareSheetStaysOpenAcrossWidths_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("language");
        QTest::newRow("narrowing en") << 1280 << 390 << "en";
        QTest::newRow("widening pt") << 390 << 1280 << "pt";
    }

    // The sheet is opened from the shoot's menu and a choice made in it; the
    // window crosses 700 px and back: the sheet stays, with the choice, inside
    // the window, and its Done closes it.
    void shareSheetStaysOpenAcrossWidths()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, language);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(sizeFor(from)));
        seedShoot(j.context());
        QVERIFY(openShoot(j, language));
        QVERIFY(j.click(QStringLiteral("shootMenuButton")));
        QVERIFY(j.click(QStringLiteral("shareClientItem")));
        QQuickItem *gear = j.waitFor(QStringLiteral("includeGearSwitch"));
        QVERIFY(gear);
        const bool chosen = !gear->property("checked").toBool();
        QVERIFY(j.settle());
        QVERIFY(j.click(gear));
        QTRY_COMPARE(gear->property("checked").toBool(), chosen);

        for (int width : {to, from}) {
            resize(j, width);
            QVERIFY(j.settle());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QPointer<QQuickItem> view = j.find(QStringLiteral("clientShareView"));
            QVERIFY2(view, qPrintable(QStringLiteral("the sheet closed at %1 px").arg(width)));
            gear = j.find(QStringLiteral("includeGearSwitch"), view);
            QVERIFY(gear);
            QCOMPARE(gear->property("checked").toBool(), chosen);
            const QRectF shown(0, 0, j.window()->width(), j.window()->height());
            QTRY_VERIFY(view && shown.adjusted(-0.5, -0.5, 0.5, 0.5).contains(sceneRect(view)));
        }

        QVERIFY(j.click(j.find(QStringLiteral("shareDoneButton"), j.find(QStringLiteral("clientShareView")))));
        QTRY_VERIFY(!j.find(QStringLiteral("clientShareView")));
    }

    // Back on Shots from the other tabs of a long shoot, every row shows its
    // own shot under its own segment, wherever the list was scrolled.
    void shotsTabShowsItsOwnRowsAgain_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::newRow("phone en") << QSize(390, 844) << "en";
        QTest::newRow("desktop pt") << QSize(1280, 800) << "pt";
    }
    void shotsTabShowsItsOwnRowsAgain()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        auto *shoot = new Shoot(QStringLiteral("Festival day"), QStringLiteral("Lumen"), ShootType::event,
                                QDateTime(QDate::currentDate().addDays(3), QTime(9, 0)), QStringLiteral("Porto"), false,
                                false, {}, {}, {});
        for (int i = 0; i < 120; ++i)
            shoot->addShot(new Shot(i, QStringLiteral("Stage %1").arg(i / 7), QStringLiteral("Shot %1").arg(i),
                                    ShotSize::medium, ShotAngle::eye, std::nullopt, QStringLiteral("35mm"),
                                    ShotPriority::niceToHave, 10, false));
        j.context()->insert(shoot);
        QQuickItem *detail = openShoot(j, language);
        QVERIFY(detail);
        QQuickItem *list = j.find(QStringLiteral("detailList"), detail);
        QVERIFY(list);
        for (int notches : {6, 12}) {
            j.wheel(list, notches);
            QVERIFY(j.settle());
            QCOMPARE(rowsNotTheModels(list), QString());
            for (const char *tab : {"client", "gear", "shots", "deliver", "shots"}) {
                QVERIFY(j.click(j.find(QStringLiteral("tab_") + QLatin1String(tab), detail)));
                QVERIFY(j.settle());
                if (qstrcmp(tab, "shots") == 0)
                    QVERIFY2(
                        rowsNotTheModels(list).isEmpty(),
                        qPrintable(QStringLiteral("after %1 notches: %2").arg(notches).arg(rowsNotTheModels(list))));
            }
        }
    }
};

QTEST_MAIN(TestShootWidths)
#include "tst_shootwidths.moc"
