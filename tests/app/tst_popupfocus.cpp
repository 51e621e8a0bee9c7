// What a screen reader is told as a popup, dialog, sheet or menu opens: the
// keyboard lands inside it, on its first control, told once and named as the
// eye reads it there; Return then answers a question by its first answer.
// (The date popup's day and the saving popup are heard in the accessibility
// and file-dialog tests.)
#include "FilePickers.h"
#include "Journey.h"
#include "OverlayPopups.h"
#include "PlanHome.h"
#include "PopupWalk.h"
#include "Preferences.h"
#include "QmlTestEnv.h"
#include "ScreenReader.h"
#include "Shoot.h"
#include "store/ModelContext.h"

#include <QAccessible>
#include <QDir>
#include <QFile>

#include <QPointer>
#include <QScopeGuard>
#include <QStyleHints>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(LomvuPlugin)

using namespace PopupWalk;

namespace {

// A reader listening, told nothing yet.
struct Listening {
    ScreenReader reader;
    FocusHeard heard;
    Listening() { ScreenReader::arrive(); }
};

QList<QPointer<QObject>> &toldFocus() { return FocusHeard::told(); }

// The popup's item that `item` shows in, if any.
QQuickItem *popupOf(QQuickItem *item)
{
    while (item && !item->inherits("QQuickPopupItem"))
        item = item->parentItem();
    return item;
}

// The elements told since `from` that lie in `popup` (or are it).
QList<QObject *> toldIn(QQuickItem *popup, qsizetype from)
{
    QList<QObject *> out;
    for (qsizetype i = from; i < toldFocus().size(); ++i) {
        auto *item = qobject_cast<QQuickItem *>(toldFocus().at(i).data());
        if (item && popup && (item == popup || popup->isAncestorOf(item)))
            out << item;
    }
    return out;
}

// An item as a message names it: its object name, else its type, and what a
// reader calls it.
QString nameOf(QQuickItem *item)
{
    if (!item)
        return QStringLiteral("nothing");
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
    return QStringLiteral("%1 \"%2\"")
        .arg(item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className()) : item->objectName(),
             iface ? iface->text(QAccessible::Name) : QString());
}

QString shootsTitle(bool pt) { return pt ? QStringLiteral("Filmagens") : QStringLiteral("Shoots"); }

// A plan of a shoot called "Wedding", in Lisbon, in the home's Documents.
QString weddingPlan(const PlanHome &home)
{
    QFile file(QDir(home.documents()).filePath(QStringLiteral("wedding.lomvu.json")));
    const QByteArray plan =
        R"({"format":"lomvu.shoot","version":1,"shoot":{"title":"Wedding","locationName":"Lisboa"}})";
    if (!file.open(QIODevice::WriteOnly) || file.write(plan) != plan.size() || !file.flush())
        return {};
    return file.fileName();
}

// Opens the plan import's question over a stored shoot of the same name, as
// a person does: the Shoots tab's import, the plan picked in the file
// dialog, Open. Returns the question's message.
QQuickItem *askAboutTheWedding(Journey &j, bool pt)
{
    j.context()->insert(new Shoot(QStringLiteral("Wedding"), QString(), ShootType::wedding,
                                  QDateTime::currentDateTime().addDays(2), QStringLiteral("Porto"), true, false, {}, {},
                                  {}));
    j.context()->save();
    if (!j.openTab(shootsTitle(pt)) || !j.click(QStringLiteral("importPlanButton")))
        return nullptr;
    QQuickItem *list = j.waitFor(QStringLiteral("fileDialogListView"));
    QQuickItem *row = nullptr;
    if (!list || !QTest::qWaitFor([&] { return (row = j.findText(QStringLiteral("wedding.lomvu.json"), list)); }) ||
        !j.settle() || !j.click(row) || !j.settle() || !j.click(QStringLiteral("fileDialogAccept")))
        return nullptr;
    return j.waitFor(QStringLiteral("duplicateMessage"));
}

