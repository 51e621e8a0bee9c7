/*
 * Drives the client-share sheet from choices to a finished PDF and then to the desktop. build()
 * reads the shoot's content, makes its storyboard pictures on workers, writes the page from them
 * on another thread and hands the page to a PDFMaker, whose bytes finish() writes into a private
 * cache folder. Two future watchers feed progress and start the maker. A change of shoot or choice
 * drops the made file, and cancel() or destruction cuts the maker loose to end alone. A made file
 * can be copied through a FileSave, opened, or shown in its folder through a replaceable desktop.
 */
#include "ClientShareLogic.h"

#include "AppLanguage.h"
#include "ClientShare.h"
#include "DesktopLauncher.h"
#include "FileSave.h"
#include "L.h"
#include "NumberFormat.h"
#include "PDFMaker.h"
#include "PlanFile.h"
#include "PlanTransfer.h"
#include "Shoot.h"
#include "WholeFile.h"
#include "store/StoreError.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
void openOnDesktop(const QUrl &url, std::function<void(bool)> done)
{
    DesktopLauncher::open(url, nullptr, std::move(done));
}

// The file manager selects the file where it offers that (the freedesktop
// FileManager1 interface).
void showItemInFileManager(const QString &file, std::function<void(bool)> done)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // ShowItems takes a list of file URIs and a startup id, here empty.
    call << QStringList{QUrl::fromLocalFile(file).toString()} << QString();
    // Asynchronous with a 3000 ms timeout, so an absent file manager answers as an error instead
    // of hanging; the watcher deletes itself once it reports.
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call, 3000));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [done = std::move(done)](QDBusPendingCallWatcher *w) {
                         w->deleteLater();
                         done(!w->isError());
                     });
}

// One desktop per process, built on first use from the real functions; setDesktop overwrites its
// members in place.
ClientShareLogic::Desktop &desktop()
{
    static ClientShareLogic::Desktop current{openOnDesktop, showItemInFileManager};
    return current;
}
} // namespace

void ClientShareLogic::setDesktop(const Desktop &replacement)
{
    // An empty member falls back to the real function, so an empty Desktop restores both.
    desktop().open = replacement.open ? replacement.open : openOnDesktop;
    desktop().showItem = replacement.showItem ? replacement.showItem : showItemInFileManager;
}

ClientShareLogic::ClientShareLogic(QObject *parent)
    : QObject(parent), m_portuguese(AppLanguage::resolved() == AppLanguage::pt), m_save(new FileSave(this))
{
    connect(m_save, &FileSave::savingChanged, this, &ClientShareLogic::savingChanged);
    connect(m_save, &FileSave::problemChanged, this, &ClientShareLogic::saveProblemChanged);
    // A written copy is announced with its path; any other outcome becomes a save failure worded
    // by FileSave from the outcome, errno and path.
    connect(m_save, &FileSave::finished, this, [this](const QString &path, FileSave::Outcome outcome, int error) {
        if (outcome == FileSave::Outcome::written)
            emit saved(path);
        else
            saveFailedFor(FileSave::failure(outcome, error, path));
    });
    // A message about an earlier file does not stand for a new one.
    connect(this, &ClientShareLogic::fileChanged, this, [this] { setOpenFailure(QString()); });
    // Picture progress counts only while a build runs, so a watcher still reporting after cancel
    // cannot overwrite the cleared 0 of 0.
    connect(&m_picturesWatcher, &QFutureWatcherBase::progressValueChanged, this, [this](int done) {
        if (m_working)
            setProgress(done, m_picturesTotal);
    });
    // The page is written: the printer starts (a cancelled build's page never comes).
    connect(&m_pageWatcher, &QFutureWatcherBase::finished, this, [this] {
        // Also skips a cancelled page or a maker that was let go, since a watcher emits finished
        // for a cancelled future too.
        if (!m_working || !m_maker || m_pageWatcher.isCanceled())
            return;
        setProgress(0, 0);
        m_maker->start(m_pageWatcher.result());
    });
}

