// Pages read and worked from the keyboard alone, in the whole window: a
// lesson's cards, its quiz and drill, a technique page's compared and related
// techniques, the On Set home and the calculator, a review batch; and the
// keyboard lands on something visible after a language change.
#include "InSight.h"
#include "Journey.h"
#include "Preferences.h"
#include "QmlTestEnv.h"
#include "ReviewRecord.h"
#include "Shoot.h"
#include "store/ModelContext.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QQmlContext>
#include <QQmlProperty>
#include <QStandardPaths>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <functional>

Q_IMPORT_QML_PLUGIN(LomvuPlugin)

namespace {

Shoot *seedShoot(ModelContext *context, const QString &title, int daysAhead)
{
    return context->insert(new Shoot(title, QStringLiteral("Lumen"), ShootType::interview,
                                     QDateTime(QDate::currentDate().addDays(daysAhead), QTime(9, 0)),
                                     QStringLiteral("Porto"), true, false, {}, {}, {}));
}

// What a screen reader is told of the item (its Accessible name or description).
QString accessible(QQuickItem *item, const char *what = "name")
{
    return QQmlProperty(item, QLatin1String("Accessible.") + QLatin1String(what), qmlContext(item)).read().toString();
}
QString accessibleName(QQuickItem *item) { return accessible(item); }

// The row's background draws the keyboard's mark: a border of its own.
bool marked(QQuickItem *row)
{
    auto *background = row ? row->property("background").value<QQuickItem *>() : nullptr;
    auto *border = background ? background->property("border").value<QObject *>() : nullptr;
    if (!border && background && !background->childItems().isEmpty())
        border = background->childItems().first()->property("border").value<QObject *>();
    return border && border->property("width").toReal() >= 2;
}

} // namespace

class TestKeyboardPages : public QObject {
    Q_OBJECT

    static QQuickItem *focused(const Journey &j) { return j.focused(); }

    static bool tabTo(Journey &j, const std::function<bool(QQuickItem *)> &wanted, int presses = 80,
                      bool backwards = false)
    {
        return j.tabTo(wanted, presses, backwards);
    }
    static bool tabToName(Journey &j, const QString &prefix, int presses = 80) { return j.tabToName(prefix, presses); }

    static bool openTabByKeys(Journey &j, const QString &title) { return j.openTabByKeys(title); }

    // The lesson `id` from the Learn tab: Tab to the lessons, the arrows to it, Enter.
    static QQuickItem *openLessonByKeys(Journey &j, bool pt, const QString &id = QString())
    {
        if (!openTabByKeys(j, pt ? QStringLiteral("Aprender") : QStringLiteral("Learn")) ||
            !tabToName(j, QStringLiteral("lessonRow_")))
            return nullptr;
        for (int i = 0; i < 20 && !id.isEmpty() && focused(j)->objectName() != QLatin1String("lessonRow_") + id; ++i)
            j.key(Qt::Key_Down);
        const QString lessonId = focused(j)->objectName().mid(QStringLiteral("lessonRow_").size());
        j.key(Qt::Key_Return);
        QQuickItem *lesson = j.waitFor(QStringLiteral("lessonView"));
        if (!lesson || !j.settle() || lesson->property("lessonId").toString() != lessonId)
            return nullptr;
        return lesson;
    }

    // The lesson's section (0 learn, 1 quiz, 2 drill) through its switch.
    static bool openSection(Journey &j, QQuickItem *lesson, int section)
    {
        const QString segment = QStringLiteral("segment%1").arg(section);
        if (!tabTo(j, [&](QQuickItem *item) { return item->objectName() == segment && lesson->isAncestorOf(item); }))
            return false;
        j.key(Qt::Key_Space);
        return lesson->property("section").toInt() == section && j.settle();
    }

    // The page of that name on top, showing the technique.
    static QQuickItem *techniquePage(const Journey &j, const QString &id)
    {
        for (QQuickItem *page : j.findAll(QStringLiteral("techniqueDetailView")))
            if (page->property("techniqueId").toString() == id && QmlTestEnv::showing(page))
                return page;
        return nullptr;
    }

