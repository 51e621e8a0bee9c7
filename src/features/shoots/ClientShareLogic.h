#pragma once

#include "ClientShare.h"
#include "L.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <functional>

class FileSave;
class PDFMaker;
class Shoot;

// The client-share sheet: the document language and the two extra checklists,
// the PDF made from them in a private folder of this user, and what the desktop
// does with the finished file (save a copy, open it, show it in its folder).
class ClientShareLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *shoot READ shootObject WRITE setShoot NOTIFY shootChanged)
    // Starts in the application's language; a change of any choice drops the made file.
    Q_PROPERTY(bool portuguese READ portuguese WRITE setPortuguese NOTIFY choicesChanged)
    Q_PROPERTY(bool includeGear READ includeGear WRITE setIncludeGear NOTIFY choicesChanged)
    Q_PROPERTY(bool includeOnSet READ includeOnSet WRITE setIncludeOnSet NOTIFY choicesChanged)
    Q_PROPERTY(bool working READ working NOTIFY workingChanged)
    // While working: how many of the shoot's storyboard pictures are made at
    // their printed size, of how many, and that said for the sheet ("3 of 120
    // pictures"; empty when the shoot has none, and once they are all made).
    Q_PROPERTY(int picturesDone READ picturesDone NOTIFY progressChanged)
    Q_PROPERTY(int picturesTotal READ picturesTotal NOTIFY progressChanged)
    Q_PROPERTY(QString progressText READ progressText NOTIFY progressChanged)
    // The finished PDF's path; empty until one is made for the current choices.
    Q_PROPERTY(QString file READ file NOTIFY fileChanged)
    Q_PROPERTY(QString fileName READ fileName NOTIFY fileChanged)
    // The last build or save failed; the sheet shows its alert while this is true.
    Q_PROPERTY(bool failed READ failed NOTIFY failedChanged)
    // Why the last build failed, for the user; empty while nothing failed.
    Q_PROPERTY(QString failure READ failure NOTIFY failedChanged)
    // Saving a copy where the user chose failed; the sheet shows its alert
    // while this is true, with `saveFailure` saying why.
    Q_PROPERTY(bool saveFailed READ saveFailed NOTIFY saveFailedChanged)
    Q_PROPERTY(QString saveFailure READ saveFailure NOTIFY saveFailedChanged)
    // A copy is being written where the user chose, off the window's thread;
    // `saveProblem` says when its drive has not answered for a while.
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    Q_PROPERTY(QString saveProblem READ saveProblem NOTIFY saveProblemChanged)
    // What the desktop could not do with the made file (open it, show its
    // folder), said so that the path shown after it leads to the file; empty
    // while nothing failed.
    Q_PROPERTY(QString openFailure READ openFailure NOTIFY openFailureChanged)
    // "Open" was pressed for the made file: a desktop may take it and show
    // nothing (a viewer for a terminal, an app that ends at once), so the
    // sheet says where the PDF is saved whatever the desktop answers.
    Q_PROPERTY(bool openAsked READ openAsked NOTIFY openFailureChanged)

public:
    // How the made file reaches the desktop: `open` hands a file or folder to
    // the app the desktop has for it and answers whether one took it;
    // `showItem` asks the file manager to show a file selected and answers
    // whether it did.
    struct Desktop {
        std::function<void(const QUrl &, std::function<void(bool opened)> done)> open;
        std::function<void(const QString &file, std::function<void(bool shown)> done)> showItem;
    };
    // Replaces the desktop (tests); a member left empty is the real one's.
    static void setDesktop(const Desktop &desktop);

    explicit ClientShareLogic(QObject *parent = nullptr);
    ~ClientShareLogic() override;

    QObject *shootObject() const;
    void setShoot(QObject *shoot);
    bool portuguese() const { return m_portuguese; }
    void setPortuguese(bool on);
    bool includeGear() const { return m_includeGear; }
    void setIncludeGear(bool on);
    bool includeOnSet() const { return m_includeOnSet; }
    void setIncludeOnSet(bool on);
    bool working() const { return m_working; }
    int picturesDone() const { return m_picturesDone; }
    int picturesTotal() const { return m_picturesTotal; }
    QString progressText() const;
    QString file() const { return m_file; }
    QString fileName() const;
    bool failed() const { return m_failed; }
    QString failure() const { return m_failed ? m_failure.text() : QString(); }
    bool saveFailed() const { return m_saveFailed; }
    QString saveFailure() const { return m_saveFailed ? m_saveFailure.text() : QString(); }
    bool saving() const;
    QString saveProblem() const;
    QString openFailure() const { return m_openFailure; }
    bool openAsked() const { return m_openAsked; }

    // The private folder the PDFs are written to (made owner-only).
    static QString folder();
    // The PDF's name: the plan file's name with "-plan.pdf" for ".lomvu.json".
    static QString pdfName(const QString &title);

    // Makes the PDF from the current choices; `file` or `failed` follows.
    Q_INVOKABLE void build();
    // Stops the running build: no further picture is made, the printer's
    // result is dropped, nothing is written, and the sheet is ready again.
    Q_INVOKABLE void cancel();
    // Starts writing a copy of the made PDF where the user chose (a local URL
    // or a plain path), whole or not at all; `saved` follows once it is
    // written, or `saveFailed` (at once when no PDF is made).
    Q_INVOKABLE void saveAs(const QVariant &target);
    // Stops waiting for a copy whose drive does not answer: it is not
    // written (unless only its rename was left, which the drive may still
    // do), and `saveFailure` says which.
    Q_INVOKABLE void stopSaving();
    // The name of the file a save to `target` writes, for the question asked
    // before one that exists is replaced.
    Q_INVOKABLE static QString saveFileName(const QVariant &target);
    static QString savePath(const QVariant &target);
    Q_INVOKABLE void openFile();
    Q_INVOKABLE void showInFolder();
    Q_INVOKABLE void clearFailed();
    Q_INVOKABLE void clearSaveFailed();

signals:
    void shootChanged();
    void choicesChanged();
    void workingChanged();
    void progressChanged();
    void fileChanged();
    void failedChanged();
    void saveFailedChanged();
    void savingChanged();
    void saveProblemChanged();
    void saved(const QString &path);
    void openFailureChanged();

private:
    void choiceChanged();
    void finish(const QString &path, const QByteArray &pdf);
    void setFailed(bool on);
    void fail(const L &why);
    void setSaveFailed(bool on);
    void saveFailedFor(const L &why);
    void setWorking(bool on);
    void setProgress(int done, int total);
    // The maker goes on alone: its result is written to `target` when one is
    // given, and it deletes itself when it ends.
    void letMakerGo(const QString &target);
    void setOpenFailure(const QString &message, bool openAsked = false);

    QPointer<Shoot> m_shoot;
    PDFMaker *m_maker = nullptr;
    QString m_target; // where the running build writes
    // The running build's pictures, and its page written from them.
    QFuture<ClientShare::PrintedBoard> m_pictures;
    QFuture<QString> m_page;
    QFutureWatcher<ClientShare::PrintedBoard> m_picturesWatcher;
    QFutureWatcher<QString> m_pageWatcher;
    int m_picturesDone = 0;
    int m_picturesTotal = 0;
    QString m_file;
    bool m_portuguese = false;
    bool m_includeGear = false;
    bool m_includeOnSet = false;
    bool m_working = false;
    bool m_failed = false;
    L m_failure;
    bool m_saveFailed = false;
    L m_saveFailure;
    FileSave *m_save = nullptr;
    QString m_openFailure;
    bool m_openAsked = false;
};
