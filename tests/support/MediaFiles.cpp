#include "MediaFiles.h"

#include <QDebug>
#include <QProcess>
#include <QStandardPaths>

bool MediaFiles::available() { return !QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty(); }

bool MediaFiles::ffmpeg(const QString &path, const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), QStringList{QStringLiteral("-y"), QStringLiteral("-v"), QStringLiteral("error")} +
                                          args + QStringList{path});
    // No time limit of our own: a long clip on a loaded machine is slow, and
    // the test runner stops a test that hangs.
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning().noquote() << "ffmpeg could not make" << path << ":" << p.errorString()
                             << QString::fromLocal8Bit(p.readAllStandardError());
        return false;
    }
    return true;
}