    // Whether the item shows inside the window, at least its top part.
    static bool inSight(const Journey &j, QQuickItem *item)
    {
        const QRectF window(0, 0, j.window()->width(), j.window()->height());
        const QRectF at = sceneRect(item);
        return QmlTestEnv::showing(item) && window.contains(at.topLeft()) && at.top() < window.bottom() - 8;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void lessonCardsAreStops_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::newRow("desktop en") << QSize(1280, 800) << QStringLiteral("en");
        QTest::newRow("phone pt") << QSize(390, 844) << QStringLiteral("pt");
    }

    // Between the section switch and the reading button Tab stops on every
    // card in turn, named by its heading, ringed and scrolled into sight; the
    // arrows and Page Down scroll on through a card.
    void lessonCardsAreStops()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        QQuickItem *lesson = openLessonByKeys(j, language == QLatin1String("pt"));
        QVERIFY(lesson);
        QVERIFY(tabTo(j, [&](QQuickItem *item) {
            return item->objectName() == QLatin1String("segment0") && lesson->isAncestorOf(item);
        }));
        QQuickItem *scroll = j.find(QStringLiteral("lessonScroll"), lesson);
        QVERIFY(scroll);

        int cards = 0;
        for (; j.find(QStringLiteral("card%1").arg(cards), lesson); ++cards) {
            const QString name = QStringLiteral("card%1").arg(cards);
            // The card, after at most the section switch or the previous
            // card's technique tile.
            QVERIFY2(tabTo(
                         j, [&](QQuickItem *item) { return item->objectName() == name; }, 3),
                     qPrintable(name));
            QQuickItem *card = focused(j);
            QVERIFY(j.settle());
            const QString heading = j.find(QStringLiteral("cardHeading"), card)->property("text").toString();
            QCOMPARE(accessibleName(card), heading);
            QVERIFY(QmlTestEnv::showing(j.find(QStringLiteral("cardFocusRing"), card)));
            QVERIFY2(sceneRect(scroll).contains(sceneRect(card).topLeft()), qPrintable(name));
            if (cards > 0)
                continue;
            // Down and Page Down scroll the page on from the card; Page Up back.
            const qreal top = scroll->property("contentY").toReal();
            QVERIFY(scroll->property("contentHeight").toReal() > 2 * scroll->height() + top);
            j.key(Qt::Key_Down);
            QTRY_VERIFY(scroll->property("contentY").toReal() > top);
            const qreal down = scroll->property("contentY").toReal();
            j.key(Qt::Key_PageDown);
            QTRY_VERIFY(scroll->property("contentY").toReal() > down + scroll->height() / 2);
            j.key(Qt::Key_PageUp);
            QTRY_COMPARE(scroll->property("contentY").toReal(), down);
        }
        QVERIFY(cards > 1);