ClientShareLogic::~ClientShareLogic()
{
    if (!m_working || !m_maker)
        return;
    // Closing the sheet does not stop a running build: the page is printed
    // when its pictures are made, and the maker writes the file and goes.
    PDFMaker *maker = m_maker;
    // Whether the maker already has its page decides who starts it: a busy one runs on, while an
    // idle one is started by m_page's continuation in the maker's context, which is dropped if the
    // maker is deleted first.
    const bool printing = maker->isBusy();
    // Unparented, the maker survives this object's deletion and still writes the target, so
    // closing the sheet mid-build leaves the PDF in the private folder.
    letMakerGo(m_target);
    if (!printing)
        m_page.then(maker, [maker](const QString &html) { maker->start(html); });
}

void ClientShareLogic::letMakerGo(const QString &target)
{
    PDFMaker *maker = m_maker;
    m_maker = nullptr;
    // Cutting every connection to this object first means none of this object's handlers run for
    // it later, and without a parent it outlives this object.
    maker->disconnect(this);
    maker->setParent(nullptr);
    // Both handlers take the maker as context, so they go with it; an empty target, as cancel()
    // passes, drops the PDF.
    QObject::connect(maker, &PDFMaker::finished, maker, [maker, target](const QByteArray &pdf) {
        if (!target.isEmpty())
            WholeFile::write(target, pdf); // no one is left to tell; a failure leaves no file
        maker->deleteLater();
    });
    QObject::connect(maker, &PDFMaker::failed, maker, [maker] { maker->deleteLater(); });
}

QObject *ClientShareLogic::shootObject() const { return m_shoot; }

void ClientShareLogic::setShoot(QObject *shoot)
{
    auto *s = qobject_cast<Shoot *>(shoot);
    if (s == m_shoot)
        return;
    // A new shoot, or a non-Shoot object cast to null, drops the made file like a choice change.
    m_shoot = s;
    emit shootChanged();
    choiceChanged();
}

void ClientShareLogic::setPortuguese(bool on)
{
    if (on == m_portuguese)
        return;
    m_portuguese = on;
    choiceChanged();
}

void ClientShareLogic::setIncludeGear(bool on)
{
    if (on == m_includeGear)
        return;
    m_includeGear = on;
    choiceChanged();
}

void ClientShareLogic::setIncludeOnSet(bool on)
{
    if (on == m_includeOnSet)
        return;
    m_includeOnSet = on;
    choiceChanged();
}

void ClientShareLogic::choiceChanged()
{
    emit choicesChanged();
    if (!m_file.isEmpty()) {
        m_file.clear();
        emit fileChanged();
    }
}

QString ClientShareLogic::fileName() const { return m_file.isEmpty() ? QString() : QFileInfo(m_file).fileName(); }

