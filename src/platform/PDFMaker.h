#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// Prints an HTML document to A4 PDF bytes, off screen. One conversion at a time:
// `start` is answered by exactly one `finished` or `failed`, never from inside
// `start` itself. The renderer behind it is installed by the program that links
// it (the application, the command-line tool), so screens and their tests do
// not load a browser engine they never use.
class PDFMaker : public QObject {
    Q_OBJECT

public:
    using Factory = PDFMaker *(*)(QObject *parent);

    // The renderer every later `create` makes; nullptr removes it.
    static void setFactory(Factory factory);
    // A new maker from the installed renderer, or nullptr when none is installed.
    static PDFMaker *create(QObject *parent = nullptr);

    // A4 geometry in points: the paper, and the margins that keep the content
    // off its edges.
    static constexpr double pageWidth = 595.2;
    static constexpr double pageHeight = 841.8;
    static constexpr double marginX = 36;
    static constexpr double marginY = 40;
    // How long the page settles after loading before it is paginated, in ms.
    static constexpr int settleDelay = 300;

    // The number of pages a PDF declares; 0 for anything that is not a PDF with pages.
    static int pageCount(const QByteArray &pdf);

    using QObject::QObject;

    // What the last `failed` was, for the words a screen shows.
    enum class Failure {
        renderer, // the renderer stopped, refused or made no pages
        tooSlow,  // the document took longer than the renderer waits
    };
    Failure lastFailure() const { return m_lastFailure; }

    virtual bool isBusy() const = 0;
    // Begins converting `html`. While a conversion runs, a second call fails at once.
    virtual void start(const QString &html) = 0;

signals:
    void finished(const QByteArray &pdf);
    // `reason` is for developers; screens show their own text (see lastFailure()).
    void failed(const QString &reason);

protected:
    void setLastFailure(Failure failure) { m_lastFailure = failure; }

private:
    Failure m_lastFailure = Failure::renderer;
};
