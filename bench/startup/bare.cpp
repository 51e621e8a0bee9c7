// A bare Qt Quick Material window that quits at its first frame, started the
// same way as the application under LOMVU_QUIT_AFTER_FIRST_FRAME.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QUrl>
#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/bench/bare.qml")));
    if (engine.rootObjects().isEmpty())
        return 2;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return 2;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [] {
            std::fflush(nullptr);
            ::_exit(0);
        },
        Qt::DirectConnection);
    return app.exec();
}
