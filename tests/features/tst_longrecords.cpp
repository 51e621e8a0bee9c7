// Shoots stored with far longer texts and lists than a plan file may bring in
// (kept by an older version, or brought by a sync) still open in the whole
// window: Home, the Shoots tab, the shoot's page, the shot editor and On Set
// show a bounded part of each long text, and the lists make only the rows on
// screen. A plan with every list and text as long as a plan file may bring
// in opens in On Set likewise.
#include "ChecklistItem.h"
#include "Deliverable.h"
#include "Journey.h"
#include "OversizedShoot.h"
#include "Preferences.h"
#include "QmlTestEnv.h"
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

constexpr int deliverableCount = OversizedShoot::deliverables;
constexpr int gearCount = OversizedShoot::checklistLines;
const QString longTitle = OversizedShoot::longTitle();
const QString longText = OversizedShoot::longText();

// A plan with every list and text at the most a plan file may bring in:
// 2,000 shots, 500 checklist lines (all of the rolling phase), 200
// deliverables, one-line texts of 200 characters, lines of 2,000, notes of
// 20,000. The first shot is done, so On Set opens rolling.
constexpr int limitShots = 2000;
constexpr int limitItems = 500;

QString filled(const QString &start, qsizetype length, char16_t fill)
{
    return start + QString(length - start.size(), QChar(fill));
}

void seedPlanAtLimits(ModelContext *ctx)
{
    const QString line = QString(200, u'l');
    const QString paragraph = QString(2000, u'g');
    auto *shoot = new Shoot(filled(QStringLiteral("Limits "), 200, u'L'), line, ShootType::event,
                            QDateTime::currentDateTime().addDays(2), line, true, false, paragraph, paragraph,
                            QString(20000, u'n'));
    const QString notes = QString(20000, u'n');
    for (int i = 0; i < limitShots; ++i) {
        auto *shot =
            new Shot(i, line, filled(QStringLiteral("Shot %1 ").arg(i), 200, u't'), ShotSize::wide, ShotAngle::eye,
                     std::nullopt, line, i % 3 == 0 ? ShotPriority::mustHave : ShotPriority::niceToHave, 5, false);
        shot->setNotes(notes);
        shot->setDone(i == 0);
        shoot->addShot(shot);
    }
    for (int i = 0; i < limitItems; ++i)
        shoot->addChecklistItem(
            new ChecklistItem(ChecklistPhase::rolling, filled(QStringLiteral("Line %1 ").arg(i), 2000, u'c'), i));
    QList<Deliverable> list;
    for (int i = 0; i < 200; ++i) {
        Deliverable d;
        d.title = line;
        d.length = QStringLiteral("1 min");
        d.aspect = QStringLiteral("16:9");
        list.append(d);
    }
    shoot->setDeliverables(list);
    ctx->insert(shoot);
    ctx->save();
}

QString textOf(QQuickItem *item) { return item ? item->property("text").toString() : QString(); }

// How many rows the list has made (on screen, ahead of the scroll or pooled).
qsizetype builtRows(QQuickItem *list)
{
    auto *content = list ? list->property("contentItem").value<QQuickItem *>() : nullptr;
    return content ? content->childItems().size() : 0;
}

// Whether `item` lies wholly inside `list`'s visible area, or, taller than
// the area, starts inside it.
bool inView(QQuickItem *list, QQuickItem *item)
{
    if (!list || !item)
        return false;
    const QRectF r = item->mapRectToItem(list, QRectF(0, 0, item->width(), item->height()));
    if (r.height() > list->height())
        return r.top() >= -0.5 && r.top() < list->height();
    return r.top() >= -0.5 && r.bottom() <= list->height() + 0.5;
}

// The middle of the part of `item` that `list` shows, in the item's coordinates.
QPointF shownMiddle(QQuickItem *list, QQuickItem *item)
{
    const QRectF r = item->mapRectToItem(list, QRectF(0, 0, item->width(), item->height()))
                         .intersected(QRectF(0, 0, list->width(), list->height()));
    return item->mapFromItem(list, r.center());
}

// What has the keyboard, for a failure's message.
QByteArray describe(QQuickItem *item)
{
    QString out;
    for (QQuickItem *i = item; i; i = i->parentItem())
        out += QString::fromLatin1(i->metaObject()->className()) + u'/' + i->objectName() + QStringLiteral(" < ");
    return out.left(300).toUtf8();
}

