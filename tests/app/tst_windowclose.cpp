// Closing the window with a screen reader listening: whatever popup,
// dialog, picker or menu is open, or was opened and shut, the window goes
// without a word of it to the reader, and the store's last changes are
// saved before any of it goes.
#include "Journey.h"
#include "PopupWalk.h"
#include "Preferences.h"
#include "ScreenReader.h"
#include "Shoot.h"
#include "TempProfile.h"
#include "store/ModelContext.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <functional>

Q_IMPORT_QML_PLUGIN(LomvuPlugin)

using namespace PopupWalk;
using ScreenReaderEvents::eventsRead;

class TestWindowClose : public QObject {
    Q_OBJECT

    static const QList<Way> &ways() { return everyWay(); }

private slots:
    void initTestCase()
    {
        // As when a screen reader is running: controls publish their roles.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QVERIFY(QAccessible::isActive());
        QStringList kinds;
        bool typedPicker = false;
        for (const Way &way : ways()) {
            kinds << way.kind;
            // A picker that only shows once a field holds text is reached too.
            typedPicker = typedPicker || (way.kind == QLatin1String("QQuickComboBox") &&
                                          std::any_of(way.steps.begin(), way.steps.end(),
                                                      [](const Step &s) { return !s.text.isEmpty(); }));
            if (qEnvironmentVariableIsSet("LOMVU_WALK_DUMP"))
                qDebug().noquote() << describe(way) << way.kind;
        }
        for (const char *kind : {"QQuickMenu", "QQuickDialog", "QQuickComboBox", "fileDialogPanel"})
            QVERIFY2(kinds.contains(QLatin1String(kind)), kind);
        QVERIFY(typedPicker);
    }

    void windowClosesQuietly_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("leftOpen");
        QTest::addColumn<int>("half");
        const QList<std::tuple<const char *, QSize, int>> windows = {{"en", QSize(390, 844), 0},
                                                                     {"pt", QSize(1280, 800), 0},
                                                                     {"pt", QSize(390, 844), 1},
                                                                     {"en", QSize(1280, 800), 1}};
        for (const auto &[language, size, half] : windows)
            for (const bool open : {false, true})
                QTest::addRow("%s %dpx, %s", language, size.width(), open ? "each open" : "each opened and shut")
                    << QString::fromLatin1(language) << size << open << half;
    }

    // With a screen reader reading everything it is told of, the window
    // closes with each popup, dialog, picker and menu of the app open (with
    // the popups it was opened from), and after each of them was opened and
    // shut. A shoot planned just before the close, well inside the store's
    // wait to save, is on disk afterwards, saved before any of the window
    // went.
    void windowClosesQuietly()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        QFETCH(bool, leftOpen);
        QFETCH(int, half);
        ScreenReader reader;
        const QList<Way> &all = ways();
        // The ways that lead on to no other popup, each taken in a phone and
        // a desktop window, in English and in Portuguese: half of them in the
        // first two, the other half in the last two.
        QList<Way> shown;
        const QList<Way> ends = leaves(all);
        for (qsizetype i = half; i < ends.size(); i += 2)
            shown << ends.at(i);
        QVERIFY(!shown.isEmpty());

        eventsRead() = 0;
        int windows = 0;
        for (qsizetype first = 0; first < shown.size(); first = leftOpen ? first + 1 : shown.size()) {
            // After the profile's own start in English.
            Journey j;
            Preferences::instance().setAppLanguage(language);
            QVERIFY(j.start(size));
            fillForTheWalk(j.context());
            const qsizetype last = leftOpen ? first + 1 : shown.size();
            QPointer<QQuickItem> popup;
            for (qsizetype i = first; i < last; ++i) {
                const Way &way = shown.at(i);
                QVERIFY2(follow(j, way, way.steps.size()), qPrintable(describe(way)));
                const QList<QQuickItem *> popups = shownPopups(j.window());
                QVERIFY2(!popups.isEmpty() && popupName(popups.constLast(), way.steps.constLast()) == way.popup,
                         qPrintable(describe(way)));
                popup = popups.constLast();
            }
            if (!leftOpen) {
                QVERIFY(follow(j, Way{0, {}, {}, {}}, 0));
                QVERIFY(shownPopups(j.window()).isEmpty());
            }
            // Taken apart only once the store is saved.
            bool savedFirst = false;
            QObject *goes = popup ? static_cast<QObject *>(popup.data()) : j.window()->contentItem();
            connect(goes, &QObject::destroyed, j.context(),
                    [&savedFirst, context = j.context()] { savedFirst = !context->hasChanges(); });
            const QString title = QStringLiteral("Planned on the way out %1").arg(first);
            j.context()->insert(
                new Shoot(title, QString(), ShootType::interview, QDateTime(), QString(), false, false, {}, {}, {}));
            QVERIFY(j.context()->hasChanges());
            j.stop();
            QVERIFY(savedFirst);
            QVERIFY2(storedShootTitles(j.storePath()).contains(title), qPrintable(title));
            ++windows;
        }
        QCOMPARE(windows, leftOpen ? shown.size() : 1);
        QVERIFY(eventsRead() > 0);
    }
};

QTEST_MAIN(TestWindowClose)
#include "tst_windowclose.moc"