        // And on to the reading button.
        QVERIFY(tabToName(j, QStringLiteral("readingButton"), 3));
    }

    void escapeFromALessonBackToItsRow_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("downs");
        QTest::newRow("first lesson en") << QStringLiteral("en") << 0;
        QTest::newRow("third lesson pt") << QStringLiteral("pt") << 2;
    }

    // On a phone Escape takes a lesson off the stack: the keyboard is back on
    // the lesson's row, in sight.
    void escapeFromALessonBackToItsRow()
    {
        QFETCH(QString, language);
        QFETCH(int, downs);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start({390, 844}));
        QVERIFY(
            openTabByKeys(j, language == QLatin1String("pt") ? QStringLiteral("Aprender") : QStringLiteral("Learn")));
        QVERIFY(tabToName(j, QStringLiteral("lessonRow_")));
        for (int i = 0; i < downs; ++i)
            j.key(Qt::Key_Down);
        const QString row = focused(j)->objectName();
        QVERIFY(row.startsWith(QLatin1String("lessonRow_")));
        j.key(Qt::Key_Return);
        // The page is destroyed once it is off the stack.
        QPointer<QQuickItem> lesson = j.waitFor(QStringLiteral("lessonView"));
        QVERIFY(lesson);
        QVERIFY(j.settle());
        j.key(Qt::Key_Escape);
        QTRY_VERIFY(!lesson || !QmlTestEnv::showing(lesson));
        QTRY_COMPARE(focused(j) ? focused(j)->objectName() : QString(), row);
        QTRY_VERIFY(inSight(j, focused(j)));
    }

    void quizFocusFollowsTheAnswers_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::newRow("desktop en") << QSize(1280, 800) << QStringLiteral("en");
        QTest::newRow("phone pt") << QSize(390, 844) << QStringLiteral("pt");
    }

    // An answer rebuilds the options: the keyboard goes on to the button
    // after it (which tells why), to the next question's first option, to
    // "Try again" after the last, and back to the first question.
    void quizFocusFollowsTheAnswers()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        QQuickItem *lesson = openLessonByKeys(j, language == QLatin1String("pt"));
        QVERIFY(lesson);
        QVERIFY(openSection(j, lesson, 1));
        QQuickItem *quiz = j.waitFor(QStringLiteral("quizView"), lesson);
        QVERIFY(quiz);
        QObject *logic = quiz->property("logic").value<QObject *>();
        const int count = logic->property("count").toInt();
        QVERIFY(count > 1);

        auto keyboardOn = [&](const QString &name) {
            QQuickItem *item = focused(j);
            return item && item->objectName() == name && quiz->isAncestorOf(item) &&
                   item->property("visualFocus").toBool() && inSight(j, item);
        };
        QVERIFY(tabToName(j, QStringLiteral("option0")));
        for (int question = 0; question < count; ++question) {
            QCOMPARE(logic->property("index").toInt(), question);
            QTRY_VERIFY2(keyboardOn(QStringLiteral("option0")), qPrintable(QString::number(question)));
            // The first with Space, the others with Enter.
            j.key(question == 0 ? Qt::Key_Space : Qt::Key_Return);
            QTRY_VERIFY2(keyboardOn(QStringLiteral("nextButton")), qPrintable(QString::number(question)));
            QVERIFY(logic->property("picked").toInt() == 0);
            QCOMPARE(accessible(focused(j), "description"), logic->property("why").toString());
            j.key(Qt::Key_Return);
        }
        QTRY_VERIFY(keyboardOn(QStringLiteral("tryAgainButton")));
        QVERIFY(logic->property("finished").toBool());
        j.key(Qt::Key_Space);
        QTRY_VERIFY(keyboardOn(QStringLiteral("option0")));
        QCOMPARE(logic->property("index").toInt(), 0);
        QVERIFY(!logic->property("finished").toBool());
    }

    void drillAndTechniqueLinks_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::newRow("desktop en") << QSize(1280, 800) << QStringLiteral("en");
        QTest::newRow("phone pt") << QSize(390, 844) << QStringLiteral("pt");
    }

    // The drill's reference technique opens with Enter; on its page a
    // compared technique opens with Enter and a related one with Space.
    void drillAndTechniqueLinks()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        QQuickItem *lesson = openLessonByKeys(j, language == QLatin1String("pt"), QStringLiteral("video-movement"));
        QVERIFY(lesson);
        QVERIFY(openSection(j, lesson, 2));
        QVERIFY(j.waitFor(QStringLiteral("drillView"), lesson));

        QVERIFY(tabToName(j, QStringLiteral("referenceCard_")));
        QQuickItem *card = focused(j);
        QCOMPARE(card->objectName(), QStringLiteral("referenceCard_lockedOff"));
        QVERIFY(!accessibleName(card).isEmpty());
        QVERIFY(j.settle());
        QVERIFY(inSight(j, card));
        j.key(Qt::Key_Tab);
        QCOMPARE(focused(j)->objectName(), QStringLiteral("referenceCard_pushIn"));
        j.key(Qt::Key_Tab, Qt::ShiftModifier);
        j.key(Qt::Key_Return);
        QTRY_VERIFY(techniquePage(j, QStringLiteral("lockedOff")));
        QVERIFY(j.settle());

        // Compared: the row names the technique, shows the keyboard's mark and comes into sight.
        QVERIFY(tabToName(j, QStringLiteral("compare_")));
        QQuickItem *row = focused(j);
        QCOMPARE(row->objectName(), QStringLiteral("compare_handheld"));
        QVERIFY(!accessibleName(row).isEmpty());
        QVERIFY(marked(row));
        QVERIFY(j.settle());
        QVERIFY(inSight(j, row));
        j.key(Qt::Key_Return);
        QTRY_VERIFY(techniquePage(j, QStringLiteral("handheld")));
        QVERIFY(j.settle());

        // Related: a card of the strip.
        QVERIFY(tabToName(j, QStringLiteral("related_")));
        const QString related = focused(j)->objectName().mid(QStringLiteral("related_").size());
        QVERIFY(j.settle());
        QVERIFY2(inSight(j, focused(j)),
                 qPrintable(QStringLiteral("%1,%2").arg(sceneRect(focused(j)).x()).arg(sceneRect(focused(j)).y())));
        j.key(Qt::Key_Space);
        QTRY_VERIFY(techniquePage(j, related));
    }

    void onSetHomeAndCalculator_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::newRow("desktop en") << QSize(1280, 800) << QStringLiteral("en");
        QTest::newRow("phone pt") << QSize(390, 844) << QStringLiteral("pt");
    }

    // The On Set home's shoots are one stop moved through with the arrows;
    // Enter starts On Set mode for the shoot chosen; the field guide and the
    // calculator open with Enter, and the calculator's "why" row with Space.
    void onSetHomeAndCalculator()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        seedShoot(j.context(), QStringLiteral("Harbour at dawn"), 2);
        Shoot *second = seedShoot(j.context(), QStringLiteral("Studio day"), 5);
        seedShoot(j.context(), QStringLiteral("Rooftop"), 9);

        QVERIFY(tabToName(j, QStringLiteral("toolOnSet")));
        j.key(Qt::Key_Space);
        QQuickItem *home = j.waitFor(QStringLiteral("onSetHomeView"));
        QVERIFY(home);
        QVERIFY(j.settle());

        QVERIFY(tabToName(j, QStringLiteral("nextShootButton")));
        QVERIFY(marked(focused(j)));
        QVERIFY(!accessibleName(focused(j)).isEmpty());
        j.key(Qt::Key_Down);
        QTRY_COMPARE(focused(j)->objectName(), QStringLiteral("otherShootButton"));
        QQuickItem *row = focused(j);
        QCOMPARE(row->property("shoot").value<QObject *>(), second);
        QVERIFY(marked(row));
        j.key(Qt::Key_Down);
        j.key(Qt::Key_Up);
        QTRY_COMPARE(focused(j)->property("shoot").value<QObject *>(), second);
        // The shoots are one stop: Tab leaves them for the tools.
        j.key(Qt::Key_Tab);
        QCOMPARE(focused(j)->objectName(), QStringLiteral("fieldGuideLink"));
        j.key(Qt::Key_Tab, Qt::ShiftModifier);
        QTRY_COMPARE(focused(j)->property("shoot").value<QObject *>(), second);
        j.key(Qt::Key_Return);
        QQuickItem *onSet = j.waitFor(QStringLiteral("onSetMain"));
        QVERIFY(onSet);
        // The cover (a popup) that holds it shows the shoot chosen.
        QObject *cover = onSet;
        while (cover && cover->objectName() != QLatin1String("onSetView"))
            cover = cover->parent();
        QVERIFY(cover);
        QCOMPARE(cover->property("shoot").value<QObject *>(), second);
        j.key(Qt::Key_Escape);
        QTRY_VERIFY(!j.find(QStringLiteral("onSetMain")));
        QVERIFY(j.settle());

        QVERIFY(tabToName(j, QStringLiteral("fieldGuideLink")));
        QVERIFY(marked(focused(j)));
        QVERIFY(!accessibleName(focused(j)).isEmpty());
        j.key(Qt::Key_Return);
        QVERIFY(j.waitFor(QStringLiteral("fieldGuideView")));
        QVERIFY(j.settle());
        j.key(Qt::Key_Escape);
        QTRY_VERIFY(!j.find(QStringLiteral("fieldGuideView")));
        QVERIFY(j.settle());

        QVERIFY(tabToName(j, QStringLiteral("calculatorLink")));
        QVERIFY(marked(focused(j)));
        j.key(Qt::Key_Return);
        QQuickItem *calculator = j.waitFor(QStringLiteral("calculatorView"));
        QVERIFY(calculator);
        QVERIFY(j.settle());
        QVERIFY(tabToName(j, QStringLiteral("whyButton")));
        QQuickItem *why = focused(j);
        QVERIFY(marked(why));
        QCOMPARE(accessibleName(why), language == QLatin1String("pt") ? QStringLiteral("Porquê estes números?")
                                                                      : QStringLiteral("Why these numbers?"));
        QVERIFY(j.settle());
        QVERIFY(inSight(j, why));
        QVERIFY(!QmlTestEnv::showing(j.find(QStringLiteral("whyLines"), calculator)));
        j.key(Qt::Key_Space);
        QTRY_VERIFY(QmlTestEnv::showing(j.find(QStringLiteral("whyLines"), calculator)));
    }

    // The photos of a batch: one stop, the arrows going from photo to photo
    // with the keyboard's mark, Enter opening the photo's report.
    void batchPhotosOpenFromTheKeyboard()
    {
        Journey j;
        QVERIFY(j.start({390, 844}));
        for (const char *name : {"dock.jpg", "quay.jpg", "pier.jpg"}) {
            QImage photo(320, 240, QImage::Format_RGB32);
            photo.fill(QColor(90, 120, 150));
            QVERIFY(photo.save(j.folder() + u'/' + QLatin1String(name)));
        }
        QVERIFY(j.openTab(QStringLiteral("Review")));
        QVERIFY(j.click(QStringLiteral("filesButton")));
        QVERIFY(QmlTestEnv::showInReviewPanel(j.window(), j.folder(), {"dock.jpg", "quay.jpg", "pier.jpg"}));
        QVERIFY(j.click(QStringLiteral("reviewFileOpen")));
        QQuickItem *batch = j.waitFor(QStringLiteral("reviewBatchView"), nullptr, 120000);
        QVERIFY(batch);
        QVERIFY(j.settle());

        QVERIFY(tabToName(j, QStringLiteral("batchPhoto0")));
        j.key(Qt::Key_Down);
        QQuickItem *row = focused(j);
        QCOMPARE(row->objectName(), QStringLiteral("batchPhoto1"));
        QVERIFY(marked(row));
        QVERIFY(!accessibleName(row).isEmpty());
        QVERIFY(j.settle());
        QVERIFY(inSight(j, row));
        auto *record = row->property("modelData").value<QObject *>();
        QVERIFY(record);
        j.key(Qt::Key_Return);
        QQuickItem *report = j.waitFor(QStringLiteral("reviewReportView"));
        QVERIFY(report);
        QTRY_COMPARE(report->property("record").value<QObject *>(), record);
    }

    void languageChangeLeavesTheKeyboardOnTheTab_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("from");
        QTest::newRow("desktop, to pt") << QSize(1280, 800) << QStringLiteral("en");
        QTest::newRow("phone, to en") << QSize(390, 844) << QStringLiteral("pt");
    }

    // The rebuild for the other language takes the settings sheet and
    // everything else away: the keyboard lands on the open tab's button.
    void languageChangeLeavesTheKeyboardOnTheTab()
    {
        QFETCH(QSize, size);
        QFETCH(QString, from);
        Journey j;
        Preferences::instance().setAppLanguage(from);
        QVERIFY(j.start(size));
        const bool pt = from == QLatin1String("pt");
        QVERIFY(openTabByKeys(j, QStringLiteral("Kit")));
        QVERIFY(tabToName(j, QStringLiteral("settingsButton")));
        j.key(Qt::Key_Space);
        QVERIFY(j.waitFor(QStringLiteral("languagePickerCombo")));
        QVERIFY(j.settle());
        QVERIFY(tabToName(j, QStringLiteral("languagePickerCombo"), 10));
        QPointer<QQuickItem> combo = focused(j);
        j.key(Qt::Key_Space);
        QVERIFY(j.settle());
        j.key(pt ? Qt::Key_Up : Qt::Key_Down);
        j.key(Qt::Key_Return);
        QTRY_COMPARE(Preferences::instance().appLanguage(), pt ? QStringLiteral("en") : QStringLiteral("pt"));
        QTRY_VERIFY(!combo);
        QVERIFY(j.settle());

        QQuickItem *item = focused(j);
        QVERIFY(item);
        const QString name = item->objectName();
        QVERIFY2(name.startsWith(QLatin1String("sidebarTab")) || name.startsWith(QLatin1String("tabButton")),
                 qPrintable(name));
        QVERIFY(QmlTestEnv::showing(item));
        QVERIFY(item->property("visualFocus").toBool());
        QVERIFY(item->property("checked").toBool() || item->property("highlighted").toBool());
        // The keys work on from there.
        j.key(Qt::Key_Tab);
        QVERIFY(focused(j) && QmlTestEnv::showing(focused(j)));
    }
};

QTEST_MAIN(TestKeyboardPages)
#include "tst_keyboardpages.moc"