QString ClientShareLogic::folder()
{
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/client-plans");
    QDir().mkpath(path);
    // Runs on every call, so the folder is owner-only even when it already existed.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

QString ClientShareLogic::pdfName(const QString &title)
{
    QString name = PlanFile::fileName(title);
    // replace() acts on every occurrence of the extension; for a name ending ".lomvu.json", as
    // "Beach.lomvu.json", the result is "Beach-plan.pdf".
    name.replace(QLatin1String(PlanFile::fileExtension), QLatin1String("-plan.pdf"));
    return name;
}

void ClientShareLogic::build()
{
    if (m_working || !m_shoot)
        return;
    // The maker is made once and kept across builds; if it cannot be made, m_maker stays null and
    // the next build tries again.
    if (!m_maker) {
        m_maker = PDFMaker::create(this);
        if (!m_maker) {
            fail(L("This installation of Lomvu has no PDF printer.",
                   "Esta instalação do Lomvu não tem impressora de PDF."));
            return;
        }
        // finish writes to m_target as it stands when the maker finishes, which is this build's
        // target.
        connect(m_maker, &PDFMaker::finished, this, [this](const QByteArray &pdf) { finish(m_target, pdf); });
        connect(m_maker, &PDFMaker::failed, this, [this] {
            fail(m_maker->lastFailure() == PDFMaker::Failure::tooSlow
                     ? L("Printing took longer than a minute, so it was stopped.",
                         "A impressão demorou mais de um minuto e foi interrompida.")
                     : L("The printer stopped before the PDF was made.",
                         "A impressora parou antes de o PDF estar pronto."));
            // Working ends after the failure is set, so the sheet never sees idle without its
            // alert.
            setWorking(false);
        });
    }
    setWorking(true);
    // The file is made from the choices as they are now, and named now.
    const ClientShare::Options options{m_portuguese, m_includeGear, m_includeOnSet};
    m_target = QDir(folder()).filePath(pdfName(m_shoot->title()));
    // The records are read here; the pictures are made at their printed size
    // on workers, the page is written from them on another, and the maker
    // starts when it is done.
    const ClientShare::Content content = ClientShare::content(m_shoot, options);
    // Only shots with a board count: of 5 shots with 2 boards, progress runs from 0 of 2 to 2 of
    // 2.
    int pictures = 0;
    for (const ClientShare::ShotContent &shot : content.shots)
        pictures += shot.hasBoard() ? 1 : 0;
    setProgress(0, pictures);
    m_pictures = ClientShare::printBoards(content);
    m_picturesWatcher.setFuture(m_pictures);
    // On a pool thread once all pictures are made, from a copy of the content and every picture
    // result.
    m_page = m_pictures.then(QtFuture::Launch::Async, [content](QFuture<ClientShare::PrintedBoard> made) {
        return ClientShare::html(content, made.results());
    });
    m_pageWatcher.setFuture(m_page);
}

void ClientShareLogic::cancel()
{
    if (!m_working)
        return;
    // Cancelling the pictures stops further ones being made; cancelling the page keeps the page
    // watcher's handler from starting the printer.
    m_pictures.cancel();
    m_page.cancel();
    // The printer cannot be stopped midway: it finishes alone, unheard.
    if (m_maker && m_maker->isBusy())
        letMakerGo(QString());
    setProgress(0, 0);
    setWorking(false);
}

QString ClientShareLogic::progressText() const
{
    if (m_picturesTotal == 0 || m_picturesDone >= m_picturesTotal)
        return {};
    // Worded in the application's language, not the document's choice, and a total of 1 takes the
    // singular.
    const bool pt = AppLanguage::resolved() == AppLanguage::pt;
    const L words = m_picturesTotal == 1 ? L(QStringLiteral("%1 of %2 picture"), QStringLiteral("%1 de %2 imagem"))
                                         : L(QStringLiteral("%1 of %2 pictures"), QStringLiteral("%1 de %2 imagens"));
    return words.in(pt).arg(NumberFormat::grouped(m_picturesDone, pt), NumberFormat::grouped(m_picturesTotal, pt));
}

void ClientShareLogic::setProgress(int done, int total)
{
    if (done == m_picturesDone && total == m_picturesTotal)
        return;
    m_picturesDone = done;
    m_picturesTotal = total;
    emit progressChanged();
}

void ClientShareLogic::finish(const QString &path, const QByteArray &pdf)
{
    if (const WholeFile::Outcome written = WholeFile::write(path, pdf); written.placed()) {
        m_file = path;
        emit fileChanged();
    } else {
        const StoreError why = StoreError::fromErrno(written.error, QStringLiteral("Could not write the PDF"));
        fail(L(QStringLiteral("The PDF couldn't be written: %1.").arg(why.reason.en),
               QStringLiteral("Não foi possível escrever o PDF: %1.").arg(why.reason.pt)));
    }
    setWorking(false);
}

void ClientShareLogic::fail(const L &why)
{
    m_failure = why;
    // A repeat failure while the alert shows leaves m_failed unchanged, so the signal is sent here
    // for the new reason.
    if (m_failed)
        emit failedChanged();
    setFailed(true);
}

QString ClientShareLogic::savePath(const QVariant &target)
{
    QString path = PlanTransfer::localPath(target);
    // A name without the extension gets one: "plan" becomes "plan.pdf", "plan.PDF" is kept, and an
    // empty path stays empty.
    if (!path.isEmpty() && !path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QLatin1String(".pdf");
    return path;
}

QString ClientShareLogic::saveFileName(const QVariant &target) { return QFileInfo(savePath(target)).fileName(); }

void ClientShareLogic::saveAs(const QVariant &target)
{
    const QString path = savePath(target);
    if (m_file.isEmpty() || path.isEmpty()) {
        saveFailedFor(L("The file couldn't be saved.", "Não foi possível guardar o ficheiro."));
        return;
    }
    // The made file is read where the copy is written, off the window's thread.
    m_save->start(path, [made = m_file]() -> std::optional<QByteArray> {
        QFile file(made);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    });
}

void ClientShareLogic::stopSaving() { m_save->stop(); }

bool ClientShareLogic::saving() const { return m_save->saving(); }

QString ClientShareLogic::saveProblem() const { return m_save->problem(); }

void ClientShareLogic::saveFailedFor(const L &why)
{
    m_saveFailure = why;
    if (m_saveFailed)
        emit saveFailedChanged();
    setSaveFailed(true);
}

void ClientShareLogic::openFile()
{
    if (m_file.isEmpty())
        return;
    // openAsked turns true before the answer comes, so the sheet shows the path even if the
    // desktop takes the file silently.
    setOpenFailure(QString(), true);
    const QString file = m_file;
    desktop().open(QUrl::fromLocalFile(file), [self = QPointer<ClientShareLogic>(this), file](bool opened) {
        // An answer is dropped if this object is gone or the made file changed since, so an old
        // answer never labels a new file.
        if (opened || !self || self->m_file != file)
            return;
        self->setOpenFailure(
            L("Couldn't open the PDF: no app on this computer opens it. It is saved here:",
              "Não foi possível abrir o PDF: nenhuma aplicação deste computador o abre. Está guardado aqui:")
                .text(),
            true);
    });
}

void ClientShareLogic::showInFolder()
{
    if (m_file.isEmpty())
        return;
    setOpenFailure(QString());
    // The file selected in the file manager where it offers that; otherwise the folder opens.
    const QString file = m_file;
    const auto failed = [self = QPointer<ClientShareLogic>(this), file] {
        if (self && self->m_file == file)
            self->setOpenFailure(
                L("Couldn't show the folder: no file manager on this computer opens it. The PDF is saved here:",
                  "Não foi possível mostrar a pasta: nenhum gestor de ficheiros deste computador a abre. O PDF "
                  "está guardado aqui:")
                    .text());
    };
    // If the file manager cannot show the file selected, its folder is opened instead; only when
    // both fail is the message set.
    desktop().showItem(file, [file, failed](bool shown) {
        if (shown)
            return;
        desktop().open(QUrl::fromLocalFile(QFileInfo(file).absolutePath()), [failed](bool opened) {
            if (!opened)
                failed();
        });
    });
}

void ClientShareLogic::setOpenFailure(const QString &message, bool openAsked)
{
    if (message == m_openFailure && openAsked == m_openAsked)
        return;
    m_openFailure = message;
    m_openAsked = openAsked;
    emit openFailureChanged();
}

void ClientShareLogic::clearFailed() { setFailed(false); }

void ClientShareLogic::clearSaveFailed() { setSaveFailed(false); }

void ClientShareLogic::setSaveFailed(bool on)
{
    if (on == m_saveFailed)
        return;
    m_saveFailed = on;
    emit saveFailedChanged();
}

void ClientShareLogic::setFailed(bool on)
{
    if (on == m_failed)
        return;
    m_failed = on;
    emit failedChanged();
}

void ClientShareLogic::setWorking(bool on)
{
    if (on == m_working)
        return;
    m_working = on;
    emit workingChanged();
}
