// The file dialogs as a person meets them in the whole window: the plan
// dialogs at a phone's width and a desktop's, in both languages, and the
// Review tab's pickers, which start empty each time.
#include "FilePickers.h"
#include "Journey.h"
#include "Preferences.h"
#include "QmlTestEnv.h"
#include "ReviewRecord.h"
#include "store/ModelContext.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(LomvuPlugin)

namespace {
// A home folder of its own for one test (the save dialog starts in its
// Documents, the open dialog in the working folder): a few plans, one with a
// long name, and a folder.
class PlanFolders {
public:
    PlanFolders()
    {
        m_oldHome = qgetenv("HOME");
        m_oldCurrent = QDir::currentPath();
        QDir(m_home.path()).mkpath(QStringLiteral("Documents/Older plans"));
        for (const char *name :
             {"ana-and-rui-wedding-at-the-old-town-chapel-second-day.lomvu.json", "b.lomvu.json", "notes.json"}) {
            QFile file(documents() + u'/' + QLatin1String(name));
            if (file.open(QIODevice::WriteOnly))
                file.write("{}");
        }
        qputenv("HOME", QFile::encodeName(m_home.path()));
        QDir::setCurrent(documents());
    }
    ~PlanFolders()
    {
        QDir::setCurrent(m_oldCurrent);
        qputenv("HOME", m_oldHome);
    }
    QString documents() const { return m_home.filePath(QStringLiteral("Documents")); }

private:
    QTemporaryDir m_home;
    QByteArray m_oldHome;
    QString m_oldCurrent;
};

// The text items a person sees under `item`, with their place in the window.
QList<std::pair<QString, QRectF>> textsIn(QQuickItem *item)
{
    QList<std::pair<QString, QRectF>> out;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (!QmlTestEnv::showing(child))
            continue;
        if (child->inherits("QQuickText") && !child->property("text").toString().isEmpty())
            out.append({child->property("text").toString(),
                        child->mapRectToScene(QRectF(0, 0, child->width(), child->height()))});
        out.append(textsIn(child));
    }
    return out;
}

QRectF sceneRect(QQuickItem *item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

bool inside(const QRectF &inner, const QRectF &outer)
{
    return inner.left() >= outer.left() - 0.5 && inner.right() <= outer.right() + 0.5 &&
           inner.top() >= outer.top() - 0.5 && inner.bottom() <= outer.bottom() + 0.5;
}

} // namespace

class TestFileDialogs : public QObject {
    Q_OBJECT

    static QString writeClip(const QString &path)
    {
        QProcess p;
        p.start(QStringLiteral("ffmpeg"),
                {"-y", "-v", "error", "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=2", "-c:v",
                 "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", path});
        return p.waitForFinished(60000) && p.exitCode() == 0 ? path : QString();
    }

private slots:
    // Sizes as file managers give them, with a "." in both languages.
    void sizes_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("one") << qint64(1) << "1 byte";
        QTest::newRow("bytes") << qint64(999) << "999 bytes";
        QTest::newRow("kB") << qint64(1500) << "1.5 kB";
        QTest::newRow("rounds up to MB") << qint64(999'960) << "1.0 MB";
        QTest::newRow("GB") << qint64(4'700'000'000) << "4.7 GB";
    }
    void sizes()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(FilePickers::sizeText(bytes), text);
    }

    // A name typed into the save dialog comes back as a bare path: it is a
    // local file all the same.
    void chosenFileIsLocal_data()
    {
        QTest::addColumn<QUrl>("chosen");
        QTest::addColumn<QUrl>("file");
        QTest::newRow("bare path") << QUrl(QStringLiteral("/tmp/plans/harbour.lomvu.json"))
                                   << QUrl::fromLocalFile(QStringLiteral("/tmp/plans/harbour.lomvu.json"));
        QTest::newRow("file url") << QUrl::fromLocalFile(QStringLiteral("/tmp/a b.pdf"))
                                  << QUrl::fromLocalFile(QStringLiteral("/tmp/a b.pdf"));
        QTest::newRow("relative stays") << QUrl(QStringLiteral("plans/x.json")) << QUrl(QStringLiteral("plans/x.json"));
    }
    void chosenFileIsLocal()
    {
        QFETCH(QUrl, chosen);
        QFETCH(QUrl, file);
        QCOMPARE(FilePickers::chosenFile(chosen), file);
    }

