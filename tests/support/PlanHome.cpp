/*
 * Gives one test a home of its own: the constructor records HOME and the working folder, builds
 * work/data, Documents and the requested entries, then switches to them, and the destructor
 * restores both. The remembered plan folder is forgotten at both ends.
 */
#include "PlanHome.h"

#include "FilePickers.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>

PlanHome::PlanHome(const QStringList &folders, const QStringList &plans)
{
    m_oldHome = qgetenv("HOME");
    m_oldCurrent = QDir::currentPath();
    FilePickers::forgetPlanFolder();
    QDir(m_home.path()).mkpath(QStringLiteral("work/data"));
    QDir(m_home.path()).mkpath(QStringLiteral("Documents"));
    for (const QString &folder : folders)
        QDir(documents()).mkpath(folder);
    for (const QString &plan : plans) {
        QFile file(documents() + u'/' + plan);
        if (file.open(QIODevice::WriteOnly))
            file.write("{}");
    }
    qputenv("HOME", QFile::encodeName(m_home.path()));
    QDir::setCurrent(m_home.filePath(QStringLiteral("work")));
}

PlanHome::~PlanHome()
{
    QDir::setCurrent(m_oldCurrent);
    qputenv("HOME", m_oldHome);
    FilePickers::forgetPlanFolder();
}

QUrl listedFolder(QQuickItem *list)
{
    // Any missing link, whether no list, no model object or no folder property on it, gives an
    // empty QUrl.
    QObject *model = list ? list->property("model").value<QObject *>() : nullptr;
    return model ? model->property("folder").toUrl() : QUrl();
}
