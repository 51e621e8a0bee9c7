// Changing the language in Settings with a screen reader listening: after
// any popup, dialog, picker or menu of the app was opened, the screens are
// rebuilt in the other language without a word of the old ones to the
// reader once they start to go, and the new ones are heard.
#include "Journey.h"
#include "PopupWalk.h"
#include "Preferences.h"
#include "QmlTestEnv.h"
#include "ScreenReader.h"

#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QSettings>
#include <QTest>
#include <QtCore/private/qobject_p.h>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(LomvuPlugin)

using namespace PopupWalk;

namespace {

// The screens' tree before a change: each of its objects as it stood, and
// its root view.
struct OldTree {
    QPointer<QQuickItem> root;
    QHash<const QObject *, QPointer<QObject>> objects;
    QPointer<QQuickItem> newRoot;
    // What the reader was told of the old tree once it had started to go.
    QStringList heard;
    // The objects the reader was told have the keyboard.
    QList<QPointer<QObject>> focused;
    bool watching = false;

    void take(QObject *object)
    {
        if (!object || objects.contains(object))
            return;
        objects.insert(object, object);
        for (QObject *child : object->children())
            take(child);
        if (auto *item = qobject_cast<QQuickItem *>(object))
            for (QQuickItem *child : item->childItems())
                take(child);
    }

    // Given back by the view that made it, or destroyed: the old root view
    // is going, and every object under it with it.
    bool going() const
    {
        return !root || QObjectPrivate::get(root.data())->deleteLaterCalled ||
               QObjectPrivate::get(root.data())->wasDeleted || !root->parentItem();
    }

    // An object of the old tree, still there: an object destroyed since may
    // have left its address to one of the new tree.
    bool holds(const QObject *object) const
    {
        const auto it = objects.constFind(object);
        return it != objects.cend() && !it.value().isNull();
    }
};

OldTree &oldTree()
{
    static OldTree tree;
    return tree;
}

QString describeObject(const QObject *object)
{
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(object->metaObject()->className()), object->objectName());
}

// The reader of ScreenReader.h, which first notes what it is told of the
// tree that goes and what it is told has the keyboard. An object of the old
// tree is judged before it is read: reading it is what crashes.
void watchAndRead(QAccessibleEvent *event)
{
    OldTree &tree = oldTree();
    QObject *object = event->object();
    if (tree.watching && object && tree.holds(object) && tree.going()) {
        tree.heard << QStringLiteral("%1 of %2").arg(event->type()).arg(describeObject(object));
        return;
    }
    if (tree.watching && object && event->type() == QAccessible::Focus)
        tree.focused << object;
    ScreenReaderEvents::readEvent(event);
}

// The root view of the window's screens.
QQuickItem *rootView(QQuickWindow *window)
{
    for (QQuickItem *item : QmlTestEnv::findAll(window, QStringLiteral("rootView")))
        if (item->parentItem())
            return item;
    return nullptr;
}

bool isUnder(const QObject *object, const QQuickItem *root)
{
    for (auto *item = qobject_cast<const QQuickItem *>(object); item; item = item->parentItem())
        if (item == root)
            return true;
    return false;
}

QString storedLanguage(const Journey &j)
{
    return QSettings(j.folder() + QStringLiteral("/prefs.ini"), QSettings::IniFormat)
        .value(QStringLiteral("appLanguage"))
        .toString();
}

} // namespace

class TestLanguageChange : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As when a screen reader is running: controls publish their roles.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QVERIFY(QAccessible::isActive());
        QVERIFY(!everyWay().isEmpty());
    }

    void languageChangesQuietly_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QSize>("size");
        for (const QSize size : {QSize(390, 844), QSize(1280, 800)})
            for (const char *first : {"en", "pt"})
                QTest::addRow("from %s, %dpx", first, size.width()) << QString::fromLatin1(first) << size;
    }

    // Each popup, dialog, picker and menu of the app is opened (with the
    // popups it is opened from), shut, and then the language is picked in
    // Settings: the other one each time, so that every popup is followed by
    // a change each way across the rows of one width. The old screens say
    // nothing once they start to go; the new ones are heard, their open tab
    // given the keyboard; the language is stored.
    void languageChangesQuietly()
    {
        QFETCH(QString, first);
        QFETCH(QSize, size);
        const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(watchAndRead);
        const auto restore = qScopeGuard([previous] {
            QAccessible::installUpdateHandler(previous);
            oldTree() = {};
        });
        Journey j;
        Preferences::instance().setAppLanguage(first);
        QVERIFY(j.start(size));
        QCOMPARE(storedLanguage(j), first);
        fillForTheWalk(j.context());

        QString language = first;
        for (const Way &way : leaves(everyWay())) {
            QVERIFY2(follow(j, way, way.steps.size()), qPrintable(describe(way)));
            const QList<QQuickItem *> popups = shownPopups(j.window());
            QVERIFY2(!popups.isEmpty() && popupName(popups.constLast(), way.steps.constLast()) == way.popup,
                     qPrintable(describe(way)));

            // Settings, from the Kit tab, its language picker open.
            const Way settings{4,
                               {Step{QStringLiteral("settingsButton"), 0, Qt::LeftButton, {}},
                                Step{QStringLiteral("languagePickerCombo"), 0, Qt::LeftButton, {}}},
                               {},
                               {}};
            QVERIFY2(follow(j, settings, settings.steps.size()), qPrintable(describe(way)));
            const QString next = language == QLatin1String("en") ? QStringLiteral("pt") : QStringLiteral("en");
            const QList<QQuickItem *> shown = shownPopups(j.window());
            QQuickItem *row = shown.isEmpty() ? nullptr
                                              : j.findText(next == QLatin1String("pt") ? QStringLiteral("Português")
                                                                                       : QStringLiteral("English"),
                                                           shown.constLast());
            QVERIFY2(row, qPrintable(describe(way)));

            OldTree &tree = oldTree();
            tree = {};
            tree.root = rootView(j.window());
            QVERIFY(tree.root);
            tree.take(tree.root);
            tree.watching = true;
            const auto told = [&] {
                return describe(way) + QStringLiteral(": ") + tree.heard.mid(0, 8).join(QStringLiteral(", "));
            };
            QVERIFY(j.click(row));
            QTRY_VERIFY2_WITH_TIMEOUT(!tree.root, qPrintable(told()), 15000);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            tree.newRoot = rootView(j.window());
            QVERIFY(tree.newRoot);
            // Heard: the new tree's open tab has the keyboard, and the
            // reader was told so.
            QTRY_VERIFY_WITH_TIMEOUT(isUnder(j.focused(), tree.newRoot), 15000);
            QTRY_VERIFY2_WITH_TIMEOUT(std::any_of(tree.focused.cbegin(), tree.focused.cend(),
                                                  [&](const QPointer<QObject> &o) { return o && o == j.focused(); }),
                                      qPrintable(describe(way)), 15000);
            QVERIFY(j.settle());
            tree.watching = false;
            QVERIFY2(tree.heard.isEmpty(), qPrintable(told()));
            QCOMPARE(storedLanguage(j), next);
            language = next;
        }
        j.stop();
    }
};

QTEST_MAIN(TestLanguageChange)
#include "tst_languagechange.moc"
