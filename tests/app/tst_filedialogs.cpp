// The file dialogs as a person meets them in the whole window: the plan
// dialogs at a phone's width and a desktop's, in both languages, across a
// width change, before a file is replaced and where they start, and the
// Review tab's file panel, which fits the window, speaks the user's language
// and starts empty each time.
#include "BlockingDrive.h"
#include "ChecklistItem.h"
#include "DriveLooks.h"
#include "FilePickers.h"
#include "GuiStallMeter.h"
#include "InSight.h"
#include "Journey.h"
#include "PDFMakerLoader.h"
#include "PlanFile.h"
#include "PlanHome.h"
#include "PlanOpenRequests.h"
#include "PlanTransfer.h"
#include "Preferences.h"
#include "QmlTestEnv.h"
#include "QuitSignals.h"
#include "ReviewFilePicker.h"
#include "ReviewRecord.h"
#include "ScreenReader.h"
#include "Shoot.h"
#include "SmallDrive.h"
#include "store/ModelContext.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(LomvuPlugin)
Q_DECLARE_METATYPE(BlockingDrive::Stall)

namespace {
// Its Documents holds a few plans, one with a long name, and a folder.
class PlanFolders : public PlanHome {
public:
    PlanFolders()
        : PlanHome({QStringLiteral("Older plans")},
                   {QStringLiteral("ana-and-rui-wedding-at-the-old-town-chapel-second-day.lomvu.json"),
                    QStringLiteral("b.lomvu.json"), QStringLiteral("notes.json")})
    {}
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

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A shoot planned through the form, and its export dialog opened from its menu.
QQuickItem *openExport(Journey &j, const QString &shoots)
{
    if (!j.planShoot(QStringLiteral("Harbour"), shoots) || !j.click(QStringLiteral("shootMenuButton")) ||
        !j.click(QStringLiteral("exportPlanItem")))
        return nullptr;
    return j.waitFor(QStringLiteral("fileNameTextField"));
}

void resize(Journey &j, QSize size)
{
    j.window()->resize(size);
    // The screens follow once the window's content has the new width.
    QTRY_COMPARE(j.window()->contentItem()->width(), qreal(size.width()));
}

// The place buttons of the Review panel, by their texts.
QStringList placeTitles(Journey &j)
{
    QStringList out;
    for (const char *key : {"home", "pictures", "videos", "drive0", "drive1", "drive2", "drive3"})
        if (QQuickItem *place = j.find(QStringLiteral("reviewPlace_") + QLatin1String(key)))
            out << place->property("text").toString();
    return out;
}

// The place button of that title.
QQuickItem *place(Journey &j, const QString &title)
{
    for (int i = 0; i < 4; ++i)
        if (QQuickItem *drive = j.find(QStringLiteral("reviewPlace_drive%1").arg(i));
            drive && drive->property("text").toString() == title)
            return drive;
    return nullptr;
}

// Lets a reader waiting on a pipe go, should one ever wait on it.
void releasePipe(const QString &pipe)
{
    const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0)
        ::close(fd);
}

// Puts in `folder` an empty file, a pipe and a link to the pipe, by those
// names (releasePipe lets a reader of the pipe go).
bool fileAndPipe(const QString &folder, const QString &file, const QString &pipe, const QString &link)
{
    QFile empty(folder + u'/' + file);
    if (!empty.open(QIODevice::WriteOnly))
        return false;
    const QString pipePath = folder + u'/' + pipe;
    return ::mkfifo(QFile::encodeName(pipePath).constData(), 0600) == 0 && QFile::link(pipePath, folder + u'/' + link);
}

bool inside(const QRectF &inner, const QRectF &outer)
{
    return inner.left() >= outer.left() - 0.5 && inner.right() <= outer.right() + 0.5 &&
           inner.top() >= outer.top() - 0.5 && inner.bottom() <= outer.bottom() + 0.5;
}

// Opens one of the file dialogs as a person does, from its button: "import"
// (the Shoots tab's import), "export" (a shoot's menu), "pdf" (the client
// share sheet's "Save PDF As…", once its PDF is made) or "storyboard" (a
// shot's "Add image"). Returns its list.
QQuickItem *openDialog(Journey &j, const QString &dialog, bool pt, const std::function<void()> &beforeClick = {})
{
    const QString shoots = pt ? QStringLiteral("Filmagens") : QStringLiteral("Shoots");
    QQuickItem *button = nullptr;
    if (dialog == QLatin1String("import")) {
        if (!j.openTab(shoots))
            return nullptr;
        button = j.waitFor(QStringLiteral("importPlanButton"));
    } else if (dialog == QLatin1String("storyboard")) {
        QQuickItem *editor = j.openFirstShot(QStringLiteral("Harbour"), shoots);
        button = editor ? j.find(QStringLiteral("pickImageButton"), editor) : nullptr;
        if (!j.reveal(button))
            return nullptr;
    } else {
        if (!j.planShoot(QStringLiteral("Harbour"), shoots) || !j.click(QStringLiteral("shootMenuButton")))
            return nullptr;
        if (dialog == QLatin1String("export")) {
            button = j.waitFor(QStringLiteral("exportPlanItem"));
        } else {
            // As the application does: the renderer module loads on the first PDF.
            PDFMakerLoader::install();
            if (!j.click(QStringLiteral("shareClientItem")) || !j.click(QStringLiteral("createPdfButton")))
                return nullptr;
            button = j.waitFor(QStringLiteral("savePdfButton"), nullptr, 60000);
            if (!j.reveal(button))
                return nullptr;
        }
    }
    if (!button || !j.settle())
        return nullptr;
    if (beforeClick)
        beforeClick();
    if (!j.click(button))
        return nullptr;
    return j.waitFor(QStringLiteral("fileDialogListView"));
}

// The folder where a file dialog opens in a profile with no folder
// remembered: Pictures for images, Documents for plans and PDFs.
QString startFolderOf(const QString &dialog, const PlanHome &home)
{
    if (dialog == QLatin1String("storyboard"))
        return QDir::homePath() + QStringLiteral("/Pictures");
    return home.documents();
}

// The names a file dialog lists, in its order.
QStringList listedNames(QQuickItem *list)
{
    QObject *model = list ? list->property("model").value<QObject *>() : nullptr;
    QStringList out;
    for (int i = 0; model && i < list->property("count").toInt(); ++i) {
        QVariant name;
        QMetaObject::invokeMethod(model, "get", Q_RETURN_ARG(QVariant, name), Q_ARG(int, i),
                                  Q_ARG(QString, QStringLiteral("fileName")));
        out << name.toString();
    }
    return out;
}

bool emptyFiles(const QString &folder, const QStringList &names)
{
    for (const QString &name : names) {
        QFile file(folder + u'/' + name);
        if (!file.open(QIODevice::WriteOnly))
            return false;
    }
    return true;
}

// A double click on the middle of `item`, as on a folder row to open it.
bool doubleClick(Journey &j, QQuickItem *item)
{
    if (!item || !j.reveal(item))
        return false;
    QTest::mouseDClick(j.window(), Qt::LeftButton, {},
                       item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    return true;
}

// The card's folder among the documents of `home`, holding the client's copy
// of `name`; empty when it cannot be made.
QString cardWithClientsCopy(const PlanHome &home, const QString &name)
{
    const QString card = home.documents() + QStringLiteral("/CARD");
    if (!QDir().mkpath(card))
        return {};
    QFile old(card + u'/' + name);
    return old.open(QIODevice::WriteOnly) && old.write("the client's copy") > 0 ? card : QString();
}

// Opens `dialog`, goes into the card's folder while it answers and saves
// over `name` there: true once the Replace question shows.
bool saveOverOnTheCard(Journey &j, const QString &dialog, bool pt, const QString &name)
{
    QQuickItem *list = openDialog(j, dialog, pt);
    QQuickItem *row = nullptr;
    if (!list || !QTest::qWaitFor([&] { return (row = j.findText(QStringLiteral("CARD"), list)) != nullptr; }) ||
        !j.settle() || !doubleClick(j, row))
        return false;
    if (!QTest::qWaitFor([&] { return j.findText(name, list) != nullptr; }) || !j.settle() ||
        !j.click(QStringLiteral("fileDialogAccept")))
        return false;
    return j.waitFor(QStringLiteral("replaceFileTitle")) && j.settle();
}

// Starts `j` in `language` at `size` and saves over `name` in `card`
// through `dialog`, the card holding the sync of what was written: the
// window, once the write waits on the card; null when it did not get there.
QQuickWindow *saveHeldInTheSync(Journey &j, const QString &card, const QString &dialog, const QString &language,
                                QSize size, const QString &name)
{
    Preferences::instance().setAppLanguage(language);
    QQuickWindow *window = j.start(size);
    if (!window || !saveOverOnTheCard(j, dialog, language == QLatin1String("pt"), name))
        return nullptr;
    BlockingDrive::stall(card, BlockingDrive::Stall::syncs);
    if (!j.click(QStringLiteral("replaceFileButton")) || !j.waitFor(QStringLiteral("fileSavingTitle")) ||
        !QTest::qWaitFor([] { return BlockingDrive::waiting() > 0; }))
        return nullptr;
    return window;
}

// What the saving popup says while an end of the window waits for the file.
QString closingOnceSaved(bool pt)
{
    return pt ? QStringLiteral("O Lomvu fecha quando o ficheiro estiver guardado.")
              : QStringLiteral("Lomvu will close once the file is saved.");
}

// A double click as a hand makes it: the second press comes a moment after
// the first click, once what that click started has landed (a folder it
// opened is listed under the pointer by then).
bool doubleClickByHand(QQuickWindow *window, QQuickItem *row, QObject *listing)
{
    const QPointF at = row->mapToScene(QPointF(row->width() / 2, row->height() / 2));
    const QPointF global = window->mapToGlobal(at);
    int &t = QTest::lastMouseTimestamp;
    t += QTest::mouseDoubleClickInterval;
    const auto press = [&](QEvent::Type type) {
        qt_handleMouseEvent(window, at, global, type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                            Qt::LeftButton, type, Qt::NoModifier, ++t);
        QCoreApplication::processEvents();
    };
    press(QEvent::MouseButtonPress);
    press(QEvent::MouseButtonRelease);
    if (!QTest::qWaitFor([&] { return !listing->property("reading").toBool(); }, 15000))
        return false;
    press(QEvent::MouseButtonPress);
    press(QEvent::MouseButtonRelease);
    t += QTest::mouseDoubleClickInterval;
    return true;
}

// What a listening screen reader is told takes the keyboard, in order, with
// what it hears there: the element's name and description.
struct ToldFocus {
    QPointer<QObject> object;
    QString heard;
};
QList<ToldFocus> &toldFocus()
{
    static QList<ToldFocus> told;
    return told;
}
QAccessible::UpdateHandler &previousHandler()
{
    static QAccessible::UpdateHandler previous = nullptr;
    return previous;
}
void recordFocus(QAccessibleEvent *event)
{
    if (QAccessibleInterface *iface = event->type() == QAccessible::Focus ? event->accessibleInterface() : nullptr)
        toldFocus().append(
            {event->object(), iface->text(QAccessible::Name) + u'\n' + iface->text(QAccessible::Description)});
    if (previousHandler())
        previousHandler()(event);
}

// The popup (its item) that `item` shows in, if any.
QQuickItem *popupOf(QQuickItem *item)
{
    while (item && !item->inherits("QQuickPopupItem"))
        item = item->parentItem();
    return item;
}

// The first element a reader was told took the keyboard inside `popup`
// since `from`, or the end of the list.
qsizetype toldInside(QQuickItem *popup, qsizetype from = 0)
{
    const QList<ToldFocus> &told = toldFocus();
    for (qsizetype i = from; i < told.size(); ++i) {
        auto *item = qobject_cast<QQuickItem *>(told.at(i).object.data());
        if (popup && item && (item == popup || popup->isAncestorOf(item)))
            return i;
    }
    return told.size();
}

// What the process writes on stderr while this lives, kept in a file.
class StderrCapture {
public:
    StderrCapture()
    {
        if (!m_file.open())
            return;
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        ::dup2(m_file.handle(), STDERR_FILENO);
    }
    ~StderrCapture()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
    }
    StderrCapture(const StderrCapture &) = delete;
    StderrCapture &operator=(const StderrCapture &) = delete;

    bool isCapturing() const { return m_saved >= 0; }
    QString text() const
    {
        std::fflush(stderr);
        QFile file(m_file.fileName());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QTemporaryFile m_file;
    int m_saved = -1;
};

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

    // The file dialogs' buttons read as written, as every other button does,
    // not in the style's capitals: the storyboard's and the plan import's.
    void dialogButtonsReadAsWritten_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("storyboard en") << "en"
                                       << "storyboard" << QStringList{"Cancel", "Open"};
        QTest::newRow("storyboard pt") << "pt"
                                       << "storyboard" << QStringList{"Cancelar", "Abrir"};
        QTest::newRow("import pt") << "pt"
                                   << "import" << QStringList{"Cancelar", "Abrir"};
    }
    void dialogButtonsReadAsWritten()
    {
        QFETCH(QString, language);
        QFETCH(QString, dialog);
        QFETCH(QStringList, texts);
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(QSize(1280, 800)));
        const QString shoots = language == QLatin1String("pt") ? QStringLiteral("Filmagens") : QStringLiteral("Shoots");
        if (dialog == QLatin1String("storyboard")) {
            QQuickItem *detail = j.planShoot(QStringLiteral("Harbour"), shoots);
            QVERIFY(detail);
            QQuickItem *title = j.find(QStringLiteral("shotTitle"), j.find(QStringLiteral("shotDelegate"), detail));
            QVERIFY(j.click(title, {4, title->height() / 2}));
            QQuickItem *pick = j.waitFor(QStringLiteral("pickImageButton"));
            QVERIFY(j.reveal(pick));
            QVERIFY(j.click(pick));
        } else {
            QVERIFY(j.openTab(shoots));
            QVERIFY(j.click(QStringLiteral("importPlanButton")));
        }
        QQuickItem *box = j.waitFor(QStringLiteral("fileDialogButtons"));
        QVERIFY(box);
        QVERIFY(j.settle());
        QStringList shown;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (item->inherits("QQuickAbstractButton") && item->isVisible()) {
                shown << item->property("text").toString();
                const QFont font = item->property("font").value<QFont>();
                QVERIFY2(font.capitalization() == QFont::MixedCase, qPrintable(shown.last()));
            }
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(box);
        shown.sort();
        texts.sort();
        QCOMPARE(shown, texts);
    }

    void exportDialogTabsRound_data()
    {
        QTest::addColumn<bool>("backwards");
        QTest::newRow("Tab") << false;
        QTest::newRow("Shift+Tab") << true;
    }

    // On a phone Tab (and Shift+Tab) goes round every control of the export
    // dialog, again and again: its Cancel and its folder rows come back.
    void exportDialogTabsRound()
    {
        QFETCH(bool, backwards);
        PlanFolders folders;
        Journey j;
        Preferences::instance().setAppLanguage(QStringLiteral("en"));
        QVERIFY(j.start({390, 844}));
        QVERIFY(openExport(j, QStringLiteral("Shoots")));
        QQuickItem *list = j.waitFor(QStringLiteral("fileDialogListView"));
        QVERIFY(list);
        QTRY_COMPARE(list->property("count").toInt(), 4);
        QVERIFY(j.settle());
        QStringList seen;
        int cancels = 0;
        int rows = 0;
        for (int i = 0; i < 60; ++i) {
            j.key(backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
            QQuickItem *item = j.focused();
            QString name = item ? QString::fromLatin1(item->metaObject()->className()) + u'/' + item->objectName() +
                                      u'/' + item->property("text").toString()
                                : QStringLiteral("none");
            seen << name;
            if (item && item->property("text").toString() == QLatin1String("Cancel"))
                ++cancels;
            for (QQuickItem *up = item; up; up = up->parentItem())
                if (up->objectName().startsWith(QLatin1String("fileDialogDelegate"))) {
                    ++rows;
                    break;
                }
        }
        QVERIFY2(cancels >= 2 && rows >= 2, qPrintable(seen.join(QLatin1String("\n"))));
    }

    // The export dialog belongs to the window: opened at one width and saved
    // at the other (the shoot's page goes away when the window narrows), it
    // writes the file.
    void exportFinishesAcrossAWidthChange_data()
    {
        QTest::addColumn<QSize>("from");
        QTest::addColumn<QSize>("to");
        QTest::newRow("narrowed") << QSize(1280, 800) << QSize(390, 844);
        QTest::newRow("widened") << QSize(390, 844) << QSize(1280, 800);
    }
    void exportFinishesAcrossAWidthChange()
    {
        QFETCH(QSize, from);
        QFETCH(QSize, to);
        PlanFolders folders;
        Journey j;
        Preferences::instance().setAppLanguage(QStringLiteral("en"));
        QVERIFY(j.start(from));
        QVERIFY(openExport(j, QStringLiteral("Shoots")));
        resize(j, to);
        QVERIFY(j.settle());
        QQuickItem *field = j.waitFor(QStringLiteral("fileNameTextField"));
        QVERIFY(field);
        QCOMPARE(field->property("text").toString(), QStringLiteral("harbour.lomvu.json"));
        QVERIFY(j.click(j.findText(QStringLiteral("Save"))));
        const QString path = folders.documents() + QStringLiteral("/harbour.lomvu.json");
        QTRY_VERIFY(QFile::exists(path));
        QVERIFY(PlanTransfer::readPlan(path).plan);
        QTRY_VERIFY(!j.find(QStringLiteral("fileDialogListView")));
        QVERIFY(!j.find(QStringLiteral("exportErrorAlert")));
    }

    // Saving over a plan that exists asks first, in the user's language:
    // Cancel goes back to the dialog and leaves the file as it was, Replace
    // writes it.
    void exportAsksBeforeReplacing_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("question");
        QTest::newRow("en phone") << "en" << QSize(390, 844) << "Replace “harbour.lomvu.json”?";
        QTest::newRow("pt desktop") << "pt" << QSize(1280, 800) << "Substituir “harbour.lomvu.json”?";
    }
    void exportAsksBeforeReplacing()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        QFETCH(QString, question);
        const bool pt = language == QLatin1String("pt");
        PlanFolders folders;
        const QString path = folders.documents() + QStringLiteral("/harbour.lomvu.json");
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("the client's copy");
        }
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        QVERIFY(openExport(j, pt ? QStringLiteral("Filmagens") : QStringLiteral("Shoots")));
        const QString save = pt ? QStringLiteral("Guardar") : QStringLiteral("Save");
        QVERIFY(j.click(j.findText(save)));
        QQuickItem *title = j.waitFor(QStringLiteral("replaceFileTitle"));
        QVERIFY(title);
        QCOMPARE(title->property("text").toString(), question);
        QVERIFY(QmlTestEnv::showing(j.find(QStringLiteral("replaceFileMessage"))));
        QCOMPARE(contents(path), QByteArray("the client's copy"));

        QVERIFY(j.click(QStringLiteral("keepFileButton")));
        QQuickItem *field = j.waitFor(QStringLiteral("fileNameTextField"));
        QVERIFY(field);
        QCOMPARE(field->property("text").toString(), QStringLiteral("harbour.lomvu.json"));
        QTRY_VERIFY(!j.find(QStringLiteral("replaceFileTitle")));
        QCOMPARE(contents(path), QByteArray("the client's copy"));

        QVERIFY(j.settle());
        QVERIFY(j.click(j.findText(save)));
        QVERIFY(j.click(QStringLiteral("replaceFileButton")));
        QTRY_VERIFY(contents(path) != QByteArray("the client's copy"));
        QVERIFY(PlanTransfer::readPlan(path).plan);
        QTRY_VERIFY(!j.find(QStringLiteral("fileDialogListView")));
        QTRY_VERIFY(!j.find(QStringLiteral("replaceFileTitle")));
    }

    // The plan dialogs open where plans are kept, never in the working
    // folder: the documents folder, then the folder a plan was last picked
    // from (or saved to).
    void importOpensWherePlansAre()
    {
        PlanFolders folders;
        Journey j;
        Preferences::instance().setAppLanguage(QStringLiteral("en"));
        QVERIFY(j.start({390, 844}));
        QVERIFY(j.openTab(QStringLiteral("Shoots")));
        QVERIFY(j.click(QStringLiteral("importPlanButton")));
        QQuickItem *list = j.waitFor(QStringLiteral("fileDialogListView"));
        QVERIFY(list);
        QTRY_COMPARE(listedFolder(list), QUrl::fromLocalFile(folders.documents()));
        j.key(Qt::Key_Escape);
        QTRY_VERIFY(!j.find(QStringLiteral("fileDialogListView")));

        // A plan picked in another folder (this one is no plan: its alert is dismissed).
        const QString older = folders.documents() + QStringLiteral("/Older plans");
        {
            QFile other(older + QStringLiteral("/c.lomvu.json"));
            QVERIFY(other.open(QIODevice::WriteOnly));
            other.write("{\"hello\": 1}");
        }
        QVERIFY(j.click(QStringLiteral("importPlanButton")));
        QVERIFY(j.settle());
        QQuickItem *folderRow = j.findText(QStringLiteral("Older plans"), j.find(QStringLiteral("fileDialogListView")));
        QVERIFY(folderRow);
        // Into the other folder, as a person goes: a double click on its row.
        QTest::mouseDClick(j.window(), Qt::LeftButton, {},
                           folderRow->mapToScene(QPointF(folderRow->width() / 2, folderRow->height() / 2)).toPoint());
        QTRY_COMPARE(listedFolder(j.find(QStringLiteral("fileDialogListView"))), QUrl::fromLocalFile(older));
        QVERIFY(j.settle());
        QQuickItem *planRow = nullptr;
        QTRY_VERIFY(
            (planRow = j.findText(QStringLiteral("c.lomvu.json"), j.find(QStringLiteral("fileDialogListView")))));
        QVERIFY(j.click(planRow));
        QVERIFY(j.click(j.findText(QStringLiteral("Open"))));
        QVERIFY(j.click(QStringLiteral("alertOkButton")));
        QTRY_VERIFY(!j.find(QStringLiteral("alertOkButton")));

        // The export suggests that folder, and the next import opens there.
        QQuickItem *field = openExport(j, QStringLiteral("Shoots"));
        QVERIFY(field);
        QTRY_COMPARE(listedFolder(j.find(QStringLiteral("fileDialogListView"))), QUrl::fromLocalFile(older));
        j.key(Qt::Key_Escape);
        QTRY_VERIFY(!j.find(QStringLiteral("fileDialogListView")));

        QVERIFY(j.click(QStringLiteral("backButton")));
        QVERIFY(j.click(QStringLiteral("importPlanButton")));
        QTRY_VERIFY((list = j.find(QStringLiteral("fileDialogListView"))));
        QTRY_COMPARE(listedFolder(list), QUrl::fromLocalFile(older));
        j.key(Qt::Key_Escape);
        QTRY_VERIFY(!j.find(QStringLiteral("fileDialogListView")));
    }

    // Photos after Files: the panel starts with no file named or ticked, so
    // Enter takes nothing and the clip just reviewed is not reviewed a second time.
    void photosStartsEmptyAfterFiles()
    {
        PlanFolders folders;
        Journey j;
        QVERIFY(j.start({390, 844}));
        const QString clip = writeClip(QDir::homePath() + QStringLiteral("/Harbour walk.mp4"));
        QVERIFY(!clip.isEmpty());
        QVERIFY(j.openTab(QStringLiteral("Review")));
        QVERIFY(j.click(QStringLiteral("filesButton")));
        QQuickItem *list = j.waitFor(QStringLiteral("reviewFileList"));
        QVERIFY(list);
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = j.findText(QStringLiteral("Harbour walk.mp4"), list)));
        QVERIFY(j.settle());
        QVERIFY(j.click(row));
        QVERIFY(j.click(QStringLiteral("reviewFileOpen")));
        QTRY_VERIFY(!j.find(QStringLiteral("reviewFileList")));
        QVERIFY(j.waitFor(QStringLiteral("reviewReportView"), nullptr, 120000));
        QCOMPARE(j.context()->fetchCount<ReviewRecord>(), 1);

        // Back to the tab's list, where the buttons are.
        QVERIFY(j.click(QStringLiteral("backButton")));
        QVERIFY(j.click(QStringLiteral("photosButton")));
        QQuickItem *name = j.waitFor(QStringLiteral("reviewFileName"));
        QVERIFY(name);
        QCOMPARE(name->property("text").toString(), QString());
        QVERIFY(!j.find(QStringLiteral("reviewFileOpen"))->isEnabled());
        // Enter is handled before the key call returns: a pick would start a run at once.
        QVERIFY(j.settle());
        j.key(Qt::Key_Return);
        QQuickItem *progress = j.find(QStringLiteral("importProgress"));
        QVERIFY(!progress || !QmlTestEnv::showing(progress));
        QCOMPARE(j.context()->fetchCount<ReviewRecord>(), 1);
        j.key(Qt::Key_Escape);
        QTRY_VERIFY(!j.find(QStringLiteral("reviewFileList")));
        QCOMPARE(j.context()->fetchCount<ReviewRecord>(), 1);
    }

    // Which mounted volumes are offered as places: those the system mounts
    // removable drives on (directly inside a media folder, or on one), ready,
    // on a file system that holds files; named by their label, else by their
    // mount folder; in label order.
    void removableDrivesRule_data()
    {
        QTest::addColumn<QList<MountedVolume>>("mounted");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("udisks card and stick")
            << QList<MountedVolume>{{"/media/ana/EOS_DIGITAL", "EOS_DIGITAL", "vfat", true},
                                    {"/run/media/ana/Stick/", "Backup", "exfat", true}}
            << QStringList{"Backup=/run/media/ana/Stick", "EOS_DIGITAL=/media/ana/EOS_DIGITAL"};
        QTest::newRow("no label: the mount folder") << QList<MountedVolume>{{"/media/ana/3A2B-1C0D", "", "exfat", true}}
                                                    << QStringList{"3A2B-1C0D=/media/ana/3A2B-1C0D"};
        QTest::newRow("by hand under /mnt and on /mnt")
            << QList<MountedVolume>{{"/mnt/card", "", "vfat", true}, {"/mnt", "SD", "exfat", true}}
            << QStringList{"card=/mnt/card", "SD=/mnt"};
        QTest::newRow("system and elsewhere") << QList<MountedVolume>{{"/", "", "ext4", true},
                                                                      {"/home", "", "ext4", true},
                                                                      {"/boot/efi", "", "vfat", true},
                                                                      {"/media/ana/deeper/card", "card", "vfat", true},
                                                                      {"/media/rui/Card", "Card", "vfat", true}}
                                              << QStringList{};
        QTest::newRow("in memory, a snap, an automount stand-in, not ready")
            << QList<MountedVolume>{{"/media/ana/ram", "ram", "tmpfs", true},
                                    {"/media/ana/app", "app", "squashfs", true},
                                    {"/mnt/net", "net", "autofs", true},
                                    {"/media/ana/Slow", "Slow", "vfat", false}}
            << QStringList{};
        QTest::newRow("mounted twice") << QList<MountedVolume>{{"/mnt/x", "X", "vfat", true},
                                                               {"/mnt/x/", "X", "vfat", true}}
                                       << QStringList{"X=/mnt/x"};
    }
    void removableDrivesRule()
    {
        QFETCH(QList<MountedVolume>, mounted);
        QFETCH(QStringList, offered);
        QStringList got;
        const QStringList media{"/media/ana", "/run/media/ana", "/media", "/mnt"};
        for (const MountedVolume &v : ReviewFilePicker::removableDrives(mounted, media))
            got << v.label + u'=' + v.rootPath;
        QCOMPARE(got, offered);
    }

    // A memory card is a place of the panel, by its label, whichever button
    // opened it; opening it lists its clips. A card put in while the panel
    // is closed is there at its next opening; what the system mounts in
    // memory, or that is not ready, is not offered.
    void memoryCardsArePlaces_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("button");
        QTest::newRow("Files, en") << "en"
                                   << "filesButton";
        QTest::newRow("Photos, pt") << "pt"
                                    << "photosButton";
    }
    void memoryCardsArePlaces()
    {
        QFETCH(QString, language);
        QFETCH(QString, button);
        PlanFolders folders;
        const QString media = QDir::homePath() + QStringLiteral("/media");
        for (const char *folder : {"EOS_DIGITAL/DCIM", "ram", "Slow", "3A2B-1C0D"})
            QVERIFY(QDir(media).mkpath(QLatin1String(folder)));
        for (const char *clip : {"EOS_DIGITAL/MVI_0001.MP4", "EOS_DIGITAL/MVI_0002.MOV"}) {
            QFile file(media + u'/' + QLatin1String(clip));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QList<MountedVolume> mounted{{media + QStringLiteral("/ram"), QStringLiteral("RAM"), "tmpfs", true},
                                     {media + QStringLiteral("/Slow"), QStringLiteral("Slow"), "vfat", false}};
        ReviewFilePicker::setVolumeSource([&mounted] { return mounted; }, {media});
        const auto restore = qScopeGuard([] { QmlTestEnv::hideMachineDrives(); });

        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start({390, 844}));
        QVERIFY(j.openTab(language == QLatin1String("pt") ? QStringLiteral("Rever") : QStringLiteral("Review")));
        QVERIFY(j.click(button));
        QVERIFY(j.waitFor(QStringLiteral("reviewFileList")));
        QVERIFY(j.settle());
        QVERIFY2(!placeTitles(j).contains(QStringLiteral("RAM")), qPrintable(placeTitles(j).join(u'|')));
        QVERIFY(!placeTitles(j).contains(QStringLiteral("Slow")));
        j.key(Qt::Key_Escape);
        QTRY_VERIFY(!j.find(QStringLiteral("reviewFileList")));

        // The card goes in.
        mounted << MountedVolume{media + QStringLiteral("/EOS_DIGITAL"), QStringLiteral("EOS_DIGITAL"), "exfat", true}
                << MountedVolume{media + QStringLiteral("/3A2B-1C0D"), QString(), "vfat", true};
        QVERIFY(j.click(button));
        QQuickItem *list = j.waitFor(QStringLiteral("reviewFileList"));
        QVERIFY(list);
        QVERIFY(j.settle());
        QTRY_VERIFY2(placeTitles(j).contains(QStringLiteral("EOS_DIGITAL")), qPrintable(placeTitles(j).join(u'|')));
        // Each drive joins as it answers.
        QTRY_VERIFY(placeTitles(j).contains(QStringLiteral("3A2B-1C0D")));
        QVERIFY(!placeTitles(j).contains(QStringLiteral("RAM")));
        QQuickItem *card = place(j, QStringLiteral("EOS_DIGITAL"));
        QVERIFY(card);
        QAccessibleInterface *named = QAccessible::queryAccessibleInterface(card);
        QVERIFY(named);
        QCOMPARE(named->text(QAccessible::Name), QStringLiteral("EOS_DIGITAL"));
        QVERIFY(j.click(card));
        QTRY_COMPARE(listedFolder(list), QUrl::fromLocalFile(media + QStringLiteral("/EOS_DIGITAL")));
        QTRY_VERIFY(j.findText(QStringLiteral("MVI_0001.MP4"), list));
        QVERIFY(j.findText(QStringLiteral("MVI_0002.MOV"), list));
        QVERIFY(j.findText(QStringLiteral("DCIM"), list));
        j.key(Qt::Key_Escape);
        QTRY_VERIFY(!j.find(QStringLiteral("reviewFileList")));
    }

    // A card whose reader stalls as the panel opens (asking it waits until
    // the card answers: here until the test lets it): the panel opens at once
    // with the folders and the card that answers, and after a moment shows
    // the stalled one as not answering, to the eye and to assistive
    // technology, where it cannot be opened. Once it answers, the next
    // opening offers it as any card.
    void stalledCardIsShownAsSuch_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("stalled");
        QTest::addColumn<QString>("why");
        QTest::newRow("Files, en") << "en"
                                   << "filesButton"
                                   << "STALLED (not answering)"
                                   << "This drive isn't answering: the card or its reader may have stalled. Take the "
                                      "card out and put it in again, or try another reader.";
        QTest::newRow("Photos, pt") << "pt"
                                    << "photosButton"
                                    << "STALLED (não responde)"
                                    << "Esta unidade não responde: o cartão ou o leitor podem ter bloqueado. Retira o "
                                       "cartão e volta a pô-lo, ou experimenta outro leitor.";
    }
    void stalledCardIsShownAsSuch()
    {
        QFETCH(QString, language);
        QFETCH(QString, button);
        QFETCH(QString, stalled);
        QFETCH(QString, why);
        PlanFolders folders;
        const QString media = QDir::homePath() + QStringLiteral("/media");
        for (const char *folder : {"EOS_DIGITAL/DCIM", "STALLED"})
            QVERIFY(QDir(media).mkpath(QLatin1String(folder)));
        {
            QFile clip(media + QStringLiteral("/EOS_DIGITAL/MVI_0001.MP4"));
            QVERIFY(clip.open(QIODevice::WriteOnly));
        }
        struct Gate {
            std::mutex mutex;
            std::condition_variable opened;
            bool open = false;
        };
        const auto gate = std::make_shared<Gate>();
        auto letGo = [gate] {
            const std::lock_guard lock(gate->mutex);
            gate->open = true;
            gate->opened.notify_all();
        };
        const QList<MountedVolume> mounted{{media + QStringLiteral("/EOS_DIGITAL"), "EOS_DIGITAL", "exfat", true},
                                           {media + QStringLiteral("/STALLED"), "STALLED", "vfat", true}};
        ReviewFilePicker::setVolumeSource([mounted] { return mounted; }, {media},
                                          [gate](const MountedVolume &v) {
                                              if (v.label == QLatin1String("STALLED")) {
                                                  std::unique_lock lock(gate->mutex);
                                                  gate->opened.wait(lock, [&gate] { return gate->open; });
                                              }
                                              return v;
                                          });
        const auto restore = qScopeGuard([letGo] {
            letGo();
            QmlTestEnv::hideMachineDrives();
        });

        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start({390, 844}));
        QVERIFY(j.openTab(language == QLatin1String("pt") ? QStringLiteral("Rever") : QStringLiteral("Review")));
        QVERIFY(j.click(button));
        QQuickItem *list = j.waitFor(QStringLiteral("reviewFileList"));
        QVERIFY(list);
        QTRY_VERIFY2(placeTitles(j).contains(QStringLiteral("EOS_DIGITAL")), qPrintable(placeTitles(j).join(u'|')));
        QTRY_VERIFY_WITH_TIMEOUT(place(j, stalled), 30000);
        QQuickItem *card = place(j, stalled);
        QVERIFY(!card->isEnabled());
        QAccessibleInterface *named = QAccessible::queryAccessibleInterface(card);
        QVERIFY(named);
        QCOMPARE(named->text(QAccessible::Name), stalled);
        QCOMPARE(named->text(QAccessible::Description), why);
        // A click on it does nothing; the card that answers opens.
        j.click(card);
        QVERIFY(listedFolder(list) != QUrl::fromLocalFile(media + QStringLiteral("/STALLED")));
        QVERIFY(j.click(place(j, QStringLiteral("EOS_DIGITAL"))));
        QTRY_VERIFY(j.findText(QStringLiteral("MVI_0001.MP4"), list));
        j.key(Qt::Key_Escape);
        QTRY_VERIFY(!j.find(QStringLiteral("reviewFileList")));

        // The card answers.
        letGo();
        QVERIFY(j.click(button));
        QVERIFY(j.waitFor(QStringLiteral("reviewFileList")));
        QTRY_VERIFY2(place(j, QStringLiteral("STALLED")), qPrintable(placeTitles(j).join(u'|')));
        QVERIFY(place(j, QStringLiteral("STALLED"))->isEnabled());
        QVERIFY(!placeTitles(j).contains(stalled));
        j.key(Qt::Key_Escape);
        QTRY_VERIFY(!j.find(QStringLiteral("reviewFileList")));
    }

    // A card that stops answering while the user browses it (looking at a
    // path on it waits until the test lets it), a folder of it opened or a
    // path on it typed: the window keeps answering, and the panel says the
    // drive is not answering, in the user's language, while the look waits.
    // A card that stops once its folder was opened, while its files are
    // looked at: nothing is offered and the drive is said to be not
    // answering until they answer, then only the files that can be opened.
    void stalledFolderIsShownAsSuch_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<bool>("rowsStall");
        QTest::addColumn<QString>("why");
        const QString en = QStringLiteral("This drive isn't answering: the card or its reader may have stalled. Take "
                                          "the card out and put it in again, or try another reader.");
        const QString pt = QStringLiteral("Esta unidade não responde: o cartão ou o leitor podem ter bloqueado. "
                                          "Retira o cartão e volta a pô-lo, ou experimenta outro leitor.");
        QTest::newRow("folder opened, en") << "en" << false << false << en;
        QTest::newRow("folder opened, pt") << "pt" << false << false << pt;
        QTest::newRow("path typed, en") << "en" << true << false << en;
        QTest::newRow("path typed, pt") << "pt" << true << false << pt;
        QTest::newRow("files listed, en") << "en" << false << true << en;
    }
    void stalledFolderIsShownAsSuch()
    {
        QFETCH(QString, language);
        QFETCH(bool, typed);
        QFETCH(bool, rowsStall);
        QFETCH(QString, why);
        PlanFolders folders;
        const QString stalled = QDir::homePath() + QStringLiteral("/CARD/DCIM");
        QVERIFY(QDir().mkpath(stalled));
        const auto release = qScopeGuard([stalled] { releasePipe(stalled + QStringLiteral("/MVI_0003.MP4")); });
        QVERIFY(fileAndPipe(stalled, QStringLiteral("MVI_0002.MP4"), QStringLiteral("MVI_0003.MP4"),
                            QStringLiteral("MVI_0004.MP4")));
        struct Gate {
            std::mutex mutex;
            std::condition_variable opened;
            bool open = false;
            std::atomic<bool> waiting = false;
            std::atomic<bool> stalls = false; // the card stops once its folder is opened
        };
        const auto gate = std::make_shared<Gate>();
        auto letGo = [gate] {
            const std::lock_guard lock(gate->mutex);
            gate->open = true;
            gate->opened.notify_all();
        };
        // The folder and what lies in it, or only what lies in it.
        const QString stalling = rowsStall ? stalled + u'/' : stalled;
        ReviewFilePicker::setDriveWait([gate, stalling](const QString &path) {
            if (!gate->stalls || !path.startsWith(stalling))
                return;
            std::unique_lock lock(gate->mutex);
            gate->waiting = true;
            // Bounded, so that a look on the window's thread fails the test rather than hang it.
            gate->opened.wait_for(lock, std::chrono::seconds(20), [&gate] { return gate->open; });
            gate->waiting = false;
        });
        const auto restore = qScopeGuard([letGo] {
            letGo();
            ReviewFilePicker::setDriveWait({});
        });

        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start({390, 844}));
        QVERIFY(j.openTab(language == QLatin1String("pt") ? QStringLiteral("Rever") : QStringLiteral("Review")));
        QVERIFY(j.click(QStringLiteral("filesButton")));
        QQuickItem *list = j.waitFor(QStringLiteral("reviewFileList"));
        QVERIFY(list);
        QQuickItem *shown = nullptr;
        if (typed) {
            gate->stalls = true;
            QVERIFY(j.click(QStringLiteral("reviewFileName")));
            j.type(QStringLiteral("~/CARD/DCIM/MVI_0001.MP4"));
            j.key(Qt::Key_Return);
            shown = j.waitFor(QStringLiteral("reviewFileProblem"));
        } else {
            for (const QString &name : {QStringLiteral("CARD"), QStringLiteral("DCIM")}) {
                QQuickItem *row = nullptr;
                QTRY_VERIFY((row = j.findText(name, list)));
                QVERIFY(j.settle());
                gate->stalls = name == QLatin1String("DCIM");
                QVERIFY(doubleClick(j, row));
            }
            shown = j.waitFor(QStringLiteral("reviewFileEmpty"));
        }
        QTRY_VERIFY(gate->waiting.load());
        if (rowsStall) {
            // Not one file offered, nor the folder said to be empty.
            QCOMPARE(j.find(QStringLiteral("reviewFileFolder"))->property("text").toString(),
                     QStringLiteral("~/CARD/DCIM"));
            QCOMPARE(list->property("count").toInt(), 0);
        }
        QVERIFY(shown);
        QTRY_COMPARE_WITH_TIMEOUT(shown->property("text").toString(), why, 10000);
        QVERIFY(gate->waiting.load());
        // Keys still reach the window while the look waits.
        QVERIFY(j.click(QStringLiteral("reviewFileName")));
        j.type(QStringLiteral("clip"));
        QTRY_VERIFY(j.find(QStringLiteral("reviewFileName"))->property("text").toString().contains(u"clip"));
        QVERIFY(gate->waiting.load());
        QVERIFY(j.find(QStringLiteral("reviewFileList")));
        if (rowsStall) {
            // The card answers: the clip is offered, the pipe and the link to it are not.
            letGo();
            QTRY_VERIFY(j.findText(QStringLiteral("MVI_0002.MP4"), list));
            QVERIFY(j.settle());
            QCOMPARE(list->property("count").toInt(), 1);
        }
        j.key(Qt::Key_Escape);
        QTRY_VERIFY(!j.find(QStringLiteral("reviewFileList")));
    }

    // A card whose reader stalls while the user browses it, opened from its
    // place, from a folder row (double-clicked, or with the keyboard) or with "Up
    // one folder": the window's thread never looks at the card, and the
    // window goes on answering keys. The panel says the folder is being
    // read, after a moment that the drive is not answering, and shows the
    // folder's rows once the card answers.
    void stalledCardNeverHoldsTheWindow_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("reading");
        QTest::addColumn<QString>("why");
        const QString en = QStringLiteral("This drive isn't answering: the card or its reader may have stalled. Take "
                                          "the card out and put it in again, or try another reader.");
        const QString pt = QStringLiteral("Esta unidade não responde: o cartão ou o leitor podem ter bloqueado. "
                                          "Retira o cartão e volta a pô-lo, ou experimenta outro leitor.");
        const QString readingEn = QStringLiteral("Reading this folder…");
        const QString readingPt = QStringLiteral("A ler esta pasta…");
        QTest::newRow("the card's place, en") << "en"
                                              << "place"
                                              << "CARD"
                                              << "DCIM" << readingEn << en;
        QTest::newRow("a folder row, pt") << "pt"
                                          << "row"
                                          << "CARD/DCIM"
                                          << "MVI_0001.MP4" << readingPt << pt;
        QTest::newRow("a folder row by the keyboard, en") << "en"
                                                          << "keys"
                                                          << "CARD/DCIM"
                                                          << "MVI_0001.MP4" << readingEn << en;
        QTest::newRow("up one folder, pt") << "pt"
                                           << "up"
                                           << "CARD"
                                           << "DCIM" << readingPt << pt;
    }
    void stalledCardNeverHoldsTheWindow()
    {
        QFETCH(QString, language);
        QFETCH(QString, way);
        QFETCH(QString, opened);
        QFETCH(QString, row);
        QFETCH(QString, reading);
        QFETCH(QString, why);
        PlanFolders folders;
        const QString media = QDir::homePath() + QStringLiteral("/media");
        const QString card = media + QStringLiteral("/CARD");
        QVERIFY(QDir().mkpath(card + QStringLiteral("/DCIM/100CANON")));
        {
            QFile clip(card + QStringLiteral("/DCIM/MVI_0001.MP4"));
            QVERIFY(clip.open(QIODevice::WriteOnly));
        }
        ReviewFilePicker::setVolumeSource(
            [card] {
                return QList<MountedVolume>{{card, QStringLiteral("CARD"), "exfat", true}};
            },
            {media});
        const auto restore = qScopeGuard([] { QmlTestEnv::hideMachineDrives(); });

        Journey j;
        // The card answers before the window goes, whatever happened.
        const auto answer = qScopeGuard([] { BlockingDrive::answer(); });
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start({390, 844}));
        QVERIFY(j.openTab(language == QLatin1String("pt") ? QStringLiteral("Rever") : QStringLiteral("Review")));
        QVERIFY(j.click(QStringLiteral("filesButton")));
        QQuickItem *list = j.waitFor(QStringLiteral("reviewFileList"));
        QVERIFY(list);
        QTRY_VERIFY(place(j, QStringLiteral("CARD")));
        // Up to the folder the card is opened from, while it still answers.
        if (way != QLatin1String("place")) {
            QVERIFY(j.click(place(j, QStringLiteral("CARD"))));
            QTRY_VERIFY(j.findText(QStringLiteral("DCIM"), list));
        }
        if (way == QLatin1String("up")) {
            QVERIFY(doubleClick(j, j.findText(QStringLiteral("DCIM"), list)));
            QTRY_VERIFY(j.findText(QStringLiteral("MVI_0001.MP4"), list));
        }
        QVERIFY(j.settle());

        BlockingDrive::stall(card);
        if (way == QLatin1String("place")) {
            QVERIFY(j.click(place(j, QStringLiteral("CARD"))));
        } else if (way == QLatin1String("row")) {
            QVERIFY(doubleClick(j, j.findText(QStringLiteral("DCIM"), list)));
        } else if (way == QLatin1String("keys")) {
            QVERIFY(j.tabToName(QStringLiteral("reviewFileRow")));
            for (int i = 0; i < 5 && !j.focused()->property("fileIsDir").toBool(); ++i)
                j.key(Qt::Key_Down);
            QCOMPARE(j.focused()->property("fileName").toString(), QStringLiteral("DCIM"));
            j.key(Qt::Key_Return);
        } else {
            QVERIFY(j.click(QStringLiteral("reviewFileUpButton")));
        }
        QVERIFY2(!BlockingDrive::windowLooked(), "the window's thread looked at the card");
        QCOMPARE(listedFolder(list), QUrl::fromLocalFile(QDir::homePath() + QStringLiteral("/media/") + opened));
        QQuickItem *said = j.waitFor(QStringLiteral("reviewFileEmpty"));
        QVERIFY(said);
        QCOMPARE(said->property("text").toString(), reading);
        QTRY_VERIFY(BlockingDrive::waiting() > 0);
        QTRY_COMPARE_WITH_TIMEOUT(said->property("text").toString(), why, 10000);
        QCOMPARE(list->property("count").toInt(), 0);

        // Keys still reach the window while the card is silent.
        QVERIFY(j.click(QStringLiteral("reviewFileName")));
        j.type(QStringLiteral("clip"));
        QTRY_COMPARE(j.find(QStringLiteral("reviewFileName"))->property("text").toString(), QStringLiteral("clip"));
        QVERIFY(BlockingDrive::waiting() > 0);
        QVERIFY2(!BlockingDrive::windowLooked(), "the window's thread looked at the card");

        // The card answers: the folder's rows come.
        BlockingDrive::answer();
        QTRY_VERIFY(j.findText(row, list));
        QTRY_VERIFY(!j.find(QStringLiteral("reviewFileEmpty")));
        j.key(Qt::Key_Escape);
        QTRY_VERIFY(!j.find(QStringLiteral("reviewFileList")));
    }

    // Only what can be opened is listed: a pipe named as a clip, or a link
    // to one, is not; a link to a photo is. A pipe's name or path typed in
    // is refused with a message in the user's language, and the panel stays
    // open with nothing started.
    void pipesAreNeitherListedNorTaken_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("link, by name, en")
            << "en"
            << "card clip.mp4"
            << "Only ordinary files can be reviewed: this is a pipe, a device or a folder.";
        QTest::newRow("pipe, by path, pt")
            << "pt"
            << "~/Pictures/pipe.mp4"
            << "Só se podem rever ficheiros comuns: isto é um pipe, um dispositivo ou uma pasta.";
        QTest::newRow("missing, pt") << "pt"
                                     << "gone.mp4"
                                     << "Este ficheiro não existe: verifica o nome e a pasta.";
    }
    void pipesAreNeitherListedNorTaken()
    {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        PlanFolders folders;
        const QString pictures = QDir::homePath() + QStringLiteral("/Pictures");
        QVERIFY(QDir().mkpath(pictures));
        const QString pipe = pictures + QStringLiteral("/pipe.mp4");
        const auto release = qScopeGuard([pipe] { releasePipe(pipe); });
        QVERIFY(fileAndPipe(pictures, QStringLiteral("Dawn.jpg"), QStringLiteral("pipe.mp4"),
                            QStringLiteral("card clip.mp4")));
        QVERIFY(QFile::link(pictures + QStringLiteral("/Dawn.jpg"), pictures + QStringLiteral("/Dawn link.jpg")));

        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start({390, 844}));
        QVERIFY(j.openTab(language == QLatin1String("pt") ? QStringLiteral("Rever") : QStringLiteral("Review")));
        QVERIFY(j.click(QStringLiteral("photosButton")));
        QQuickItem *list = j.waitFor(QStringLiteral("reviewFileList"));
        QVERIFY(list);
        QTRY_VERIFY(j.findText(QStringLiteral("Dawn link.jpg"), list));
        QVERIFY(j.settle());
        QCOMPARE(list->property("count").toInt(), 2);
        QVERIFY(j.findText(QStringLiteral("Dawn.jpg"), list));
        QVERIFY(!j.findText(QStringLiteral("card clip.mp4"), list));

        QVERIFY(j.click(QStringLiteral("reviewFileName")));
        j.type(typed);
        j.key(Qt::Key_Return);
        QQuickItem *problem = j.waitFor(QStringLiteral("reviewFileProblem"));
        QVERIFY(problem);
        QCOMPARE(problem->property("text").toString(), message);
        QVERIFY(j.find(QStringLiteral("reviewFileList")));
        QQuickItem *progress = j.find(QStringLiteral("importProgress"));
        QVERIFY(!progress || !QmlTestEnv::showing(progress));
        // Typing again clears it.
        j.type(QStringLiteral("x"));
        QTRY_VERIFY(!QmlTestEnv::showing(problem));
        j.key(Qt::Key_Escape);
        QTRY_VERIFY(!j.find(QStringLiteral("reviewFileList")));
        QCOMPARE(j.context()->fetchCount<ReviewRecord>(), 0);
    }

    // A folder that cannot be read says so, rather than that it holds no clips.
    void unreadableFolderSaysSo()
    {
        if (::geteuid() == 0)
            QSKIP("the superuser reads every folder");
        PlanFolders folders;
        const QString locked = QDir::homePath() + QStringLiteral("/Locked");
        QVERIFY(QDir().mkpath(locked));
        QVERIFY(QFile::setPermissions(locked, QFileDevice::Permissions()));
        const auto unlock = qScopeGuard([locked] {
            QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        });
        Journey j;
        Preferences::instance().setAppLanguage(QStringLiteral("pt"));
        QVERIFY(j.start({390, 844}));
        QVERIFY(j.openTab(QStringLiteral("Rever")));
        QVERIFY(j.click(QStringLiteral("filesButton")));
        QQuickItem *list = j.waitFor(QStringLiteral("reviewFileList"));
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = j.findText(QStringLiteral("Locked"), list)));
        QVERIFY(j.settle());
        QVERIFY(doubleClick(j, row));
        QTRY_COMPARE(listedFolder(list), QUrl::fromLocalFile(locked));
        QQuickItem *empty = j.waitFor(QStringLiteral("reviewFileEmpty"));
        QVERIFY(empty);
        QTRY_COMPARE(empty->property("text").toString(),
                     QStringLiteral("Não é possível ler esta pasta: não tens permissão para a abrir."));
        j.key(Qt::Key_Escape);
    }

    // A folder opened with Enter shows its first row as the keyboard's, and
    // the keys work on from there at once: Down, Up, Enter into the next
    // folder and Space to tick a clip.
    void reviewPanelOpensFoldersFromTheKeyboard_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("desktop") << QSize(1280, 800);
        QTest::newRow("phone") << QSize(390, 844);
    }
    void reviewPanelOpensFoldersFromTheKeyboard()
    {
        QFETCH(QSize, size);
        PlanFolders folders;
        QDir home(QDir::homePath());
        QVERIFY(home.mkpath(QStringLiteral("Footage/Day 2")));
        for (const char *clip : {"Footage/Dawn one.mp4", "Footage/Day 2/Dawn two.mp4"}) {
            QFile file(home.filePath(QLatin1String(clip)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not really a clip");
        }
        Journey j;
        QVERIFY(j.start(size));
        QVERIFY(j.openTab(QStringLiteral("Review")));
        QVERIFY(j.click(QStringLiteral("filesButton")));
        QQuickItem *list = j.waitFor(QStringLiteral("reviewFileList"));
        QVERIFY(list);
        QTRY_VERIFY(list->property("count").toInt() > 0);
        QVERIFY(j.settle());
        auto current = [&]() -> QString {
            QQuickItem *row = list->property("currentItem").value<QQuickItem *>();
            return row && row->property("highlighted").toBool() && QmlTestEnv::showing(row)
                       ? row->property("fileName").toString()
                       : QString();
        };
        // The keyboard is in the list: down to the folder.
        for (int i = 0; i < 10 && current() != QLatin1String("Footage"); ++i)
            j.key(Qt::Key_Down);
        QCOMPARE(current(), QStringLiteral("Footage"));
        j.key(Qt::Key_Return);
        QTRY_COMPARE(listedFolder(list), QUrl::fromLocalFile(home.filePath(QStringLiteral("Footage"))));
        QTRY_COMPARE(current(), QStringLiteral("Day 2"));
        j.key(Qt::Key_Down);
        QCOMPARE(current(), QStringLiteral("Dawn one.mp4"));
        j.key(Qt::Key_Up);
        QCOMPARE(current(), QStringLiteral("Day 2"));
        j.key(Qt::Key_Return);
        QTRY_COMPARE(listedFolder(list), QUrl::fromLocalFile(home.filePath(QStringLiteral("Footage/Day 2"))));
        QTRY_COMPARE(current(), QStringLiteral("Dawn two.mp4"));
        j.key(Qt::Key_Space);
        QTRY_VERIFY(j.find(QStringLiteral("reviewFileOpen"))->isEnabled());
        j.key(Qt::Key_Escape);
        QTRY_VERIFY(!j.find(QStringLiteral("reviewFileList")));
    }

    // A finished review opens its report, and the list's row with the
    // keyboard is that report's: Enter there opens the report on screen,
    // never the one the keyboard was on before.
    void reviewListFollowsTheNewReport_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("desktop") << QSize(1280, 800);
        QTest::newRow("phone") << QSize(390, 844);
    }
    void reviewListFollowsTheNewReport()
    {
        QFETCH(QSize, size);
        PlanFolders folders;
        Journey j;
        QVERIFY(j.start(size));
        for (const char *title : {"Older clip", "Old clip"})
            j.context()->insert(new ReviewRecord(QString::fromLatin1(title), ReviewKind::video, std::nullopt,
                                                 QStringLiteral("640×360"), std::nullopt, {}, {}, std::nullopt,
                                                 std::nullopt, std::nullopt));
        const QString clip = writeClip(QDir::homePath() + QStringLiteral("/Harbour walk.mp4"));
        QVERIFY(!clip.isEmpty());
        QVERIFY(j.openTab(QStringLiteral("Review")));
        QQuickItem *reviews = j.waitFor(QStringLiteral("reviewList"));
        QVERIFY(reviews);
        QVERIFY(j.waitFor(QStringLiteral("reviewRow")));
        QVERIFY(j.settle());
        auto focused = [&] { return j.window()->activeFocusItem(); };
        auto recordOf = [](QQuickItem *row) {
            QQuickItem *content = row ? row->property("contentItem").value<QQuickItem *>() : nullptr;
            return content ? content->property("record").value<QObject *>() : nullptr;
        };
        auto report = [&]() -> QObject * {
            QQuickItem *page = j.find(QStringLiteral("reviewReportView"));
            return page ? page->property("record").value<QObject *>() : nullptr;
        };

        // The keyboard opens the second row's report.
        for (int i = 0; i < 120 && !(focused() && focused()->objectName() == QLatin1String("reviewRow")); ++i)
            j.key(Qt::Key_Tab);
        QVERIFY(focused() && focused()->objectName() == QLatin1String("reviewRow"));
        j.key(Qt::Key_Down);
        QObject *old = recordOf(focused());
        QVERIFY(old);
        j.key(Qt::Key_Return);
        QTRY_COMPARE(report(), old);
        if (size.width() < 700) {
            QVERIFY(j.click(QStringLiteral("backButton")));
            QTRY_VERIFY(j.find(QStringLiteral("filesButton")));
        }

        // A clip reviewed from the Files button.
        QVERIFY(j.click(QStringLiteral("filesButton")));
        QQuickItem *list = j.waitFor(QStringLiteral("reviewFileList"));
        QVERIFY(list);
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = j.findText(QStringLiteral("Harbour walk.mp4"), list)));
        QVERIFY(j.settle());
        QVERIFY(j.click(row));
        QVERIFY(j.click(QStringLiteral("reviewFileOpen")));
        QTRY_VERIFY(!j.find(QStringLiteral("reviewFileList")));
        QTRY_VERIFY_WITH_TIMEOUT(report() && report() != old, 120000);
        QObject *fresh = report();
        QCOMPARE(fresh->property("title").toString(), QStringLiteral("Harbour walk"));
        QVERIFY(j.settle());

        // The list's stop is the new report's row, wherever the keyboard is.
        QTRY_COMPARE(recordOf(reviews->property("currentItem").value<QQuickItem *>()), fresh);
        for (QQuickItem *r : j.findAll(QStringLiteral("reviewRow")))
            if (r->hasActiveFocus())
                QCOMPARE(recordOf(r), fresh);
        if (size.width() < 700) {
            QVERIFY(j.click(QStringLiteral("backButton")));
            QTRY_VERIFY(j.find(QStringLiteral("filesButton")));
            QVERIFY(j.settle());
        }
        // Into the list with Tab, and Enter: the new report, not the old.
        for (int i = 0; i < 120 && !(focused() && focused()->objectName() == QLatin1String("reviewRow")); ++i)
            j.key(Qt::Key_Tab);
        QVERIFY(focused() && focused()->objectName() == QLatin1String("reviewRow"));
        QCOMPARE(recordOf(focused()), fresh);
        j.key(Qt::Key_Return);
        QTRY_COMPARE(report(), fresh);
    }

    // The Review panel lies inside the window at any width, speaks the
    // user's language only, and ticks several photos at once.
    void reviewPanelFitsTheWindow_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        QTest::newRow("pt phone") << "pt" << QSize(390, 844);
        QTest::newRow("pt desktop") << "pt" << QSize(1280, 800);
        QTest::newRow("en phone") << "en" << QSize(390, 844);
    }
    void reviewPanelFitsTheWindow()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        const bool pt = language == QLatin1String("pt");
        PlanFolders folders;
        QDir(QDir::homePath()).mkpath(QStringLiteral("Pictures"));
        for (const char *photo : {"Dawn one.jpg", "Dawn two.jpg"}) {
            QFile file(QDir::homePath() + QStringLiteral("/Pictures/") + QLatin1String(photo));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not really a photo");
        }
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        QVERIFY(j.openTab(pt ? QStringLiteral("Rever") : QStringLiteral("Review")));
        QVERIFY(j.click(QStringLiteral("photosButton")));
        QQuickItem *list = j.waitFor(QStringLiteral("reviewFileList"));
        QVERIFY(list);
        QTRY_COMPARE(list->property("count").toInt(), 2);
        QVERIFY(j.settle());

        // The panel (the list's popup) lies inside the window, not in a window of its own.
        QQuickItem *panel = list;
        while (panel->parentItem() && !panel->parentItem()->inherits("QQuickOverlay"))
            panel = panel->parentItem();
        const QRectF window(QPointF(0, 0), QSizeF(size));
        QVERIFY2(inside(sceneRect(panel), window), qPrintable(language));
        const QWidgetList widgets = QApplication::topLevelWidgets();
        QVERIFY(std::none_of(widgets.begin(), widgets.end(), [](QWidget *w) { return w->isVisible(); }));

        const QStringList english{"Photos",   "Files",    "Cancel", "Open",
                                  "Home",     "Pictures", "Videos", "File name or path",
                                  "Look in:", "Folder"};
        QStringList shown;
        for (const auto &[text, rect] : textsIn(panel)) {
            shown << text;
            QVERIFY2(inside(rect, window), qPrintable(text));
        }
        QVERIFY2(shown.contains(pt ? QStringLiteral("Fotografias") : QStringLiteral("Photos")),
                 qPrintable(shown.join(u'|')));
        QVERIFY2(shown.contains(pt ? QStringLiteral("Cancelar") : QStringLiteral("Cancel")),
                 qPrintable(shown.join(u'|')));
        if (pt)
            for (const QString &text : std::as_const(shown))
                QVERIFY2(!english.contains(text), qPrintable(text));

        for (const char *photo : {"Dawn one.jpg", "Dawn two.jpg"}) {
            QQuickItem *row = j.findText(QString::fromLatin1(photo), list);
            QVERIFY(row);
            QVERIFY(j.click(row));
        }
        QTRY_COMPARE(j.find(QStringLiteral("reviewFileOpen"))->property("text").toString(),
                     pt ? QStringLiteral("Abrir 2") : QStringLiteral("Open 2"));
        QVERIFY(j.click(QStringLiteral("reviewFileCancel")));
        QTRY_VERIFY(!j.find(QStringLiteral("reviewFileList")));
    }
    // A memory card that stops answering while a file dialog looks at it,
    // opened from a folder row or as the folder a plan was last imported
    // from: the window's thread never looks at the card, and the window goes
    // on answering. The dialog says it is reading the folder, after a moment
    // that the drive is not answering, and lists the folder once it answers.
    void fileDialogsNeverWaitOnACard_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("remembered");
        QTest::newRow("plan import, a folder, en") << "import"
                                                   << "en" << false;
        QTest::newRow("plan import, the remembered folder, pt") << "import"
                                                                << "pt" << true;
        QTest::newRow("plan export, a folder, pt") << "export"
                                                   << "pt" << false;
        QTest::newRow("plan export, the remembered folder, en") << "export"
                                                                << "en" << true;
        QTest::newRow("Save PDF As, a folder, en") << "pdf"
                                                   << "en" << false;
        QTest::newRow("Add image, a folder, pt") << "storyboard"
                                                 << "pt" << false;
    }
    void fileDialogsNeverWaitOnACard()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, language);
        QFETCH(bool, remembered);
        const bool pt = language == QLatin1String("pt");
        PlanHome home({}, {});
        const QString card = startFolderOf(dialog, home) + QStringLiteral("/CARD");
        QVERIFY(QDir().mkpath(card + QStringLiteral("/DCIM")));
        QVERIFY(emptyFiles(card, {QStringLiteral("SHOOT.LOMVU.JSON")}));
        if (remembered)
            FilePickers::rememberPlanFolder(QUrl::fromLocalFile(card + QStringLiteral("/SHOOT.LOMVU.JSON")));

        Journey j;
        // The card answers before the window goes, whatever happened.
        const auto answer = qScopeGuard([] { BlockingDrive::answer(); });
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start({390, 844}));
        GuiStallMeter meter;
        QQuickItem *list = openDialog(j, dialog, pt, [&] {
            if (remembered) {
                BlockingDrive::stall(card);
                meter.start();
            }
        });
        QVERIFY(list);
        if (!remembered) {
            QQuickItem *row = nullptr;
            QTRY_VERIFY((row = j.findText(QStringLiteral("CARD"), list)));
            QVERIFY(j.settle());
            BlockingDrive::stall(card);
            meter.start();
            QTest::mouseDClick(j.window(), Qt::LeftButton, {},
                               row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint());
        }
        QVERIFY2(!BlockingDrive::windowLooked(), "the window's thread looked at the card");
        QCOMPARE(listedFolder(list), QUrl::fromLocalFile(card));
        QQuickItem *said = j.waitFor(QStringLiteral("fileDialogEmpty"));
        QVERIFY(said);
        QCOMPARE(said->property("text").toString(),
                 pt ? QStringLiteral("A ler esta pasta…") : QStringLiteral("Reading this folder…"));
        QTRY_VERIFY(BlockingDrive::waiting() > 0);
        QTRY_COMPARE_WITH_TIMEOUT(said->property("text").toString(),
                                  pt ? QStringLiteral("Esta unidade não responde: o cartão ou o leitor podem ter "
                                                      "bloqueado. Retira o cartão e volta a pô-lo, ou experimenta "
                                                      "outro leitor.")
                                     : QStringLiteral("This drive isn't answering: the card or its reader may have "
                                                      "stalled. Take the card out and put it in again, or try "
                                                      "another reader."),
                                  10000);
        QCOMPARE(list->property("count").toInt(), 0);

        // Keys still reach the window while the card is silent.
        j.key(Qt::Key_L, Qt::ControlModifier);
        QQuickItem *path = j.waitFor(QStringLiteral("fileDialogPathField"));
        QVERIFY(path);
        j.type(QStringLiteral("x"));
        QTRY_COMPARE(path->property("text").toString(), QStringLiteral("x"));
        QVERIFY(BlockingDrive::waiting() > 0);
        QVERIFY2(!BlockingDrive::windowLooked(), "the window's thread looked at the card");
        const qint64 longest = meter.stop();
        QVERIFY2(longest < 1500, qPrintable(QString::number(longest)));

        // The card answers: the folder's rows come.
        BlockingDrive::answer();
        QTRY_VERIFY(j.findText(QStringLiteral("DCIM"), list));
        QTRY_VERIFY(!j.find(QStringLiteral("fileDialogEmpty")));
        QVERIFY(j.click(QStringLiteral("fileDialogCancel")));
        QTRY_VERIFY(!j.find(QStringLiteral("fileDialogListView")));
    }

    // Saving a plan or a PDF over a file on a card whose reader stalls: the
    // file is written off the window's thread, which never looks at the card
    // and goes on answering. The window says it is saving, then that the
    // drive is not answering; stopping the wait says what became of the
    // file. A card that stalls before the write, or in the sync of what was
    // written (where a real card stalls: the rest went to the page cache),
    // keeps the file there as it was, even once the card answers again (the
    // dropped write then ends without touching it): the file was not saved.
    // One that stalls in the rename that puts the file in place may still
    // do it, and the window says so. The shoot stays as it was.
    void savingNeverWaitsOnACard_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("alert");
        QTest::addColumn<BlockingDrive::Stall>("stall");
        QTest::addColumn<QString>("said");
        const QString notSaved = QStringLiteral("The file wasn't saved: its drive didn't answer.");
        const QString notSavedPt = QStringLiteral("O ficheiro não foi guardado: a unidade não respondeu.");
        using BlockingDrive::Stall;
        QTest::newRow("plan export, en phone") << "export"
                                               << "en" << QSize(390, 844) << "harbour.lomvu.json"
                                               << "Couldn't export the plan" << Stall::looks << notSaved;
        QTest::newRow("plan export, pt desktop") << "export"
                                                 << "pt" << QSize(1280, 800) << "harbour.lomvu.json"
                                                 << "Não foi possível exportar o plano" << Stall::looks << notSavedPt;
        QTest::newRow("Save PDF As, en desktop") << "pdf"
                                                 << "en" << QSize(1280, 800) << "harbour-plan.pdf"
                                                 << "Couldn't save the PDF" << Stall::looks << notSaved;
        QTest::newRow("Save PDF As, pt phone") << "pdf"
                                               << "pt" << QSize(390, 844) << "harbour-plan.pdf"
                                               << "Não foi possível guardar o PDF" << Stall::looks << notSavedPt;
        QTest::newRow("plan export, in the sync, en desktop") << "export"
                                                              << "en" << QSize(1280, 800) << "harbour.lomvu.json"
                                                              << "Couldn't export the plan" << Stall::syncs << notSaved;
        QTest::newRow("Save PDF As, in the sync, pt phone")
            << "pdf"
            << "pt" << QSize(390, 844) << "harbour-plan.pdf"
            << "Não foi possível guardar o PDF" << Stall::syncs << notSavedPt;
        QTest::newRow("plan export, in the rename, pt phone")
            << "export"
            << "pt" << QSize(390, 844) << "harbour.lomvu.json"
            << "Não foi possível exportar o plano" << Stall::renames
            << "A unidade não respondeu enquanto o ficheiro era posto no lugar: quando responder, o ficheiro "
               "pode ficar guardado.";
        QTest::newRow("Save PDF As, in the rename, en desktop")
            << "pdf"
            << "en" << QSize(1280, 800) << "harbour-plan.pdf"
            << "Couldn't save the PDF" << Stall::renames
            << "The drive didn't answer while the file was being put in place: once it answers, the file may be "
               "saved after all.";
    }
    void savingNeverWaitsOnACard()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, language);
        QFETCH(QSize, size);
        QFETCH(QString, name);
        QFETCH(QString, alert);
        QFETCH(BlockingDrive::Stall, stall);
        QFETCH(QString, said);
        const bool pt = language == QLatin1String("pt");
        FilePickers::forgetPlanFolder();
        PlanHome home({}, {});
        const QString card = cardWithClientsCopy(home, name);
        QVERIFY(!card.isEmpty());
        const QString earlier = card + u'/' + name;

        Journey j;
        // The card answers before the window goes, whatever happened.
        const auto answer = qScopeGuard([] { BlockingDrive::answer(); });
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        QVERIFY(saveOverOnTheCard(j, dialog, pt, name));

        BlockingDrive::stall(card, stall);
        GuiStallMeter meter;
        meter.start();
        QVERIFY(j.click(QStringLiteral("replaceFileButton")));
        QVERIFY2(!BlockingDrive::windowLooked(), "the window's thread looked at the card");
        QQuickItem *saving = j.waitFor(QStringLiteral("fileSavingTitle"));
        QVERIFY(saving);
        QCOMPARE(saving->property("text").toString(),
                 (pt ? QStringLiteral("A guardar “%1”…") : QStringLiteral("Saving “%1”…")).arg(name));
        QTRY_VERIFY(BlockingDrive::waiting() > 0);
        // After a moment the drive is said not to answer.
        QQuickItem *problem = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((problem = j.find(QStringLiteral("fileSavingProblem"))), 10000);
        QCOMPARE(problem->property("text").toString(),
                 pt ? QStringLiteral("Esta unidade não responde: o cartão ou o leitor podem ter "
                                     "bloqueado. Retira o cartão e volta a pô-lo, ou experimenta "
                                     "outro leitor.")
                    : QStringLiteral("This drive isn't answering: the card or its reader may have "
                                     "stalled. Take the card out and put it in again, or try "
                                     "another reader."));
        QVERIFY(QmlTestEnv::showing(problem));
        QCOMPARE(contents(earlier), QByteArray("the client's copy"));
        QVERIFY2(!BlockingDrive::windowLooked(), "the window's thread looked at the card");
        const qint64 longest = meter.stop();
        QVERIFY2(longest < 1500, qPrintable(QString::number(longest)));

        // Stopping the wait says what became of the file.
        QVERIFY(j.click(QStringLiteral("fileSavingStop")));
        QQuickItem *title = j.waitFor(QStringLiteral("alertTitle"));
        QVERIFY(title);
        QCOMPARE(title->property("text").toString(), alert);
        QQuickItem *message = j.find(QStringLiteral("alertMessage"));
        QVERIFY(message);
        QCOMPARE(message->property("text").toString(), said);
        QTRY_VERIFY(!j.find(QStringLiteral("fileSavingTitle")));

        // The card answers: the write it was holding ends, and leaves the
        // file there as it was, or puts the whole new one in its place.
        BlockingDrive::answer();
        QTRY_COMPARE(DriveLooks::writesUnderWay(), 0);
        const QByteArray landed = contents(earlier);
        if (stall == BlockingDrive::Stall::renames)
            QVERIFY(landed.startsWith(dialog == QLatin1String("pdf") ? "%PDF" : "{"));
        else
            QCOMPARE(landed, QByteArray("the client's copy"));
        QCOMPARE(QDir(card).entryList(QDir::Files | QDir::Hidden), QStringList{name});
        QCOMPARE(j.context()->fetchCount<Shoot>(), 1);
        QCOMPARE(j.context()->fetch<Shoot>().first()->title(), QStringLiteral("Harbour"));
        QVERIFY(j.click(QStringLiteral("alertOkButton")));
        QTRY_VERIFY(!j.find(QStringLiteral("alertTitle")));
    }

    // Closing the window while a file is being saved onto a card that is
    // slow in its sync: the close waits for the file, and says so in the
    // saving popup. The card answers: the file is in place and the window
    // closes. Or the user stops waiting: the window stays to say the file
    // wasn't saved, the file there stays as it was, and the next close goes.
    // Nothing is left beside the file either way.
    void closingWaitsForTheSave_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("stopWaiting");
        QTest::newRow("plan export, the card answers, en desktop")
            << "export"
            << "en" << QSize(1280, 800) << "harbour.lomvu.json" << false;
        QTest::newRow("Save PDF As, the card answers, pt phone")
            << "pdf"
            << "pt" << QSize(390, 844) << "harbour-plan.pdf" << false;
        QTest::newRow("plan export, Stop Waiting, pt phone") << "export"
                                                             << "pt" << QSize(390, 844) << "harbour.lomvu.json" << true;
    }
    void closingWaitsForTheSave()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, language);
        QFETCH(QSize, size);
        QFETCH(QString, name);
        QFETCH(bool, stopWaiting);
        const bool pt = language == QLatin1String("pt");
        FilePickers::forgetPlanFolder();
        PlanHome home({}, {});
        const QString card = cardWithClientsCopy(home, name);
        QVERIFY(!card.isEmpty());
        const QString earlier = card + u'/' + name;

        Journey j;
        const auto answer = qScopeGuard([] { BlockingDrive::answer(); });
        QQuickWindow *window = saveHeldInTheSync(j, card, dialog, language, size, name);
        QVERIFY(window);

        // A close from the window system while the card holds the sync.
        QVERIFY(!window->close());
        QVERIFY(window->isVisible());
        QQuickItem *closing = j.waitFor(QStringLiteral("fileSavingClosing"));
        QVERIFY(closing);
        QCOMPARE(closing->property("text").toString(), closingOnceSaved(pt));
        QCOMPARE(contents(earlier), QByteArray("the client's copy"));

        if (!stopWaiting) {
            BlockingDrive::answer();
            QTRY_VERIFY(!window->isVisible());
            QTRY_COMPARE(DriveLooks::writesUnderWay(), 0);
            QVERIFY(contents(earlier).startsWith(dialog == QLatin1String("pdf") ? "%PDF" : "{"));
            QCOMPARE(QDir(card).entryList(QDir::Files | QDir::Hidden), QStringList{name});
            return;
        }
        QVERIFY(j.click(j.waitFor(QStringLiteral("fileSavingStop"), nullptr, 30000)));
        QQuickItem *message = j.waitFor(QStringLiteral("alertMessage"));
        QVERIFY(message);
        QCOMPARE(message->property("text").toString(),
                 QStringLiteral("O ficheiro não foi guardado: a unidade não respondeu."));
        QVERIFY(window->isVisible());
        BlockingDrive::answer();
        QTRY_COMPARE(DriveLooks::writesUnderWay(), 0);
        QCOMPARE(contents(earlier), QByteArray("the client's copy"));
        QCOMPARE(QDir(card).entryList(QDir::Files | QDir::Hidden), QStringList{name});
        QVERIFY(window->isVisible());
        QVERIFY(j.click(QStringLiteral("alertOkButton")));
        QTRY_VERIFY(!j.find(QStringLiteral("alertTitle")));
        QVERIFY(window->close());
    }

    // A session that ends (a terminating signal, as a logout sends) while a
    // file is being saved onto a card slow in its sync: the quit waits for
    // the file, as closing the window does, and the saving popup says so.
    // The card answers: the file is whole in place and the quit follows. Or
    // the user stops waiting: the quit follows all the same, stderr naming
    // the file not saved. Or the signal comes again: the quit goes at once,
    // stderr naming the file still being written.
    void terminatingSignalWaitsForTheSave_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("named");
        QTest::newRow("plan export, SIGTERM, the card answers, en desktop")
            << "export"
            << "en" << QSize(1280, 800) << "harbour.lomvu.json" << int(SIGTERM) << "answers" << QString();
        QTest::newRow("Save PDF As, SIGHUP, the card answers, pt phone")
            << "pdf"
            << "pt" << QSize(390, 844) << "harbour-plan.pdf" << int(SIGHUP) << "answers" << QString();
        QTest::newRow("Save PDF As, SIGTERM, Stop Waiting, en phone")
            << "pdf"
            << "en" << QSize(390, 844) << "harbour-plan.pdf" << int(SIGTERM) << "stop"
            << "Lomvu quit without saving “%1”. The file wasn't saved: its drive didn't answer.";
        QTest::newRow("plan export, SIGINT, signalled again, pt desktop")
            << "export"
            << "pt" << QSize(1280, 800) << "harbour.lomvu.json" << int(SIGINT) << "again"
            << "O Lomvu fechou sem guardar “%1”. O ficheiro ainda estava a ser escrito.";
        QTest::newRow("plan export, SIGTERM, signalled again, en phone")
            << "export"
            << "en" << QSize(390, 844) << "harbour.lomvu.json" << int(SIGTERM) << "again"
            << "Lomvu quit without saving “%1”. The file was still being written.";
    }
    void terminatingSignalWaitsForTheSave()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, language);
        QFETCH(QSize, size);
        QFETCH(QString, name);
        QFETCH(int, signal);
        QFETCH(QString, end);
        QFETCH(QString, named);
        const bool pt = language == QLatin1String("pt");
        FilePickers::forgetPlanFolder();
        PlanHome home({}, {});
        const QString card = cardWithClientsCopy(home, name);
        QVERIFY(!card.isEmpty());
        const QString earlier = card + u'/' + name;

        Journey j;
        const auto answer = qScopeGuard([] { BlockingDrive::answer(); });
        QQuickWindow *window = saveHeldInTheSync(j, card, dialog, language, size, name);
        QVERIFY(window);
        // As the application sets it up; the event loop's quit is what it asks for.
        QuitSignals quitSignals;
        QVERIFY(quitSignals.isInstalled());
        QSignalSpy received(&quitSignals, &QuitSignals::received);
        QSignalSpy quitting(&quitSignals, &QuitSignals::quitting);
        StderrCapture stderrText;
        QVERIFY(stderrText.isCapturing());

        // The session ends while the card holds the sync: the signal is
        // heard, and the quit waits.
        QCOMPARE(::kill(::getpid(), signal), 0);
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(quitting.count(), 0);
        QQuickItem *closing = j.waitFor(QStringLiteral("fileSavingClosing"));
        QVERIFY(closing);
        QCOMPARE(closing->property("text").toString(), closingOnceSaved(pt));
        QVERIFY(window->isVisible());
        QCOMPARE(contents(earlier), QByteArray("the client's copy"));

        if (end == QLatin1String("answers")) {
            BlockingDrive::answer();
            QTRY_COMPARE(quitting.count(), 1);
            QTRY_COMPARE(DriveLooks::writesUnderWay(), 0);
            QVERIFY(contents(earlier).startsWith(dialog == QLatin1String("pdf") ? "%PDF" : "{"));
            QCOMPARE(QDir(card).entryList(QDir::Files | QDir::Hidden), QStringList{name});
            QVERIFY2(!stderrText.text().contains(name), qPrintable(stderrText.text()));
            return;
        }
        if (end == QLatin1String("stop"))
            QVERIFY(j.click(j.waitFor(QStringLiteral("fileSavingStop"), nullptr, 30000)));
        else
            QCOMPARE(::kill(::getpid(), signal), 0);
        QTRY_COMPARE(quitting.count(), 1);
        QCOMPARE(received.count(), end == QLatin1String("again") ? 2 : 1);
        const QString line = named.arg(QDir::toNativeSeparators(earlier));
        QVERIFY2(stderrText.text().contains(line), qPrintable(stderrText.text()));
        BlockingDrive::answer();
        QTRY_COMPARE(DriveLooks::writesUnderWay(), 0);
    }

    // Saving a plan or a PDF over a file on a card that is full or
    // read-only, or over a file marked read-only on a card that takes
    // files: the file there stays as it was, and the alert says why,
    // naming the folder chosen, whether the write fails at once or only
    // once it is flushed (a plan under 16 KB, its checklist emptied here, is
    // only buffered by the write), and nothing is left beside it.
    void savingOntoACardThatRefusesIt_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<bool>("smallPlan");
        QTest::addColumn<QString>("alert");
        QTest::addColumn<QString>("said");
        QTest::newRow("plan export, full, small plan, en phone")
            << "export"
            << "en" << QSize(390, 844) << "harbour.lomvu.json"
            << "full" << true << "Couldn't export the plan"
            << "The file couldn't be saved in “%1”: the drive is full.";
        QTest::newRow("plan export, full, pt desktop")
            << "export"
            << "pt" << QSize(1280, 800) << "harbour.lomvu.json"
            << "full" << false << "Não foi possível exportar o plano"
            << "Não foi possível guardar o ficheiro em “%1”: a unidade está cheia.";
        QTest::newRow("plan export, read-only, small plan, pt desktop")
            << "export"
            << "pt" << QSize(1280, 800) << "harbour.lomvu.json"
            << "read-only drive" << true << "Não foi possível exportar o plano"
            << "Não foi possível guardar o ficheiro em “%1”: a unidade é só de leitura.";
        QTest::newRow("Save PDF As, full, pt desktop")
            << "pdf"
            << "pt" << QSize(1280, 800) << "harbour-plan.pdf"
            << "full" << false << "Não foi possível guardar o PDF"
            << "Não foi possível guardar o ficheiro em “%1”: a unidade está cheia.";
        QTest::newRow("Save PDF As, read-only, en phone")
            << "pdf"
            << "en" << QSize(390, 844) << "harbour-plan.pdf"
            << "read-only drive" << false << "Couldn't save the PDF"
            << "The file couldn't be saved in “%1”: the drive is read-only.";
        QTest::newRow("plan export, read-only file, en desktop")
            << "export"
            << "en" << QSize(1280, 800) << "harbour.lomvu.json"
            << "read-only file" << false << "Couldn't export the plan"
            << "The file couldn't be saved in “%1”: the file there is read-only.";
        QTest::newRow("Save PDF As, read-only file, pt phone")
            << "pdf"
            << "pt" << QSize(390, 844) << "harbour-plan.pdf"
            << "read-only file" << false << "Não foi possível guardar o PDF"
            << "Não foi possível guardar o ficheiro em “%1”: o ficheiro que lá está é só de leitura.";
    }
    void savingOntoACardThatRefusesIt()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, language);
        QFETCH(QSize, size);
        QFETCH(QString, name);
        QFETCH(QString, refusal);
        QFETCH(bool, smallPlan);
        QFETCH(QString, alert);
        QFETCH(QString, said);
        FilePickers::forgetPlanFolder();
        PlanHome home({}, {});
        const QString card = home.documents() + QStringLiteral("/CARD");
        std::optional<SmallDrive> drive(std::in_place, card);
        if (!drive->why().isEmpty())
            QSKIP(qPrintable(QStringLiteral("no card can be made here: ") + drive->why()));
        QCOMPARE(cardWithClientsCopy(home, name), card);
        const QString earlier = card + u'/' + name;
        if (refusal == QLatin1String("full"))
            QVERIFY(drive->fill());
        else if (refusal == QLatin1String("read-only drive"))
            QVERIFY(drive->makeReadOnly());
        else
            QVERIFY(QFile::setPermissions(earlier, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const QStringList before = QDir(card).entryList(QDir::Files | QDir::Hidden);

        {
            Journey j;
            Preferences::instance().setAppLanguage(language);
            QVERIFY(j.start(size));
            QVERIFY(saveOverOnTheCard(j, dialog, language == QLatin1String("pt"), name));
            if (smallPlan) {
                Shoot *shoot = j.context()->fetch<Shoot>().first();
                for (ChecklistItem *item : QList<ChecklistItem *>(shoot->checklist()))
                    j.context()->remove(item);
                QVERIFY(PlanFile::exportShoot(shoot)->size() < 16 * 1024);
            }
            QVERIFY(j.click(QStringLiteral("replaceFileButton")));

            QQuickItem *title = j.waitFor(QStringLiteral("alertTitle"));
            QVERIFY2(title, "the save was said to have worked");
            QCOMPARE(title->property("text").toString(), alert);
            QQuickItem *message = j.find(QStringLiteral("alertMessage"));
            QVERIFY(message);
            QCOMPARE(message->property("text").toString(), said.arg(card));
            QTRY_COMPARE(DriveLooks::writesUnderWay(), 0);
            QCOMPARE(contents(earlier), QByteArray("the client's copy"));
            QCOMPARE(QDir(card).entryList(QDir::Files | QDir::Hidden), before);
            QVERIFY(j.click(QStringLiteral("alertOkButton")));
            QTRY_VERIFY(!j.find(QStringLiteral("alertTitle")));
        }
        // The card goes with the test.
        drive.reset();
        QVERIFY(!SmallDrive::isMounted(card));
    }

    // Going to a folder by typing its path (Ctrl+L) in a save dialog keeps
    // the name the dialog offered, ready to save there, as a desktop
    // dialog does; Return then saves it in that folder.
    void typedFolderKeepsTheNameOffered_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("plan export, en") << "export"
                                         << "en"
                                         << "harbour.lomvu.json";
        QTest::newRow("Save PDF As, pt") << "pdf"
                                         << "pt"
                                         << "harbour-plan.pdf";
    }
    void typedFolderKeepsTheNameOffered()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, language);
        QFETCH(QString, name);
        FilePickers::forgetPlanFolder();
        PlanFolders folders;
        const QString older = folders.documents() + QStringLiteral("/Older plans");
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start({1280, 800}));
        QQuickItem *list = openDialog(j, dialog, language == QLatin1String("pt"));
        QVERIFY(list);
        QTRY_COMPARE(listedFolder(list), QUrl::fromLocalFile(folders.documents()));
        QQuickItem *nameField = j.find(QStringLiteral("fileNameTextField"));
        QVERIFY(nameField);
        QCOMPARE(nameField->property("text").toString(), name);
        QVERIFY(j.settle());

        j.key(Qt::Key_L, Qt::ControlModifier);
        QQuickItem *path = j.waitFor(QStringLiteral("fileDialogPathField"));
        QVERIFY(path);
        QTRY_VERIFY(path->hasActiveFocus());
        j.type(older);
        j.key(Qt::Key_Return);
        QTRY_COMPARE(listedFolder(list), QUrl::fromLocalFile(older));
        QTRY_VERIFY(!QmlTestEnv::showing(path));
        QCOMPARE(nameField->property("text").toString(), name);
        QQuickItem *accept = j.find(QStringLiteral("fileDialogAccept"));
        QVERIFY(accept);
        QTRY_VERIFY(accept->isEnabled());
        QTRY_VERIFY(nameField->hasActiveFocus());

        j.key(Qt::Key_Return);
        QTRY_VERIFY(!j.find(QStringLiteral("fileDialogListView")));
        QTRY_VERIFY(QFile::exists(older + u'/' + name));
    }

    // A camera's card names its files in capitals: every file dialog lists
    // them by the same rule as their lower-case names.
    void cameraFilesAreListed_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("listed");
        const QStringList plans{QStringLiteral("NOTES.JSON"), QStringLiteral("SHOOT.LOMVU.JSON")};
        QTest::newRow("plan import") << "import" << plans;
        QTest::newRow("plan export") << "export" << plans;
        QTest::newRow("Save PDF As") << "pdf" << QStringList{QStringLiteral("CLIENT.PDF")};
        QTest::newRow("Add image") << "storyboard"
                                   << QStringList{QStringLiteral("IMG_0001.JPG"), QStringLiteral("IMG_0002.JPEG"),
                                                  QStringLiteral("IMG_0003.PNG"), QStringLiteral("IMG_0004.HEIC")};
    }
    void cameraFilesAreListed()
    {
        QFETCH(QString, dialog);
        QFETCH(QStringList, listed);
        PlanHome home({}, {});
        const QString folder = startFolderOf(dialog, home);
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(emptyFiles(folder,
                           {QStringLiteral("IMG_0001.JPG"), QStringLiteral("IMG_0002.JPEG"),
                            QStringLiteral("IMG_0003.PNG"), QStringLiteral("IMG_0004.HEIC"),
                            QStringLiteral("MVI_0005.MP4"), QStringLiteral("SHOOT.LOMVU.JSON"),
                            QStringLiteral("NOTES.JSON"), QStringLiteral("CLIENT.PDF"), QStringLiteral("README.TXT")}));
        Journey j;
        Preferences::instance().setAppLanguage(QStringLiteral("en"));
        QVERIFY(j.start({1280, 800}));
        QQuickItem *list = openDialog(j, dialog, false);
        QVERIFY(list);
        QTRY_COMPARE(listedFolder(list), QUrl::fromLocalFile(folder));
        QTRY_COMPARE(listedNames(list), listed);
        QVERIFY(j.click(QStringLiteral("fileDialogCancel")));
        QTRY_VERIFY(!j.find(QStringLiteral("fileDialogListView")));
    }
    // Cancel while a look at a card that stopped answering is still
    // pending: the answer, when it comes, is for a dialog that is gone, and
    // the next opening starts with a button that works once a file is
    // chosen.
    void cancelDuringALookLeavesAWorkingButton_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("file");
        QTest::newRow("Import plan") << "import"
                                     << "importPlanButton"
                                     << "SHOOT.LOMVU.JSON";
        QTest::newRow("Save PDF As") << "pdf"
                                     << "savePdfButton"
                                     << "CLIENT.PDF";
        QTest::newRow("Add image") << "storyboard"
                                   << "pickImageButton"
                                   << "IMG_0001.JPG";
    }
    void cancelDuringALookLeavesAWorkingButton()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, button);
        QFETCH(QString, file);
        PlanHome home({}, {});
        const QString start = startFolderOf(dialog, home);
        const QString card = start + QStringLiteral("/CARD");
        QVERIFY(QDir().mkpath(card));
        QVERIFY(emptyFiles(card, {file}));
        QVERIFY(emptyFiles(start, {file}));

        Journey j;
        // The card answers before the window goes, whatever happened.
        const auto answer = qScopeGuard([] { BlockingDrive::answer(); });
        Preferences::instance().setAppLanguage(QStringLiteral("en"));
        QVERIFY(j.start({1280, 800}));
        QQuickItem *list = openDialog(j, dialog, false);
        QVERIFY(list);
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = j.findText(QStringLiteral("CARD"), list)));
        QVERIFY(j.settle());
        QVERIFY(doubleClick(j, row));
        QTRY_VERIFY((row = j.findText(file, list)));
        QVERIFY(j.settle());

        // The card stops answering as its file is taken: the dialog waits on it.
        BlockingDrive::stall(card);
        QVERIFY(doubleClick(j, row));
        QTRY_VERIFY(BlockingDrive::waiting() > 0);
        QVERIFY(!j.find(QStringLiteral("fileDialogAccept"))->isEnabled());
        QVERIFY(j.click(QStringLiteral("fileDialogCancel")));
        QTRY_VERIFY(!j.find(QStringLiteral("fileDialogListView")));
        // Its answer comes, for the dialog that is gone.
        BlockingDrive::answer();
        QTRY_COMPARE(BlockingDrive::waiting(), 0);
        QVERIFY(j.settle());

        // Opened again as the first time (a button in a scrolled page is brought into view).
        QQuickItem *again = j.waitFor(button);
        QVERIFY(again);
        QVERIFY(dialog == QLatin1String("import") || j.reveal(again));
        QVERIFY(j.click(again));
        QVERIFY((list = j.waitFor(QStringLiteral("fileDialogListView"))));
        QTRY_COMPARE(listedFolder(list), QUrl::fromLocalFile(start));
        if (dialog != QLatin1String("pdf")) {
            QTRY_VERIFY((row = j.findText(file, list)));
            QVERIFY(j.settle());
            QVERIFY(j.click(row));
        }
        QQuickItem *accept = j.find(QStringLiteral("fileDialogAccept"));
        QVERIFY(accept);
        QTRY_VERIFY(accept->isEnabled());
        QVERIFY(j.click(accept));
        QTRY_VERIFY(!j.find(QStringLiteral("fileDialogListView")));
    }

    // A path typed to a file that is not there: the dialog stays, says so in
    // the user's language, and keeps the path to be mended.
    void typedMissingFileKeepsTheDialog_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("said");
        QTest::newRow("Import plan, en") << "import"
                                         << "en"
                                         << "gone.lomvu.json"
                                         << "This file doesn't exist: check its name and folder.";
        QTest::newRow("Add image, pt") << "storyboard"
                                       << "pt"
                                       << "gone.jpg"
                                       << "Este ficheiro não existe: verifica o nome e a pasta.";
    }
    void typedMissingFileKeepsTheDialog()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, language);
        QFETCH(QString, name);
        QFETCH(QString, said);
        PlanHome home({}, {});
        const QString start = startFolderOf(dialog, home);
        QVERIFY(QDir().mkpath(start));
        Journey j;
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start({390, 844}));
        QQuickItem *list = openDialog(j, dialog, language == QLatin1String("pt"));
        QVERIFY(list);
        QTRY_COMPARE(listedFolder(list), QUrl::fromLocalFile(start));
        QVERIFY(j.settle());
        j.key(Qt::Key_L, Qt::ControlModifier);
        QQuickItem *path = j.waitFor(QStringLiteral("fileDialogPathField"));
        QVERIFY(path);
        const QString typed = start + u'/' + name;
        j.type(typed);
        j.key(Qt::Key_Return);
        QQuickItem *problem = j.waitFor(QStringLiteral("fileDialogProblem"));
        QVERIFY2(problem, "the dialog closed");
        QCOMPARE(problem->property("text").toString(), said);
        QVERIFY(QmlTestEnv::showing(list));
        QVERIFY(QmlTestEnv::showing(path));
        QCOMPARE(path->property("text").toString(), typed);
        QVERIFY(!j.find(QStringLiteral("importErrorAlert")));
        QVERIFY(j.click(QStringLiteral("fileDialogCancel")));
        QTRY_VERIFY(!j.find(QStringLiteral("fileDialogListView")));
    }

    // Escape in a typed path puts the path away, and only that; the next
    // Escape closes the dialog.
    void escapePutsThePathAwayFirst_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QSize>("size");
        QTest::newRow("Import plan, phone") << "import" << QSize(390, 844);
        QTest::newRow("Save PDF As, desktop") << "pdf" << QSize(1280, 800);
    }
    void escapePutsThePathAwayFirst()
    {
        QFETCH(QString, dialog);
        QFETCH(QSize, size);
        PlanHome home({}, {});
        Journey j;
        Preferences::instance().setAppLanguage(QStringLiteral("en"));
        QVERIFY(j.start(size));
        QQuickItem *list = openDialog(j, dialog, false);
        QVERIFY(list);
        QTRY_COMPARE(listedFolder(list), QUrl::fromLocalFile(startFolderOf(dialog, home)));
        QVERIFY(j.settle());
        j.key(Qt::Key_L, Qt::ControlModifier);
        QQuickItem *path = j.waitFor(QStringLiteral("fileDialogPathField"));
        QVERIFY(path);
        QTRY_VERIFY(path->hasActiveFocus());
        j.type(QStringLiteral("x"));

        j.key(Qt::Key_Escape);
        QVERIFY2(j.find(QStringLiteral("fileDialogListView")), "the dialog closed");
        QTRY_VERIFY(!QmlTestEnv::showing(path));
        QVERIFY(QmlTestEnv::showing(list));
        QQuickItem *focus = j.focused();
        QVERIFY(focus && (focus == list || list->isAncestorOf(focus)));

        j.key(Qt::Key_Escape);
        QTRY_VERIFY(!j.find(QStringLiteral("fileDialogListView")));
    }

    // A double click on a folder row opens the folder in every file panel,
    // and ticks or picks nothing in it, though a hand's second click lands
    // on the folder's own rows once they are in.
    void doubleClickOnAFolderPicksNothing_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("files");
        const QStringList clips{"a.mp4", "b.mp4", "c.mp4", "d.mp4", "e.mp4", "f.mp4", "g.mp4", "h.mp4"};
        QTest::newRow("Review and drill files") << "review" << clips;
        QTest::newRow("Import plan") << "import" << QStringList{"a.lomvu.json", "b.lomvu.json", "c.lomvu.json"};
        QTest::newRow("Add image") << "storyboard" << QStringList{"a.jpg", "b.jpg", "c.jpg"};
    }
    void doubleClickOnAFolderPicksNothing()
    {
        QFETCH(QString, dialog);
        QFETCH(QStringList, files);
        const bool review = dialog == QLatin1String("review");
        PlanHome home({}, {});
        const QString start = review ? QDir::homePath() : startFolderOf(dialog, home);
        // First among the folders, so that its rows come under the pointer.
        const QString folder = start + QStringLiteral("/0 Shoot");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(emptyFiles(folder, files));
        Journey j;
        Preferences::instance().setAppLanguage(QStringLiteral("en"));
        QVERIFY(j.start({1280, 800}));
        QQuickItem *list = nullptr;
        if (review) {
            QVERIFY(j.openTab(QStringLiteral("Review")));
            QVERIFY(j.click(QStringLiteral("filesButton")));
            list = j.waitFor(QStringLiteral("reviewFileList"));
        } else {
            list = openDialog(j, dialog, false);
        }
        QVERIFY(list);
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = j.findText(QStringLiteral("0 Shoot"), list)));
        QVERIFY(j.settle());
        QObject *listing = list->property("model").value<QObject *>();
        QVERIFY(listing);

        QVERIFY(doubleClickByHand(j.window(), row, listing));
        QTRY_COMPARE(listedFolder(list), QUrl::fromLocalFile(folder));
        QTRY_COMPARE(listedNames(list), files);
        QVERIFY(j.settle());
        const QString rowName = review ? QStringLiteral("reviewFileRow") : QStringLiteral("fileDialogDelegate");
        for (int i = 0; i < files.size(); ++i)
            if (QQuickItem *shown = j.find(rowName + QString::number(i), list))
                QVERIFY2(!shown->property("ticked").toBool(), qPrintable(files.at(i)));
        QQuickItem *accept = j.find(review ? QStringLiteral("reviewFileOpen") : QStringLiteral("fileDialogAccept"));
        QVERIFY(accept);
        QVERIFY2(!accept->isEnabled(), qPrintable(accept->property("text").toString()));
        if (!review)
            QCOMPARE(list->property("currentIndex").toInt(), -1);
        j.key(Qt::Key_Escape);
        QTRY_VERIFY(!j.find(review ? QStringLiteral("reviewFileList") : QStringLiteral("fileDialogListView")));
    }
    // A double click on a file takes it in every file panel, as Return on
    // its row does: the Review panel's too, with the file ticked whether or
    // not it was before.
    void doubleClickOnAFileTakesIt_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("tickedBefore");
        QTest::newRow("Review and drill files") << "review" << false;
        QTest::newRow("Review and drill files, ticked before") << "review" << true;
        QTest::newRow("Import plan") << "import" << false;
    }
    void doubleClickOnAFileTakesIt()
    {
        QFETCH(QString, dialog);
        QFETCH(bool, tickedBefore);
        const bool review = dialog == QLatin1String("review");
        PlanHome home({}, {});
        const QString start = review ? QDir::homePath() : startFolderOf(dialog, home);
        const QString name = review ? QStringLiteral("a.mp4") : QStringLiteral("a.lomvu.json");
        QVERIFY(QDir().mkpath(start));
        QVERIFY(emptyFiles(start, {name}));
        Journey j;
        Preferences::instance().setAppLanguage(QStringLiteral("en"));
        QVERIFY(j.start({1280, 800}));
        QQuickItem *list = nullptr;
        if (review) {
            QVERIFY(j.openTab(QStringLiteral("Review")));
            QVERIFY(j.click(QStringLiteral("filesButton")));
            list = j.waitFor(QStringLiteral("reviewFileList"));
        } else {
            list = openDialog(j, dialog, false);
        }
        QVERIFY(list);
        QQuickItem *text = nullptr;
        QTRY_VERIFY((text = j.findText(name, list)));
        QVERIFY(j.settle());
        QQuickItem *row = text;
        while (row && !row->property("fileUrl").isValid())
            row = row->parentItem();
        QVERIFY(row);
        if (tickedBefore) {
            QVERIFY(j.click(row));
            QTRY_VERIFY(row->property("ticked").toBool());
        }
        QVERIFY(doubleClick(j, row));
        QTRY_VERIFY(!j.find(review ? QStringLiteral("reviewFileList") : QStringLiteral("fileDialogListView")));
    }

    void savingIsHeard_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("name");
        // The size the window takes while the saving popup shows (none: it stays).
        QTest::addColumn<QSize>("then");
        QTest::newRow("plan export, en phone") << "export"
                                               << "en" << QSize(390, 844) << "harbour.lomvu.json" << QSize();
        QTest::newRow("plan export, pt desktop") << "export"
                                                 << "pt" << QSize(1280, 800) << "harbour.lomvu.json" << QSize();
        QTest::newRow("Save PDF As, pt phone") << "pdf"
                                               << "pt" << QSize(390, 844) << "harbour-plan.pdf" << QSize();
        QTest::newRow("plan export, en 800, narrowed to a phone")
            << "export"
            << "en" << QSize(800, 700) << "harbour.lomvu.json" << QSize(390, 844);
        QTest::newRow("Save PDF As, pt phone, widened to 800")
            << "pdf"
            << "pt" << QSize(390, 844) << "harbour-plan.pdf" << QSize(800, 700);
    }

    // A save over a file on a card that stalls, with a screen reader
    // listening: the Replace question opens with a button holding the
    // keyboard; the saving popup is a dialog named by what it shows, told of
    // as it shows, its title said once; Stop Waiting is heard with the
    // reason beside it; the alert that the file wasn't saved is named and
    // told of with what it says, and Return on its button closes it.
    void savingIsHeard()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, language);
        QFETCH(QSize, size);
        QFETCH(QString, name);
        QFETCH(QSize, then);
        const bool pt = language == QLatin1String("pt");
        FilePickers::forgetPlanFolder();
        PlanHome home({}, {});
        const QString card = home.documents() + QStringLiteral("/CARD");
        QVERIFY(QDir().mkpath(card));
        {
            QFile old(card + u'/' + name);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("the client's copy");
        }

        Journey j;
        const auto answer = qScopeGuard([] { BlockingDrive::answer(); });
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        ScreenReader::arrive();
        toldFocus().clear();
        previousHandler() = QAccessible::installUpdateHandler(recordFocus);
        const auto deaf = qScopeGuard([] {
            QAccessible::installUpdateHandler(previousHandler());
            previousHandler() = nullptr;
            QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        });
        QQuickItem *list = openDialog(j, dialog, pt);
        QVERIFY(list);
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = j.findText(QStringLiteral("CARD"), list)));
        QVERIFY(j.settle());
        QVERIFY(doubleClick(j, row));
        QTRY_VERIFY(j.findText(name, list));
        QVERIFY(j.settle());
        const qsizetype asked = toldFocus().size();
        QVERIFY(j.click(QStringLiteral("fileDialogAccept")));

        // The question: a button of it holds the keyboard, and the reader is told.
        QQuickItem *question = popupOf(j.waitFor(QStringLiteral("replaceFileTitle")));
        QVERIFY(question);
        QTRY_VERIFY(toldInside(question, asked) < toldFocus().size());
        QVERIFY(j.settle());
        QQuickItem *holding = j.focused();
        QVERIFY2(holding && question->isAncestorOf(holding) && holding->inherits("QQuickAbstractButton"),
                 qPrintable(holding ? holding->objectName() : QStringLiteral("nothing")));

        // The saving popup, before the card is said not to answer.
        BlockingDrive::stall(card);
        const qsizetype saving = toldFocus().size();
        QVERIFY(j.click(QStringLiteral("replaceFileButton")));
        QQuickItem *title = j.waitFor(QStringLiteral("fileSavingTitle"));
        QVERIFY(title);
        QQuickItem *popup = popupOf(title);
        QAccessibleInterface *popupHeard = QAccessible::queryAccessibleInterface(popup);
        QCOMPARE(popupHeard->role(), QAccessible::Dialog);
        QCOMPARE(popupHeard->text(QAccessible::Name), title->property("text").toString());
        QQuickItem *problem = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((problem = j.find(QStringLiteral("fileSavingProblem"))), 10000);
        const qsizetype shown = toldInside(popup, saving);
        QVERIFY2(shown < toldFocus().size(), "nothing in the saving popup was told");
        QVERIFY2(toldFocus().at(shown).object != j.find(QStringLiteral("fileSavingStop")),
                 "the popup was told of only once Stop Waiting showed");
        // Its title said once: what a reader hears as the keyboard lands
        // there, with the name of each dialog it enters with it.
        const QString opening = FocusHeard::said(toldFocus().at(shown).object);
        QVERIFY2(opening.count(title->property("text").toString()) == 1, qPrintable(opening));
        // Stop Waiting takes the keyboard, heard with the reason.
        QQuickItem *stop = j.find(QStringLiteral("fileSavingStop"));
        QTRY_VERIFY(!toldFocus().isEmpty() && toldFocus().last().object == stop);
        QVERIFY2(toldFocus().last().heard.contains(problem->property("text").toString()),
                 qPrintable(toldFocus().last().heard));
        // A width change leaves the popup open, Stop Waiting holding the
        // keyboard, and all of it in the window.
        if (then.isValid()) {
            j.window()->resize(then);
            QVERIFY(j.settle());
            QCOMPARE(j.find(QStringLiteral("fileSavingStop")), stop);
            QCOMPARE(j.focused(), stop);
            const QRectF seen = stop->mapRectToScene(QRectF(0, 0, stop->width(), stop->height()));
            QVERIFY2(QRectF(QPointF(0, 0), QSizeF(then)).contains(seen),
                     qPrintable(QStringLiteral("Stop Waiting at %1,%2").arg(seen.x()).arg(seen.y())));
        }

        // The alert: named by its title, told of with what it says.
        const qsizetype failed = toldFocus().size();
        QVERIFY(j.click(stop));
        QQuickItem *said = j.waitFor(QStringLiteral("alertTitle"));
        QVERIFY(said);
        QQuickItem *alert = popupOf(said);
        QAccessibleInterface *alertHeard = QAccessible::queryAccessibleInterface(alert);
        QCOMPARE(alertHeard->role(), QAccessible::Dialog);
        QCOMPARE(alertHeard->text(QAccessible::Name), said->property("text").toString());
        QTRY_VERIFY(toldInside(alert, failed) < toldFocus().size());
        const QString message = j.find(QStringLiteral("alertMessage"))->property("text").toString();
        QVERIFY(!message.isEmpty());
        const ToldFocus &heard = toldFocus().at(toldInside(alert, failed));
        QVERIFY2(heard.heard.contains(message), qPrintable(heard.heard));
        QVERIFY(j.settle());
        j.key(Qt::Key_Return);
        QTRY_VERIFY(!j.find(QStringLiteral("alertTitle")));
    }

    void importProgressIsHeard_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("title");
        QTest::newRow("en phone") << "en" << QSize(390, 844) << "Importing the plan…";
        QTest::newRow("pt phone") << "pt" << QSize(390, 844) << "A importar o plano…";
        QTest::newRow("en desktop") << "en" << QSize(1280, 800) << "Importing the plan…";
        QTest::newRow("pt desktop") << "pt" << QSize(1280, 800) << "A importar o plano…";
    }

    // A plan opened from outside, on a card that stalls as it is read, with
    // a reader listening: the import's progress is a dialog named by what it
    // shows, and it takes the keyboard as it opens, told once, by that name;
    // once the card answers the plan is in and the keyboard is back on the
    // screens.
    void importProgressIsHeard()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        QFETCH(QString, title);
        QTemporaryDir card;
        QVERIFY(card.isValid());
        const QString plan = card.filePath(QStringLiteral("harbour.lomvu.json"));
        {
            QFile file(plan);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write(R"({"format":"lomvu.shoot","version":1,"shoot":{"title":"Harbour"}})") > 0);
        }
        Journey j;
        const auto answer = qScopeGuard([] { BlockingDrive::answer(); });
        Preferences::instance().setAppLanguage(language);
        QVERIFY(j.start(size));
        QVERIFY(j.settle());
        ScreenReader::arrive();
        toldFocus().clear();
        previousHandler() = QAccessible::installUpdateHandler(recordFocus);
        const auto deaf = qScopeGuard([] {
            QAccessible::installUpdateHandler(previousHandler());
            previousHandler() = nullptr;
            QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        });

        BlockingDrive::stall(card.path());
        PlanOpenRequests::shared().request(QUrl::fromLocalFile(plan));
        QQuickItem *progress = j.waitFor(QStringLiteral("importProgressBar"));
        QVERIFY(progress);
        QQuickItem *popup = popupOf(progress);
        QVERIFY(popup);
        QAccessibleInterface *dialog = QAccessible::queryAccessibleInterface(popup);
        QCOMPARE(dialog->role(), QAccessible::Dialog);
        QCOMPARE(dialog->text(QAccessible::Name), title);
        QTRY_VERIFY(toldInside(popup) < toldFocus().size());
        QVERIFY(j.settle());
        QVERIFY(j.focused() && (j.focused() == popup || popup->isAncestorOf(j.focused())));
        QCOMPARE(toldFocus().size() - toldInside(popup), 1);
        // Heard once: the name of what the keyboard is on, with each dialog it enters.
        const QString heard = FocusHeard::said(toldFocus().at(toldInside(popup)).object);
        QVERIFY2(heard.count(title) == 1, qPrintable(heard));

        BlockingDrive::answer();
        QTRY_VERIFY_WITH_TIMEOUT(j.context()->fetchCount<Shoot>() == 1, 30000);
        QTRY_VERIFY(!j.find(QStringLiteral("importProgressBar")));
        QVERIFY(j.settle());
        QVERIFY(j.focused() && !popupOf(j.focused()) && QmlTestEnv::showing(j.focused()));
    }
};

QTEST_MAIN(TestFileDialogs)
#include "tst_filedialogs.moc"
