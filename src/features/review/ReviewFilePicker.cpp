#include "ReviewFilePicker.h"

#include "L.h"
#include "MediaModule.h"
#include "core/review/MediaAnalyzer.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace {
// The name field's completion list is a window of its own: a path typed and
// taken with Enter left it on screen (also after the dialog had closed), where
// it ate the next click. It goes once the Enter has been handled.
void hideCompletions(QFileDialog *dialog)
{
    if (!dialog)
        return;
    for (QLineEdit *edit : dialog->findChildren<QLineEdit *>())
        if (QCompleter *completer = edit->completer(); completer && completer->popup())
            completer->popup()->hide();
}

class EnterClosesCompletions : public QObject {
public:
    explicit EnterClosesCompletions(QFileDialog *dialog) : QObject(dialog), m_dialog(dialog)
    {
        setObjectName(QStringLiteral("enterClosesCompletions"));
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                QTimer::singleShot(0, this, [this] { hideCompletions(m_dialog); });
        }
        return false;
    }

private:
    QPointer<QFileDialog> m_dialog;
};

// Watches the name field and its list (which takes the keys while it shows).
void closeCompletionsOnEnter(QFileDialog *dialog)
{
    if (dialog->findChild<QObject *>(QStringLiteral("enterClosesCompletions"), Qt::FindDirectChildrenOnly))
        return;
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!edit)
        return;
    auto *closer = new EnterClosesCompletions(dialog);
    edit->installEventFilter(closer);
    if (QCompleter *completer = edit->completer(); completer && completer->popup())
        completer->popup()->installEventFilter(closer);
}
// Photos and Files share the dialog, which keeps the name typed and the rows
// chosen at its last opening: Enter would take that clip again. Each opening
// starts with nothing chosen.
void startWithNothingChosen(QFileDialog *dialog)
{
    for (QAbstractItemView *view : dialog->findChildren<QAbstractItemView *>())
        if (view->selectionModel())
            view->selectionModel()->clearSelection();
    if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        edit->clear();
}
} // namespace

ReviewFilePicker::ReviewFilePicker(QObject *parent) : QObject(parent) {}

ReviewFilePicker::~ReviewFilePicker() { delete m_dialog; }

bool ReviewFilePicker::isOpen() const { return m_dialog && m_dialog->isVisible(); }

QStringList ReviewFilePicker::patterns()
{
    static const QStringList list = [] {
        QStringList out;
        for (const QMimeType &type : QMimeDatabase().allMimeTypes()) {
            const QString name = type.name();
            if (!name.startsWith(QLatin1String("image/")) && !name.startsWith(QLatin1String("video/")))
                continue;
            for (const QString &glob : type.globPatterns())
                if (glob.startsWith(QLatin1String("*.")) && !out.contains(glob))
                    out.append(glob);
        }
        // Containers the engine opens that the MIME database files elsewhere (.ts, .mxf).
        for (const QStringList *engine : {&MediaAnalyzer::movieExtensions(), &MediaAnalyzer::photoExtensions()})
            for (const QString &extension : *engine)
                if (const QString glob = QStringLiteral("*.") + extension; !out.contains(glob))
                    out.append(glob);
        out.sort();
        return out;
    }();
    return list;
}

void ReviewFilePicker::open(bool library)
{
    preloadMediaModule();
    m_library = library;
    if (!m_dialog) {
        m_dialog = new QFileDialog;
        // Qt's own dialog: it keeps the side bar of places below on every desktop.
        m_dialog->setOption(QFileDialog::DontUseNativeDialog);
        m_dialog->setFileMode(QFileDialog::ExistingFiles);
        m_dialog->setAcceptMode(QFileDialog::AcceptOpen);
        m_dialog->setObjectName(QStringLiteral("reviewFileDialog"));
        connect(m_dialog, &QFileDialog::filesSelected, this,
                [this](const QStringList &files) { emit picked(files, m_library); });
        connect(m_dialog, &QFileDialog::finished, this, &ReviewFilePicker::isOpenChanged);
        connect(m_dialog, &QFileDialog::finished, this, [dialog = m_dialog] { hideCompletions(dialog); });
    }
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString videos = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    const QString home = QDir::homePath();
    m_dialog->setWindowTitle(library ? L("Photos", "Fotografias").text() : L("Files", "Ficheiros").text());
    QList<QUrl> places;
    for (const QString &p : {pictures, videos})
        if (!p.isEmpty() && QDir(p).exists())
            places.append(QUrl::fromLocalFile(p));
    if (!library)
        places.prepend(QUrl::fromLocalFile(home));
    m_dialog->setSidebarUrls(places);
    const QString start = library && QDir(pictures).exists() ? pictures : home;
    m_dialog->setDirectory(start);
    m_dialog->setNameFilter(L("Videos and photos", "Vídeos e fotografias").text() + QStringLiteral(" (") +
                            patterns().join(u' ') + QStringLiteral(")"));
    startWithNothingChosen(m_dialog);
    m_dialog->open();
    closeCompletionsOnEnter(m_dialog);
    emit isOpenChanged();
}

void ReviewFilePicker::close()
{
    if (m_dialog)
        m_dialog->reject();
}