// The location of each stored shoot called "Wedding".
QStringList weddings(Journey &j)
{
    QStringList out;
    for (Shoot *s : j.context()->fetch<Shoot>())
        if (s->title().startsWith(QLatin1String("Wedding")))
            out << s->title() + u'@' + s->locationName();
    out.sort();
    return out;
}

} // namespace

class TestPopupFocus : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As when a screen reader is running: controls publish their roles.
        ScreenReader::arrive();
        FilePickers::forgetPlanFolder();
    }

    void importQuestionIsHeardAndAnswered_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QStringList>("after");
        const QStringList replaced{QStringLiteral("Wedding@Lisboa")};
        const QStringList kept{QStringLiteral("Wedding@Porto")};
        QTest::newRow("phone en, Return") << QSize(390, 844) << "en" << Qt::Key_Return << replaced;
        QTest::newRow("desktop pt, Return") << QSize(1280, 800) << "pt" << Qt::Key_Return << replaced;
        QTest::newRow("phone pt, Enter") << QSize(390, 844) << "pt" << Qt::Key_Enter << replaced;
        QTest::newRow("desktop en, Escape") << QSize(1280, 800) << "en" << Qt::Key_Escape << kept;
    }

    // The plan import's "You already have a shoot called ..." question opens
    // with its first answer, Replace it, holding the keyboard, told to a
    // reader once by its name as it reads on the button, after the
    // question's; Return (or Enter) answers with it, Escape leaves the shoot
    // as it was.
    void importQuestionIsHeardAndAnswered()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        QFETCH(Qt::Key, key);
        QFETCH(QStringList, after);
        const bool pt = language == QLatin1String("pt");
        FilePickers::forgetPlanFolder();
        PlanHome home({}, {});
        QVERIFY(!weddingPlan(home).isEmpty());
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        Listening listening;
        const qsizetype before = toldFocus().size();
        QQuickItem *message = askAboutTheWedding(j, pt);
        QVERIFY(message);
        QQuickItem *popup = popupOf(message);
        QVERIFY(j.settle());

        QQuickItem *first = j.find(QStringLiteral("replaceButton"), popup);
        QVERIFY(first);
        QCOMPARE(j.focused(), first);
        QTRY_COMPARE(toldIn(popup, before), QList<QObject *>{first});
        // Opened by clicks: nothing marks the button for the eye.
        QVERIFY(!first->property("visualFocus").toBool());
        const QString shown = first->property("text").toString();
        QCOMPARE(shown, pt ? QStringLiteral("Substituir") : QStringLiteral("Replace it"));
        QCOMPARE(QAccessible::queryAccessibleInterface(first)->text(QAccessible::Name), shown);
        const QString said = FocusHeard::said(first);
        QVERIFY2(said.startsWith(pt ? QStringLiteral("Importar plano") : QStringLiteral("Import plan")),
                 qPrintable(said));
        QCOMPARE(said.count(shown), 1);

        j.key(key);
        QTRY_VERIFY(!j.find(QStringLiteral("duplicateMessage")));
        QTRY_COMPARE(weddings(j), after);
        QVERIFY(j.settle());
        // The keyboard is back outside, on a control the user sees.
        QVERIFY(j.focused() && !popupOf(j.focused()));
    }

    void sheetOpenedAgainTakesTheKeyboard_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("opening");
        QTest::addColumn<QString>("inside");
        QTest::addColumn<QString>("closer");
        const QStringList plan{QStringLiteral("planShootButton")};
        const QStringList share{QStringLiteral("shootMenuButton"), QStringLiteral("shareClientItem")};
        const QStringList shot{QStringLiteral("shotTitle")};
        QTest::newRow("new shoot, desktop en") << QSize(1280, 800) << "en" << plan << "titleField"
                                               << "cancelButton";
        QTest::newRow("new shoot, phone pt") << QSize(390, 844) << "pt" << plan << "titleField"
                                             << "cancelButton";
        QTest::newRow("share, desktop en") << QSize(1280, 800) << "en" << share << "includeGearSwitch"
                                           << "shareDoneButton";
        QTest::newRow("share, phone pt") << QSize(390, 844) << "pt" << share << "includeGearSwitch"
                                         << "shareDoneButton";
        QTest::newRow("shot editor, phone en") << QSize(390, 844) << "en" << shot << "shotTitleField"
                                               << "doneButton";
    }

    // A sheet whose content is made afresh each time it opens takes the
    // keyboard each time, as the first: the keyboard lands on a control
    // inside it, which a reader is told of, and a reader is never told of
    // the page it covers on the way.
    void sheetOpenedAgainTakesTheKeyboard()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        QFETCH(QStringList, opening);
        QFETCH(QString, inside);
        QFETCH(QString, closer);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        if (opening.constFirst() == QLatin1String("planShootButton"))
            QVERIFY(j.openTab(shootsTitle(language == QLatin1String("pt"))));
        else
            QVERIFY(j.planShoot(QStringLiteral("Harbour"), shootsTitle(language == QLatin1String("pt"))));
        QVERIFY(j.settle());
        Listening listening;
        for (int time = 1; time <= 3; ++time) {
            const qsizetype before = toldFocus().size();
            // What a reader had been told as the last popup on the way showed.
            qsizetype shownAt = -1;
            QObject watching;
            connect(OverlayPopups::of(j.window()), &OverlayPopups::shown, &watching,
                    [&shownAt] { shownAt = toldFocus().size(); });
            for (const QString &step : opening) {
                // A shot opens from its title.
                QQuickItem *at = step == QLatin1String("shotTitle")
                                     ? j.find(step, j.find(QStringLiteral("shotDelegate")))
                                     : j.waitFor(step);
                QVERIFY2(at && j.click(at, step == QLatin1String("shotTitle") ? QPointF(4, at->height() / 2)
                                                                              : QPointF(-1, -1)),
                         qPrintable(step));
            }
            QQuickItem *content = j.waitFor(inside);
            QVERIFY(content);
            QQuickItem *popup = popupOf(content);
            QVERIFY(popup);
            QVERIFY(j.settle());
            QQuickItem *focused = j.focused();
            QVERIFY2(
                focused && focused != popup && popup->isAncestorOf(focused),
                qPrintable(QStringLiteral("opened %1 times, the keyboard is on %2").arg(time).arg(nameOf(focused))));
            QTRY_VERIFY2(
                !toldIn(popup, before).isEmpty() && toldFocus().constLast() == focused,
                qPrintable(
                    QStringLiteral("opened %1 times, a reader was not told of %2").arg(time).arg(nameOf(focused))));
            // Once the sheet shows, nothing else is told: not the page it covers.
            QVERIFY(shownAt >= before);
            for (qsizetype i = shownAt; i < toldFocus().size(); ++i) {
                auto *told = qobject_cast<QQuickItem *>(toldFocus().at(i).data());
                QVERIFY2(
                    told && (told == popup || popup->isAncestorOf(told)),
                    qPrintable(QStringLiteral("opened %1 times, a reader was told of %2").arg(time).arg(nameOf(told))));
            }
            QVERIFY(j.click(j.find(closer, popup)));
            QTRY_VERIFY(!j.find(inside));
            QVERIFY(j.settle());
        }
    }

    void toolTipLeavesTheKeyboard_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::newRow("phone pt") << QSize(390, 844) << "pt";
        QTest::newRow("desktop en") << QSize(1280, 800) << "en";
    }

    // The pointer resting on a button shows its tool tip: the keyboard stays
    // on the control that has it, and a reader is told of nothing.
    void toolTipLeavesTheKeyboard()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        // A desktop with a mouse: controls follow the pointer from the start.
        QGuiApplication::styleHints()->setUseHoverEffects(true);
        const auto still = qScopeGuard([] { QGuiApplication::styleHints()->setUseHoverEffects(false); });
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        QVERIFY(j.openTab(QStringLiteral("Kit")));
        QQuickItem *add = j.waitFor(QStringLiteral("addGearButton"));
        QQuickItem *settings = j.waitFor(QStringLiteral("settingsButton"));
        QVERIFY(add && settings);
        QVERIFY(j.tabTo([&](QQuickItem *item) { return item == settings; }, 60));
        QVERIFY(j.settle());
        Listening listening;
        QTest::mouseMove(j.window(), add->mapToScene(QPointF(add->width() / 2, add->height() / 2)).toPoint());
        QTRY_VERIFY(add->property("hovered").toBool());
        QTRY_VERIFY(!shownPopups(j.window()).isEmpty());
        const QObject *tip = shownPopups(j.window()).constLast()->parent();
        QVERIFY(tip && tip->inherits("QQuickToolTip"));
        QTRY_VERIFY(tip->property("opened").toBool());
        QVERIFY(j.settle());
        QCOMPARE(j.focused(), settings);
        QCOMPARE(toldFocus(), QList<QPointer<QObject>>{});
    }

    void everyPopupTakesTheKeyboard_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("half");
        QTest::newRow("phone en, first half") << QSize(390, 844) << "en" << 0;
        QTest::newRow("desktop pt, first half") << QSize(1280, 800) << "pt" << 0;
        QTest::newRow("phone pt, second half") << QSize(390, 844) << "pt" << 1;
        QTest::newRow("desktop en, second half") << QSize(1280, 800) << "en" << 1;
    }

    // Every popup, dialog, sheet and menu the walk finds, opened as a person
    // opens it with a reader listening: the keyboard lands inside it, on
    // what the reader is told of last (a menu heard by a name), and goes back
    // out as it closes. A
    // picker's list is the one exception: its box keeps the keyboard and
    // drives it.
    void everyPopupTakesTheKeyboard()
    {
        QFETCH(QSize, size);
        QFETCH(QString, language);
        QFETCH(int, half);
        QList<Way> ways;
        for (qsizetype i = half; i < everyWay().size(); i += 2)
            ways << everyWay().at(i);
        QVERIFY(!ways.isEmpty());
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        fillForTheWalk(j.context());
        Listening listening;
        QStringList faults;
        for (const Way &way : ways) {
            QVERIFY2(follow(j, way, way.steps.size()), qPrintable(describe(way)));
            QVERIFY(j.settle());
            const QList<QQuickItem *> popups = shownPopups(j.window());
            QVERIFY2(!popups.isEmpty() && popupName(popups.constLast(), way.steps.constLast()) == way.popup,
                     qPrintable(describe(way)));
            // A sheet opened as a window cover goes as it closes.
            QPointer<QQuickItem> popup = popups.constLast();
            QQuickItem *focused = j.focused();
            const QObject *owner = popup->parent() ? popup->parent()->parent() : nullptr;
            const bool picker = way.kind == QLatin1String("QQuickComboBox");
            const bool inside = focused && (focused == popup || popup->isAncestorOf(focused));
            if (picker ? focused != owner : !inside) {
                faults << QStringLiteral("%1: the keyboard is on %2").arg(describe(way), nameOf(focused));
                continue;
            }
            if (!picker && (toldFocus().isEmpty() || toldFocus().constLast() != focused))
                faults << QStringLiteral("%1: a reader was not told of %2").arg(describe(way), nameOf(focused));
            // A menu is heard by what it acts on, the name of what it opened from.
            if (popup->parent() && popup->parent()->inherits("QQuickMenu")) {
                QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(popup);
                const QString heard = menu ? menu->text(QAccessible::Name) : QString();
                if (heard.isEmpty() || heard != popup->parent()->property("title").toString())
                    faults << QStringLiteral("%1: the menu is heard as \"%2\"").arg(describe(way), heard);
            }
            // Closed, it gives the keyboard back out.
            j.key(Qt::Key_Escape);
            QVERIFY(j.settle());
            if ((!popup || !popup->isVisible()) &&
                (!j.focused() || !QmlTestEnv::showing(j.focused()) || (popup && popup->isAncestorOf(j.focused()))))
                faults << QStringLiteral("%1: closed, the keyboard is on %2").arg(describe(way), nameOf(j.focused()));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_MAIN(TestPopupFocus)
#include "tst_popupfocus.moc"
