#include "PDFMakerWebEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMarginsF>
#include <QOpenGLContext>
#include <QPageLayout>
#include <QPageSize>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <unistd.h>

// Lets through the one document file and the data URLs it embeds; nothing else
// reaches the network or the disk.
class DocumentOnlyInterceptor : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void setDocument(const QUrl &url) { m_document = url; }
    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        const QUrl url = info.requestUrl();
        info.block(!(url == m_document || url.scheme() == QLatin1String("data")));
    }

private:
    QUrl m_document;
};

QT_BEGIN_NAMESPACE
// Exported by Qt GUI; what AA_ShareOpenGLContexts sets up when the application starts.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();
QT_END_NAMESPACE

namespace {
Q_LOGGING_CATEGORY(pdfLog, "lomvu.pdf", QtWarningMsg)

// The engine reads the shared OpenGL context when it starts, and crashes when
// there is none (as when it is loaded after the application object, without
// AA_ShareOpenGLContexts). Printing draws nothing on screen, so a context of
// its own is enough; where OpenGL is missing it stays invalid and the engine
// renders without it.
void ensureShareContext()
{
    if (qt_gl_global_share_context() || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    auto *context = new QOpenGLContext(QCoreApplication::instance());
    context->create();
    qt_gl_set_global_share_context(context);
    QObject::connect(context, &QObject::destroyed, [] { qt_gl_set_global_share_context(nullptr); });
}
// A page that refuses to navigate anywhere but its document.
class DocumentPage : public QWebEnginePage {
public:
    DocumentPage(QWebEngineProfile *profile, const QUrl &document, QObject *parent)
        : QWebEnginePage(profile, parent), m_document(document)
    {}

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame) override
    {
        return isMainFrame && url == m_document;
    }
    QWebEnginePage *createWindow(WebWindowType) override { return nullptr; }

private:
    QUrl m_document;
};

PDFMaker *makeWebEngineMaker(QObject *parent) { return new PDFMakerWebEngine(parent); }
} // namespace

void PDFMakerWebEngine::prepareProcess()
{
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (!QCoreApplication::instance())
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

void PDFMakerWebEngine::install() { PDFMaker::setFactory(&makeWebEngineMaker); }

PDFMakerWebEngine::PDFMakerWebEngine(QObject *parent) : PDFMaker(parent)
{
    // Also when a program forgot prepareProcess: the sandbox flag is read when
    // the engine starts, which is at the first profile.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    ensureShareContext();
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleDelay);
    connect(&m_settle, &QTimer::timeout, this, &PDFMakerWebEngine::print);
    m_watchdog.setSingleShot(true);
    m_watchdog.setInterval(60000);
    connect(&m_watchdog, &QTimer::timeout, this,
            [this] { fail(QStringLiteral("The document was not printed in time."), Failure::tooSlow); });
}

PDFMakerWebEngine::~PDFMakerWebEngine()
{
    // Pages must go before their profile.
    cleanUp();
    for (const QPointer<QWebEnginePage> &page : std::as_const(m_retired))
        delete page.data();
    delete m_profile;
}

void PDFMakerWebEngine::start(const QString &html)
{
    if (m_busy) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                setLastFailure(Failure::renderer);
                emit failed(QStringLiteral("A conversion is already running."));
            },
            Qt::QueuedConnection);
        return;
    }
    m_busy = true;
    m_clock.start();
    cleanUp();

    // A private folder (owner only) for the document file.
    m_folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/lomvu-pdf-XXXXXX"));
    QFile file(m_folder->filePath(QStringLiteral("document.html")));
    if (!m_folder->isValid() || !file.open(QIODevice::WriteOnly) || file.write(html.toUtf8()) < 0 || !file.flush()) {
        const QString reason = QStringLiteral("Could not write the document: ") + file.errorString();
        QMetaObject::invokeMethod(
            this, [this, reason] { fail(reason); }, Qt::QueuedConnection);
        return;
    }
    file.close();
    const QUrl document = QUrl::fromLocalFile(file.fileName());

    if (!m_profile) {
        m_profile =
            new QWebEngineProfile(static_cast<QObject *>(nullptr)); // off the record: no cache or cookies on disk
        m_profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        m_profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        m_interceptor = new DocumentOnlyInterceptor(m_profile);
        m_profile->setUrlRequestInterceptor(m_interceptor);
    }
    m_interceptor->setDocument(document);

    // A new page for each conversion, never put on screen.
    m_page = new DocumentPage(m_profile, document, nullptr);
    QWebEngineSettings *settings = m_page->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    settings->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    settings->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    settings->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
    connect(m_page, &QWebEnginePage::loadFinished, this, &PDFMakerWebEngine::loaded);
    connect(m_page, &QWebEnginePage::renderProcessTerminated, this,
            [this] { fail(QStringLiteral("The renderer stopped.")); });
    m_watchdog.start();
    qCDebug(pdfLog) << "document written" << m_clock.elapsed() << "ms";
    m_page->load(document);
}

void PDFMakerWebEngine::loaded(bool ok)
{
    if (!m_busy || m_settle.isActive())
        return;
    qCDebug(pdfLog) << "loaded" << ok << m_clock.elapsed() << "ms";
    if (!ok) {
        fail(QStringLiteral("The document did not load."));
        return;
    }
    m_settle.start();
}

void PDFMakerWebEngine::print()
{
    if (!m_busy || !m_page)
        return;
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                             QMarginsF(marginX, marginY, marginX, marginY), QPageLayout::Point);
    QPointer<PDFMakerWebEngine> self(this);
    m_page->printToPdf(
        [self](const QByteArray &pdf) {
            if (!self || !self->m_busy)
                return;
            qCDebug(pdfLog) << "printed" << pdf.size() << "bytes" << self->m_clock.elapsed() << "ms";
            // The engine answers a failed print with no bytes; a document without
            // pages is no result either.
            if (pageCount(pdf) == 0)
                self->fail(QStringLiteral("The renderer produced no pages."));
            else
                self->succeed(pdf);
        },
        layout);
}

void PDFMakerWebEngine::fail(const QString &reason, Failure kind)
{
    if (!m_busy)
        return;
    m_busy = false;
    setLastFailure(kind);
    m_settle.stop();
    m_watchdog.stop();
    cleanUp();
    emit failed(reason);
}

void PDFMakerWebEngine::succeed(const QByteArray &pdf)
{
    m_busy = false;
    m_watchdog.stop();
    cleanUp();
    emit finished(pdf);
}

void PDFMakerWebEngine::cleanUp()
{
    if (m_page) {
        m_page->disconnect(this);
        m_page->deleteLater(); // it may be the sender of the signal being handled
        m_retired.removeAll(nullptr);
        m_retired.append(m_page);
        m_page = nullptr;
    }
    m_folder.reset();
}
