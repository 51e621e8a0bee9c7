// Closing the window while the store cannot save: the changes are never
// dropped without asking, through the real window and its close event.
#include "FullDisk.h"
#include "Journey.h"
#include "PlanOpenRequests.h"
#include "Preferences.h"
#include "Shoot.h"
#include "TempProfile.h"
#include "store/ModelContext.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(LomvuPlugin)

namespace {
bool inside(const QQuickItem *item, const QQuickWindow *window)
{
    const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return QRectF(QPointF(0, 0), window->size()).contains(r);
}
} // namespace

class TestSaveBeforeClose : public QObject {
    Q_OBJECT

    // A new shoot through the form; leaves its page on screen.
    static bool planShoot(Journey &j, const QString &tab, const QString &title)
    {
        if (!j.openTab(tab) || !j.click(QStringLiteral("planShootButton")))
            return false;
        if (!j.click(j.waitFor(QStringLiteral("titleField"))))
            return false;
        j.type(title);
        return j.click(QStringLiteral("createButton")) && j.waitFor(QStringLiteral("shootDetailView"));
    }

    static QString text(Journey &j, const char *name)
    {
        QQuickItem *item = j.waitFor(QString::fromLatin1(name));
        return item ? item->property("text").toString() : QStringLiteral("<%1 missing>").arg(QLatin1String(name));
    }

private slots:
    // A plan opened while the disk is full (none of it fits, or only its
    // pictures do): the error says why, nothing of the plan is kept, and
    // the window closes without a question; the store holds nothing of it.
    void importOnAFullDiskKeepsNothing_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("room");
        QTest::newRow("en, phone, no room") << "en" << QSize(390, 844) << 0;
        QTest::newRow("pt, desktop, room for the pictures") << "pt" << QSize(1280, 800) << 4096;
    }
    void importOnAFullDiskKeepsNothing()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        QFETCH(int, room);
        const bool pt = language == QLatin1String("pt");
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QQuickWindow *window = j.start(size);
        QVERIFY(window);
        QTRY_VERIFY(!j.context()->hasChanges()); // the starter kit is on disk

        QJsonArray shots;
        for (int i = 0; i < 6; ++i) {
            QJsonObject shot{{"order", i}, {"title", QStringLiteral("Shot %1").arg(i + 1)}};
            if (i < 3)
                shot.insert("storyboard", QJsonObject{{"mimeType", "image/png"},
                                                      {"data", QString::fromLatin1((QByteArray("\x89PNG\r\n\x1a\n", 8) +
                                                                                    QByteArray(1000, char('a' + i)))
                                                                                       .toBase64())}});
            shots.append(shot);
        }
        const QJsonObject plan{{"format", "lomvu.shoot"},
                               {"version", 1},
                               {"shoot", QJsonObject{{"title", "Harbour at dawn"}, {"shots", shots}}}};
        const QString path = QDir(j.folder()).filePath(QStringLiteral("harbour.lomvu.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(plan).toJson());
        file.close();
        const QString files = j.storePath() + QStringLiteral("-files");
        const QStringList filesBefore = QDir(files).entryList(QDir::Files);

        FullDisk full{rlim_t(room)};
        if (room > 0) // the pictures fit; the store's save fails
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^save failed")));
        PlanOpenRequests::shared().request(QUrl::fromLocalFile(path));
        QCOMPARE(text(j, "alertTitle"),
                 pt ? QStringLiteral("Não foi possível importar o plano") : QStringLiteral("Couldn't import the plan"));
        const QString message = text(j, "alertMessage");
        // The disk is named as full, whether SQLite said so or called it an I/O error.
        QCOMPARE(message,
                 pt ? QStringLiteral("Não foi possível guardar o plano: o disco está cheio. Nada dele ficou "
                                     "guardado.")
                    : QStringLiteral("The plan couldn't be stored: the disk is full. Nothing of it was kept."));
        QVERIFY(j.click(QStringLiteral("alertOkButton")));
        QTRY_VERIFY(!j.find(QStringLiteral("alertMessage")));
        QCOMPARE(j.context()->fetchCount<Shoot>(), 0);
        // Nothing of it waits to be saved: the window closes without asking.
        QTRY_VERIFY(!j.context()->hasChanges());
        QTRY_VERIFY(!j.find(QStringLiteral("saveFailureBanner")));
        QVERIFY(window->close());
        j.stop();
        full.release();
        QCOMPARE(storedShootTitles(j.storePath()), QStringList());
        QCOMPARE(QDir(files).entryList(QDir::Files), filesBefore);
    }

    void closingAsksBeforeLosingChanges_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        QTest::newRow("wait, pt, phone") << "wait"
                                         << "pt" << QSize(390, 844);
        QTest::newRow("wait, en, desktop") << "wait"
                                           << "en" << QSize(1280, 800);
        QTest::newRow("quit, en, desktop") << "quit"
                                           << "en" << QSize(1280, 800);
        QTest::newRow("quit, pt, phone") << "quit"
                                         << "pt" << QSize(390, 844);
        QTest::newRow("escape, en, phone") << "escape"
                                           << "en" << QSize(390, 844);
        QTest::newRow("escape, pt, desktop") << "escape"
                                             << "pt" << QSize(1280, 800);
    }
    void closingAsksBeforeLosingChanges()
    {
        QFETCH(QString, answer);
        QFETCH(QString, language);
        QFETCH(QSize, size);
        const bool pt = language == QLatin1String("pt");
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QQuickWindow *window = j.start(size);
        QVERIFY(window);
        const QString title = QStringLiteral("Harbour at dawn");
        QTRY_VERIFY(!j.context()->hasChanges()); // the starter kit is on disk

        FullDisk full;
        QVERIFY(planShoot(j, pt ? QStringLiteral("Filmagens") : QStringLiteral("Shoots"), title));
        QVERIFY(j.waitFor(QStringLiteral("saveFailureBanner")));
        // The reason in the user's language; the database's own words apart.
        const QString detail = text(j, "saveFailureDetail");
        const QString reason = text(j, "saveFailureReason");
        QVERIFY(!detail.isEmpty());
        QVERIFY2(reason.startsWith(pt ? QLatin1String("Motivo: ") : QLatin1String("Reason: ")), qPrintable(reason));
        QVERIFY2(!reason.contains(detail), qPrintable(reason));
        QCOMPARE(reason.section(QLatin1String(": "), 1),
                 pt ? QStringLiteral("o disco está cheio.") : QStringLiteral("the disk is full."));

        // A close from the window system: refused, and the question shows.
        QVERIFY(!window->close());
        QVERIFY(window->isVisible());
        QObject *question = window->findChild<QObject *>(QStringLiteral("unsavedCloseQuestion"));
        QVERIFY(question);
        QTRY_VERIFY(question->property("opened").toBool());
        QCOMPARE(text(j, "unsavedCloseTitle"), pt ? QStringLiteral("Sair sem as últimas alterações?")
                                                  : QStringLiteral("Quit without your latest changes?"));
        const QString message = text(j, "unsavedCloseMessage");
        QVERIFY2(message.contains(reason.section(QLatin1String(": "), 1)), qPrintable(message));
        QVERIFY2(message.endsWith(pt ? QStringLiteral("Se saíres agora, perdem-se.")
                                     : QLatin1String("If you quit now, they are lost.")),
                 qPrintable(message));
        QCOMPARE(text(j, "unsavedCloseWait"),
                 pt ? QStringLiteral("Esperar e tentar de novo") : QStringLiteral("Wait and try again"));
        QCOMPARE(text(j, "unsavedCloseQuit"),
                 pt ? QStringLiteral("Sair e perdê-las") : QStringLiteral("Quit and lose them"));
        // Across a width change and back the question stays whole on screen.
        if (size.width() < 700) {
            for (const QSize &now : {QSize(1280, 800), size}) {
                window->resize(now);
                for (const char *name : {"unsavedCloseTitle", "unsavedCloseWait", "unsavedCloseQuit"})
                    QTRY_VERIFY2(inside(j.find(QString::fromLatin1(name)), window), name);
            }
        }

        if (answer == QLatin1String("wait")) {
            QVERIFY(j.click(QStringLiteral("unsavedCloseWait")));
            QTRY_VERIFY(!question->property("visible").toBool());
            QVERIFY(window->isVisible());
            QVERIFY(j.waitFor(QStringLiteral("shootDetailView"))); // nothing was taken away
            QCOMPARE(text(j, "saveFailurePromise"), pt ? QStringLiteral("O Lomvu fecha assim que estiverem guardadas.")
                                                       : QStringLiteral("Lomvu closes as soon as they are saved."));
            // Room on the disk again: the changes are saved and the window closes.
            full.release();
            QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 30000);
            QVERIFY(!j.context()->hasChanges());
            j.stop();
            QCOMPARE(storedShootTitles(j.storePath()), QStringList{title});
        } else if (answer == QLatin1String("quit")) {
            QVERIFY(j.click(QStringLiteral("unsavedCloseQuit")));
            QTRY_VERIFY(!window->isVisible());
            j.stop(); // the last save fails too: the shoot is gone, as chosen
            full.release();
            QCOMPARE(storedShootTitles(j.storePath()), QStringList());
        } else {
            j.key(Qt::Key_Escape);
            QTRY_VERIFY(!question->property("visible").toBool());
            // Only the question closed: the window and the open page stay.
            QVERIFY(window->isVisible());
            QVERIFY(j.waitFor(QStringLiteral("shootDetailView")));
            QVERIFY(j.context()->hasChanges());
            // Nothing closes by itself once saving works again...
            full.release();
            QVERIFY(j.context()->save());
            QTRY_VERIFY(!j.find(QStringLiteral("saveFailureBanner")));
            QVERIFY(window->isVisible());
            // ...and the next close goes through.
            QVERIFY(window->close());
            j.stop();
            QCOMPARE(storedShootTitles(j.storePath()), QStringList{title});
        }
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestSaveBeforeClose test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_savebeforeclose.moc"
