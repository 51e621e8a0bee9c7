#pragma once

#include "PDFMaker.h"

#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <memory>

class QTemporaryDir;
class QWebEnginePage;
class QWebEngineProfile;
class DocumentOnlyInterceptor;

// PDFMaker on Qt WebEngine: the document is written to a private temporary file
// (setHtml cuts documents past 2 MB, and storyboards easily pass that), loaded
// in a page that is never shown, with scripts off and every request but the
// document's own and its inline data refused, then printed by the engine to A4.
class PDFMakerWebEngine : public PDFMaker {
    Q_OBJECT

public:
    // Call before the application object exists: WebEngine shares GL contexts
    // with Qt Quick, and as root Chromium runs only without its sandbox.
    static void prepareProcess();
    // Makes this the renderer PDFMaker::create hands out.
    static void install();

    explicit PDFMakerWebEngine(QObject *parent = nullptr);
    ~PDFMakerWebEngine() override;

    bool isBusy() const override { return m_busy; }
    void start(const QString &html) override;

    // Longest wait for the page to load before the conversion fails, in ms.
    void setTimeout(int ms) { m_watchdog.setInterval(ms); }

private:
    void loaded(bool ok);
    void print();
    void fail(const QString &reason, Failure kind = Failure::renderer);
    void succeed(const QByteArray &pdf);
    void cleanUp();

    QWebEngineProfile *m_profile = nullptr;
    DocumentOnlyInterceptor *m_interceptor = nullptr;
    QPointer<QWebEnginePage> m_page;
    QList<QPointer<QWebEnginePage>> m_retired; // deleted later, but before the profile
    std::unique_ptr<QTemporaryDir> m_folder;
    QTimer m_settle;
    QTimer m_watchdog;
    QElapsedTimer m_clock; // for the timing notes of the lomvu.pdf category
    bool m_busy = false;
};
