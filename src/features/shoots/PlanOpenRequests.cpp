/*
 * Collects plan files the application is asked to open from outside, and hands them out one at a
 * time. isPlan filters arguments and forwarded URLs, request queues each accepted file's local
 * path and emits requested, and take returns the oldest waiting path.
 */
#include "PlanOpenRequests.h"

#include "PlanFile.h"

#include <QDir>
#include <QFileInfo>
#include <QQmlEngine>

PlanOpenRequests &PlanOpenRequests::shared()
{
    static PlanOpenRequests instance;
    return instance;
}

PlanOpenRequests *PlanOpenRequests::create(QQmlEngine *, QJSEngine *)
{
    // The engine must not delete the function-local static instance, so the instance is marked as
    // owned by C++.
    QQmlEngine::setObjectOwnership(&shared(), QQmlEngine::CppOwnership);
    return &shared();
}

bool PlanOpenRequests::isPlan(const QUrl &url)
{
    return url.isLocalFile() && url.toLocalFile().endsWith(QLatin1String(PlanFile::fileExtension), Qt::CaseInsensitive);
}

QString PlanOpenRequests::planArgument(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        if (arg.startsWith(u'-'))
            continue;
        const QUrl url = arg.startsWith(QLatin1String("file:"))
                             ? QUrl(arg)
                             : QUrl::fromLocalFile(QFileInfo(QDir::current(), arg).absoluteFilePath());
        if (isPlan(url))
            return url.toString(QUrl::FullyEncoded);
    }
    return {};
}

void PlanOpenRequests::request(const QUrl &file)
{
    if (!isPlan(file))
        return;
    m_paths.append(file.toLocalFile());
    emit requested();
}

QString PlanOpenRequests::take() { return m_paths.isEmpty() ? QString() : m_paths.takeFirst(); }
