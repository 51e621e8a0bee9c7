// Pages read whole in every window width a person uses, opened as a person
// opens them (the tab, then the list row) in the real window, first laid out
// there and after the window is resized across the layouts and back: a gear
// item's specs and facts, one row under the other, and a lesson's cards, each
// text inside its own card.
#include "InSight.h"
#include "Journey.h"
#include "Preferences.h"
#include "QmlTestEnv.h"

#include <QStandardPaths>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <functional>

Q_IMPORT_QML_PLUGIN(LomvuPlugin)

namespace {

const QList<int> kWidths{390, 700, 750, 800, 850, 900, 940, 1280, 1920};

QSize sizeFor(int width)
{
    if (width < 700)
        return {width, 844};
    return {width, width >= 1920 ? 1080 : 800};
}

QString nameOf(const QQuickItem *item)
{
    const QString text = item->property("text").toString();
    return item->objectName() + (text.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(text.left(30)));
}

// Items meant to stand one under the other, in the order given: each starts
// where the one before it ends or lower.
QStringList stackFaults(const QList<QQuickItem *> &items)
{
    QStringList faults;
    for (qsizetype i = 1; i < items.size(); ++i) {
        const QRectF above = sceneRect(items[i - 1]);
        const QRectF below = sceneRect(items[i]);
        if (below.top() < above.bottom() - 0.5)
            faults << QStringLiteral("%1 (y %2..%3) overlaps %4 (y %5..%6)")
                          .arg(nameOf(items[i]))
                          .arg(below.top())
                          .arg(below.bottom())
                          .arg(nameOf(items[i - 1]))
                          .arg(above.top())
                          .arg(above.bottom());
    }
    return faults;
}

// Every showing item under `box` lies within its height.
QStringList containFaults(QQuickItem *box)
{
    QStringList faults;
    const QRectF outer = sceneRect(box);
    const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (!child->isVisible() || child->height() <= 0)
                continue;
            QRectF inner = sceneRect(child);
            if (child->inherits("QQuickText"))
                inner.setHeight(std::max(inner.height(), child->property("contentHeight").toReal()));
            if (inner.top() < outer.top() - 0.5 || inner.bottom() > outer.bottom() + 0.5)
                faults << QStringLiteral("%1 (y %2..%3) leaves %4 (y %5..%6)")
                              .arg(nameOf(child))
                              .arg(inner.top())
                              .arg(inner.bottom())
                              .arg(nameOf(box))
                              .arg(outer.top())
                              .arg(outer.bottom());
            walk(child);
        }
    };
    walk(box);
    return faults;
}

} // namespace

class TestReadablePages : public QObject {
    Q_OBJECT

    static void resize(Journey &j, int width)
    {
        j.window()->resize(sizeFor(width));
        QTRY_COMPARE(j.window()->contentItem()->width(), qreal(width));
    }

    static QList<int> acrossTheLayouts(int width)
    {
        // To the other side of the phone width and back, and one step within.
        const qsizetype at = kWidths.indexOf(width);
        return {width < 700 ? 1280 : 390, kWidths.value(at + 1, kWidths.value(at - 1))};
    }

