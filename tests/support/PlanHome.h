#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

class QQuickItem;

// A home folder of its own for one test, where the plan dialogs start (in
// its Documents), whatever the home and working folders were. The test runs
// in the home's "work" folder, as if started from a launcher or a terminal
// elsewhere, and in a new session with no plan folder used yet.
class PlanHome {
public:
    // `folders` and `plans` (files of two bytes) are made under Documents.
    PlanHome(const QStringList &folders, const QStringList &plans);
    ~PlanHome();
    PlanHome(const PlanHome &) = delete;
    PlanHome &operator=(const PlanHome &) = delete;

    QString documents() const { return m_home.filePath(QStringLiteral("Documents")); }

private:
    QTemporaryDir m_home;
    QByteArray m_oldHome;
    QString m_oldCurrent;
};

// The folder a file dialog's list, or the Review panel's, shows.
QUrl listedFolder(QQuickItem *list);