    // The plan dialogs fit the window: inside it, each row's texts apart from
    // one another and inside the row, and the save dialog's file-name field wide
    // enough to read, to click into and to type a name that is then used.
    void planDialogsFitTheWindow_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("save");
        for (const char *language : {"en", "pt"})
            for (const QSize size : {QSize(390, 844), QSize(1280, 800)})
                for (const bool save : {false, true})
                    QTest::addRow("%s %s %s", language, size.width() < 700 ? "phone" : "desktop",
                                  save ? "export" : "import")
                        << QString::fromLatin1(language) << size << save;
    }
    void planDialogsFitTheWindow()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        QFETCH(bool, save);
        const bool pt = language == QLatin1String("pt");
        PlanFolders folders;
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        const QString shoots = pt ? QStringLiteral("Filmagens") : QStringLiteral("Shoots");
        if (save) {
            QVERIFY(j.planShoot(QStringLiteral("Harbour"), shoots));
            QVERIFY(j.click(QStringLiteral("shootMenuButton")));
            QVERIFY(j.click(QStringLiteral("exportPlanItem")));
        } else {
            QVERIFY(j.openTab(shoots));
            QVERIFY(j.click(QStringLiteral("importPlanButton")));
        }
        QQuickItem *list = j.waitFor(QStringLiteral("fileDialogListView"));
        QVERIFY(list);
        // The three files and the folder, whatever order the platform sorts them in.
        QTRY_COMPARE(list->property("count").toInt(), 4);
        const QRectF window(QPointF(0, 0), QSizeF(size));
        QVERIFY2(inside(sceneRect(list), window), qPrintable(language));

        QQuickItem *field = j.find(QStringLiteral("fileNameTextField"));
        QCOMPARE(field != nullptr, save);
        if (save) {
            QVERIFY(inside(sceneRect(field), window));
            QCOMPARE(field->property("text").toString(), QStringLiteral("harbour.lomvu.json"));
            QVERIFY2(field->width() >= 200, qPrintable(QString::number(field->width())));
        }

        for (int i = 0; i < 4; ++i) {
            QQuickItem *row = nullptr;
            QTRY_VERIFY((row = j.find(QStringLiteral("fileDialogDelegate") + QString::number(i), list)));
            const QRectF rowRect = sceneRect(row);
            QVERIFY(inside(rowRect, window));
            const auto texts = textsIn(row);
            QVERIFY(!texts.isEmpty());
            for (qsizetype a = 0; a < texts.size(); ++a)
                for (qsizetype b = a + 1; b < texts.size(); ++b) {
                    const QRectF both = texts[a].second.intersected(texts[b].second);
                    QVERIFY2(both.width() < 1 || both.height() < 1,
                             qPrintable(texts[a].first + QStringLiteral(" over ") + texts[b].first));
                }
            for (const auto &[text, rect] : texts)
                QVERIFY2(inside(rect, rowRect), qPrintable(text));
        }

        if (!save) {
            j.key(Qt::Key_Escape);
            QTRY_VERIFY(!j.find(QStringLiteral("fileDialogListView")));
            return;
        }
        QVERIFY(QmlTestEnv::typeInto(field, QStringLiteral("harbour-day-one.lomvu.json")));
        QVERIFY(field->hasActiveFocus());
        QCOMPARE(field->property("text").toString(), QStringLiteral("harbour-day-one.lomvu.json"));
        QVERIFY(j.click(j.findText(pt ? QStringLiteral("Guardar") : QStringLiteral("Save"))));
        QTRY_VERIFY(QFile::exists(folders.documents() + QStringLiteral("/harbour-day-one.lomvu.json")));
        QTRY_VERIFY(!j.find(QStringLiteral("fileDialogListView")));
    }

    // Photos after Files: the dialog starts with no file named, so Enter takes
    // nothing and the clip just reviewed is not reviewed a second time.
    void photosStartsEmptyAfterFiles()
    {
        Journey j;
        QVERIFY(j.start({390, 844}));
        const QString clip = writeClip(j.folder() + QStringLiteral("/Harbour walk.mp4"));
        QVERIFY(!clip.isEmpty());
        QVERIFY(j.openTab(QStringLiteral("Review")));
        QVERIFY(j.click(QStringLiteral("filesButton")));
        QFileDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = QmlTestEnv::openFileDialog()));
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        QTest::keyClicks(name, clip);
        QTest::keyClick(name, Qt::Key_Return);
        QTRY_VERIFY(!dialog->isVisible());
        QVERIFY(j.waitFor(QStringLiteral("reviewReportView"), nullptr, 120000));
        QCOMPARE(j.context()->fetchCount<ReviewRecord>(), 1);

        // Back to the tab's list, where the buttons are.
        QVERIFY(j.click(QStringLiteral("backButton")));
        QVERIFY(j.click(QStringLiteral("photosButton")));
        QTRY_VERIFY((dialog = QmlTestEnv::openFileDialog()));
        name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        QCOMPARE(name->text(), QString());
        QCOMPARE(dialog->selectedFiles().filter(QStringLiteral(".mp4")), QStringList());
        // Enter is handled before the key call returns: a pick would start a run at once.
        QTest::keyClick(name, Qt::Key_Return);
        QQuickItem *progress = j.find(QStringLiteral("importProgress"));
        QVERIFY(!progress || !QmlTestEnv::showing(progress));
        QCOMPARE(j.context()->fetchCount<ReviewRecord>(), 1);
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(!dialog->isVisible());
        QCOMPARE(j.context()->fetchCount<ReviewRecord>(), 1);
    }
};

QTEST_MAIN(TestFileDialogs)
#include "tst_filedialogs.moc"
