#include "ReviewFilePicker.h"

#include "L.h"
#include "MediaModule.h"
#include "core/review/MediaAnalyzer.h"

#include <QDir>
#include <QFileDialog>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QUrl>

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
    m_dialog->open();
    emit isOpenChanged();
}

void ReviewFilePicker::close()
{
    if (m_dialog)
        m_dialog->reject();
}