// The shot of the row holding `control` (a shot row's done toggle or chip).
QObject *shotOf(QQuickItem *control)
{
    for (QQuickItem *i = control; i; i = i->parentItem())
        if (i->property("doneToggle").isValid())
            return i->property("shot").value<QObject *>();
    return nullptr;
}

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
        OversizedShoot::seed(j.context());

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
        // The page opens at its top: the wheel brings the shot below the long header.
        QQuickItem *shot = nullptr;
        for (int i = 0; i < 40 && !(shot = j.find(QStringLiteral("shotDelegate"), detail)); ++i) {
            j.wheel(j.find(QStringLiteral("detailList"), detail), 1);
            j.settle();
        }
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

    // On Set on a plan at every limit: it opens rolling with every shot and
    // line in its list, makes only the rows near the screen, shows each text
    // within its bound, and the keyboard walks the rows with the focused one
    // kept in view, across a change of width both ways.
    void onSetOpensAPlanAtEveryLimit_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("other");
        QTest::addColumn<QString>("language");
        QTest::newRow("desktop, English") << QSize(1280, 800) << QSize(390, 844) << "en";
        QTest::newRow("phone, Portuguese") << QSize(390, 844) << QSize(1280, 800) << "pt";
    }
    void onSetOpensAPlanAtEveryLimit()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, other);
        QFETCH(QString, language);
        const bool pt = language == QLatin1String("pt");
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        seedPlanAtLimits(j.context());
        const QList<Shot *> shots = j.context()->fetch<Shoot>().first()->orderedShots();

        QVERIFY(j.openTab(pt ? QStringLiteral("Filmagens") : QStringLiteral("Shoots")));
        QVERIFY(j.click(j.waitFor(QStringLiteral("shootRow"))));
        QVERIFY(j.click(QStringLiteral("onSetButton")));
        QQuickItem *cover = j.waitFor(QStringLiteral("onSetMain"));
        QVERIFY(cover);
        QVERIFY(j.settle());
        QQuickItem *list = j.find(QStringLiteral("onSetScroll"), cover);
        QVERIFY(list);
        QTRY_COMPARE(list->property("count").toInt(), limitShots + 1 + limitItems);
        QVERIFY2(builtRows(list) < 100, qPrintable(QString::number(builtRows(list))));
        const QList<QQuickItem *> titles = j.findAll(QStringLiteral("shotTitle"), cover);
        QVERIFY(!titles.isEmpty());
        for (QQuickItem *title : titles)
            QVERIFY(textOf(title).startsWith(QStringLiteral("Shot ")));
        for (QQuickItem *notes : j.findAll(QStringLiteral("shotNotes"), cover))
            QVERIFY(textOf(notes).size() <= TextBounds::notesLength + 1);

        // Tab enters the list at its first shot; the arrows walk on, Tab
        // leaves the list (its one stop) and Shift+Tab comes back to the shot.
        auto focused = [&] { return j.window()->activeFocusItem(); };
        for (int i = 0; i < 40 && !(focused() && focused()->objectName() == QLatin1String("shotDoneToggle")); ++i)
            j.key(Qt::Key_Tab);
        QVERIFY(focused() && focused()->objectName() == QLatin1String("shotDoneToggle"));
        QCOMPARE(shotOf(focused()), shots.first());
        for (int i = 0; i < 40; ++i)
            j.key(Qt::Key_Down);
        QVERIFY2(shotOf(focused()) == shots.at(40), describe(focused()).constData());
        QVERIFY(inView(list, focused()));
        for (int i = 0; i < 4 && shotOf(focused()); ++i)
            j.key(Qt::Key_Tab);
        QVERIFY2(!shotOf(focused()), describe(focused()).constData());
        for (int i = 0; i < 6 && !(shotOf(focused()) && focused()->objectName() == QLatin1String("shotDoneToggle"));
             ++i)
            j.key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(shotOf(focused()), shots.at(40));
        QVERIFY(inView(list, focused()));
        // Space ticks the shot of the focused row.
        j.key(Qt::Key_Space);
        QTRY_VERIFY(shots.at(40)->done());
        QVERIFY(builtRows(list) < 100);

        // Narrower or wider, the focused row stays where the user sees it.
        for (const QSize &s : {other, size}) {
            j.window()->resize(s);
            QTRY_COMPARE(list->width(), qreal(s.width()));
            QVERIFY(j.settle());
            QCOMPARE(shotOf(focused()), shots.at(40));
            QTRY_VERIFY(inView(list, focused()));
            QVERIFY2(builtRows(list) < 100, qPrintable(QString::number(builtRows(list))));
        }

        // The checklist lines below the shots: a tick, then Up to the line before.
        QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtEnd"));
        QVERIFY(j.settle());
        QList<QQuickItem *> lines = j.findAll(QStringLiteral("checklistRow"), cover);
        QVERIFY(!lines.isEmpty());
        for (QQuickItem *l : lines)
            QVERIFY(textOf(j.find(QStringLiteral("checklistText"), l)).size() <= TextBounds::paragraphLength + 1);
        QQuickItem *last = lines.last();
        for (QQuickItem *l : lines)
            if (l->mapToItem(list, QPointF()).y() > last->mapToItem(list, QPointF()).y())
                last = l;
        QObject *lastItem = last->property("item").value<QObject *>();
        QVERIFY(j.click(last, shownMiddle(list, last)));
        QTRY_VERIFY(lastItem->property("done").toBool());
        QCOMPARE(focused(), last);
        j.key(Qt::Key_Up);
        QVERIFY(focused() && focused()->objectName() == QLatin1String("checklistRow"));
        QVERIFY(focused() != last);
        QVERIFY(j.settle());
        QVERIFY(inView(list, focused()));
        QVERIFY2(builtRows(list) < 100, qPrintable(QString::number(builtRows(list))));

        // Another phase: its own checklist, no shots.
        list->setProperty("contentY", list->property("originY").toReal() - list->property("topMargin").toReal());
        QVERIFY(j.click(j.waitFor(QStringLiteral("phase_wrap"), cover)));
        QTRY_COMPARE(list->property("count").toInt(), 1);
        QVERIFY(j.click(j.find(QStringLiteral("onSetClose"), cover)));
        QTRY_VERIFY(!j.find(QStringLiteral("onSetMain")));
    }

    // A stored shot of megabyte texts in its editor, opened from its row: each
    // field shows a bounded part and says so; other edits leave the stored
    // texts whole, and only an edit of a field replaces its text. On Set's
    // title lines show a bounded part of the shoot's and the shot's title.
    void storedMegabyteTextsInTheEditorAndOnSet_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::newRow("desktop, English") << QSize(1280, 800) << "en";
        QTest::newRow("phone, Portuguese") << QSize(390, 844) << "pt";
    }
    void storedMegabyteTextsInTheEditorAndOnSet()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        const bool pt = language == QLatin1String("pt");
        const qsizetype line = TextBounds::lineLength + 1;
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        OversizedShoot::seed(j.context());
        Shoot *shoot = j.context()->fetch<Shoot>().first();
        Shot *shot = shoot->orderedShots().first();

        QVERIFY(j.openTab(pt ? QStringLiteral("Filmagens") : QStringLiteral("Shoots")));
        QVERIFY(j.click(j.waitFor(QStringLiteral("shootRow"))));
        QQuickItem *detail = j.waitFor(QStringLiteral("shootDetailView"));
        QVERIFY(detail);
        QQuickItem *detailList = j.find(QStringLiteral("detailList"), detail);
        // The shot's row, below the shoot's long header, is as tall as its notes.
        // The wheel brings its top into view, and a click on what shows opens it.
        auto openEditor = [&]() -> QQuickItem * {
            QQuickItem *row = nullptr;
            if (!QTest::qWaitFor([&] {
                    return (row = QmlTestEnv::findAll(detail, QStringLiteral("shotDelegate")).value(0)) != nullptr;
                }))
                return nullptr;
            for (int i = 0; i < 40 && row && row->mapToItem(detailList, QPointF()).y() > detailList->height() - 60;
                 ++i) {
                j.wheel(detailList, 1);
                j.settle();
                row = QmlTestEnv::findAll(detail, QStringLiteral("shotDelegate")).value(0);
            }
            if (!row || !j.click(row, shownMiddle(detailList, row)))
                return nullptr;
            return j.waitFor(QStringLiteral("shotEditorView"));
        };
        QQuickItem *editor = openEditor();
        QVERIFY(editor);
        QVERIFY(j.settle());
        const QString shortened = pt ? QStringLiteral("Mostrado encurtado") : QStringLiteral("Shown shortened");
        for (const char *field : {"shotTitleField", "segmentField", "lensField"}) {
            QVERIFY2(textOf(j.find(QLatin1String(field), editor)).size() <= TextBounds::lineLength, field);
            QVERIFY2(!textOf(j.find(QLatin1String(field), editor)).isEmpty(), field);
        }
        QCOMPARE(textOf(j.find(QStringLiteral("shotNotesField"), editor)).size(), TextBounds::notesLength);
        for (const char *note :
             {"titleShortenedNote", "segmentShortenedNote", "lensShortenedNote", "notesShortenedNote"})
            QVERIFY2(textOf(j.find(QLatin1String(note), editor)).startsWith(shortened), note);

        // Another field's edit, then Done: the long texts stay as stored.
        QQuickItem *up = j.find(QStringLiteral("minutesUp"), editor);
        QVERIFY(up);
        auto onScreen = [&](QQuickItem *item) {
            const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            return r.top() >= 0 && r.bottom() <= j.window()->height();
        };
        for (int i = 0; i < 40 && !onScreen(up); ++i) {
            j.wheel(editor, 1);
            j.settle();
        }
        QVERIFY(j.click(up));
        QTRY_COMPARE(shot->minutes(), 10);
        QVERIFY(j.click(j.find(QStringLiteral("doneButton"), editor)));
        QTRY_VERIFY(!j.find(QStringLiteral("shotEditorView")));
        QCOMPARE(shot->title(), longTitle);
        QCOMPARE(shot->notes(), longText);
        QCOMPARE(shot->lens(), longText);
        QCOMPARE(shot->segment(), longText);

        // Typed into (its last character typed over: a text past the plan's
        // limit is never lengthened), the title becomes what its field shows;
        // its note goes.
        editor = openEditor();
        QVERIFY(editor);
        QQuickItem *title = j.find(QStringLiteral("shotTitleField"), editor);
        QVERIFY(j.click(title));
        j.key(Qt::Key_End, Qt::ControlModifier);
        j.key(Qt::Key_Left, Qt::ShiftModifier);
        j.type(QStringLiteral("!"));
        QTRY_COMPARE(shot->title(), longTitle.left(TextBounds::lineLength - 1) + QStringLiteral("!"));
        QTRY_VERIFY(!j.find(QStringLiteral("titleShortenedNote"), editor));
        QCOMPARE(shot->notes(), longText);
        QVERIFY(j.click(j.find(QStringLiteral("doneButton"), editor)));
        QTRY_VERIFY(!j.find(QStringLiteral("shotEditorView")));

        // On Set: the shoot's title and the next shot's, each within a line.
        shot->setTitle(longTitle);
        QVERIFY(j.click(j.waitFor(QStringLiteral("onSetButton"), detail)));
        QQuickItem *cover = j.waitFor(QStringLiteral("onSetMain"));
        QVERIFY(cover);
        QVERIFY(j.click(j.waitFor(QStringLiteral("phase_rolling"), cover)));
        QTRY_VERIFY(textOf(j.find(QStringLiteral("nextTitle"), cover)).startsWith(QStringLiteral("Gala TTT")));
        QVERIFY(textOf(j.find(QStringLiteral("nextTitle"), cover)).size() <= line);
        QVERIFY(textOf(j.find(QStringLiteral("onSetTitle"), cover)).startsWith(QStringLiteral("Gala TTT")));
        QVERIFY(textOf(j.find(QStringLiteral("onSetTitle"), cover)).size() <= line);
        QVERIFY(textOf(j.find(QStringLiteral("shotTitle"), cover)).size() <= line);
        QVERIFY(j.click(j.find(QStringLiteral("onSetClose"), cover)));
        QTRY_VERIFY(!j.find(QStringLiteral("onSetMain")));
        QCOMPARE(shoot->title(), longTitle);
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestLongRecords test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_longrecords.moc"