    static void widthsAndLanguages()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("language");
        for (const QString &language : {QStringLiteral("en"), QStringLiteral("pt")})
            for (int width : kWidths)
                QTest::addRow("%d %s", width, qPrintable(language)) << width << language;
    }

    // The gear item of the Kit list's `section` (the starter kit's body or
    // lens), its page opened from its row; the page is left on screen.
    static QQuickItem *openGear(Journey &j, const QString &section)
    {
        if (!j.openTab(QStringLiteral("Kit")))
            return nullptr;
        // On one page at a time, back to the list first.
        if (QQuickItem *open = j.find(QStringLiteral("gearDetailView")))
            if (QQuickItem *back = j.find(QStringLiteral("backButton"), open))
                if (!j.click(back) || !j.settle())
                    return nullptr;
        QQuickItem *list = j.waitFor(QStringLiteral("kitList"));
        if (!list)
            return nullptr;
        QQuickItem *row = nullptr;
        if (!QTest::qWaitFor(
                [&] { return (row = QmlTestEnv::findPrefixed(list, QStringLiteral("gearRow_") + section)); }))
            return nullptr;
        if (!j.reveal(row) || !j.click(row))
            return nullptr;
        QObject *item = row->property("contentItem").value<QObject *>()->property("item").value<QObject *>();
        QQuickItem *page = nullptr;
        const bool opened = QTest::qWaitFor([&] {
            const QList<QQuickItem *> pages = j.findAll(QStringLiteral("gearDetailView"));
            const auto shown = std::find_if(pages.begin(), pages.end(), [&](QQuickItem *p) {
                return p->property("item").value<QObject *>() == item;
            });
            page = shown == pages.end() ? nullptr : *shown;
            return page != nullptr;
        });
        return opened && j.settle() ? page : nullptr;
    }

    // What is wrong with a gear page's specs and facts rows as drawn.
    static QString gearFaults(Journey &j, QQuickItem *page)
    {
        QStringList faults;
        for (const char *kind : {"specRow", "factRow"}) {
            const QList<QQuickItem *> rows = j.findAll(QLatin1String(kind), page);
            faults << stackFaults(rows);
            for (QQuickItem *row : rows)
                faults << containFaults(row);
        }
        // The page's own texts (the toolbar's title may shorten a long name).
        if (QQuickItem *content = j.find(QStringLiteral("detailList"), page))
            faults << QmlTestEnv::textFaults(content, sceneRect(page));
        return faults.join(QStringLiteral("\n"));
    }

    static QQuickItem *openLesson(Journey &j, const QString &language)
    {
        if (!j.openTab(language == QLatin1String("pt") ? QStringLiteral("Aprender") : QStringLiteral("Learn")))
            return nullptr;
        QQuickItem *row = j.waitFor(QStringLiteral("lessonRow_video-movement"));
        if (!row || !j.reveal(row) || !j.click(row))
            return nullptr;
        QQuickItem *lesson = j.waitFor(QStringLiteral("lessonView"));
        return lesson && j.settle() ? lesson : nullptr;
    }

    // What is wrong with the lesson's cards as laid out (all of them, scrolled
    // to or not): the cards one under the other, each holding its own parts.
    static QString lessonFaults(Journey &j, QQuickItem *lesson)
    {
        QList<QQuickItem *> cards;
        for (int i = 0; QQuickItem *card = j.find(QStringLiteral("card%1").arg(i), lesson); ++i)
            cards << card;
        if (cards.size() < 4)
            return QStringLiteral("%1 cards").arg(cards.size());
        QStringList faults = stackFaults(cards);
        for (QQuickItem *card : cards)
            faults << containFaults(card);
        if (QQuickItem *reading = j.find(QStringLiteral("readingButton"), lesson))
            faults << stackFaults({cards.last(), reading});
        faults << QmlTestEnv::textFaults(lesson, sceneRect(lesson));
        return faults.join(QStringLiteral("\n"));
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void gearPageRowsStack_data() { widthsAndLanguages(); }

    // A brand-new profile's body and lens, each opened from its Kit row.
    void gearPageRowsStack()
    {
        QFETCH(int, width);
        QFETCH(QString, language);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(sizeFor(width)));
        for (const QString &section : {QStringLiteral("camera"), QStringLiteral("lens")}) {
            QQuickItem *page = openGear(j, section);
            QVERIFY2(page, qPrintable(section));
            QTRY_VERIFY2(gearFaults(j, page).isEmpty(),
                         qPrintable(QStringLiteral("%1 at %2:\n%3").arg(section).arg(width).arg(gearFaults(j, page))));
        }
        for (int other : acrossTheLayouts(width)) {
            for (int to : {other, width}) {
                resize(j, to);
                QQuickItem *page = openGear(j, QStringLiteral("lens"));
                QVERIFY2(page, qPrintable(QStringLiteral("after resizing to %1").arg(to)));
                QTRY_VERIFY2(gearFaults(j, page).isEmpty(),
                             qPrintable(QStringLiteral("resized to %1:\n%2").arg(to).arg(gearFaults(j, page))));
            }
        }
    }

    void lessonCardsStack_data() { widthsAndLanguages(); }

    // "Camera movement", with technique previews and camera advice on its
    // cards, as first laid out.
    void lessonCardsStack()
    {
        QFETCH(int, width);
        QFETCH(QString, language);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(sizeFor(width)));
        QQuickItem *lesson = openLesson(j, language);
        QVERIFY(lesson);
        QTRY_VERIFY2(lessonFaults(j, lesson).isEmpty(), qPrintable(lessonFaults(j, lesson)));
    }

    void onSetHomeReadsWhole_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("language");
        for (const QString &language : {QStringLiteral("en"), QStringLiteral("pt")})
            for (int width : {390, 1280})
                QTest::addRow("%d %s", width, qPrintable(language)) << width << language;
    }

    // On Set's home, opened from Home's tool: its tools' titles read whole
    // (a long one wraps), also after the window crosses the layouts and back.
    void onSetHomeReadsWhole()
    {
        QFETCH(int, width);
        QFETCH(QString, language);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(sizeFor(width)));
        QQuickItem *tool = j.waitFor(QStringLiteral("toolOnSet"), j.waitFor(QStringLiteral("homeView")));
        QVERIFY(tool && j.reveal(tool) && j.click(tool));
        QVERIFY(j.waitFor(QStringLiteral("onSetHomeView")));
        const auto faults = [&j] {
            QQuickItem *page = j.find(QStringLiteral("onSetHomeView"));
            QQuickItem *tools = page ? j.find(QStringLiteral("onSetTools"), page) : nullptr;
            if (!tools)
                return QStringLiteral("no tools on screen");
            return QmlTestEnv::textFaults(tools, sceneRect(page)).join(u'\n');
        };
        QTRY_VERIFY2(faults().isEmpty(), qPrintable(faults()));
        for (int to : {width < 700 ? 1280 : 390, width}) {
            resize(j, to);
            QVERIFY(j.settle());
            QTRY_VERIFY2(faults().isEmpty(), qPrintable(QStringLiteral("at %1: %2").arg(to).arg(faults())));
        }
    }
};

QTEST_MAIN(TestReadablePages)
#include "tst_readablepages.moc"
