/*
 * Keeps one shared list of the file saves being written now, so closing and quitting can wait on
 * them. `began` ignores a save already listed, and `ended` drops every entry of it before
 * signalling, so listeners already see a count without it.
 */
#include "SavesUnderWay.h"

#include "FileSave.h"

#include <QDir>

SavesUnderWay &SavesUnderWay::instance()
{
    static SavesUnderWay shared;
    return shared;
}

QStringList SavesUnderWay::paths() const
{
    QStringList out;
    for (const FileSave *save : m_saves)
        out.append(save->path());
    return out;
}

void SavesUnderWay::began(const FileSave *save)
{
    if (!m_saves.contains(save))
        m_saves.append(save);
}

void SavesUnderWay::ended(const FileSave *save, const QString &path, const L &failure)
{
    m_saves.removeAll(save);
    emit saveEnded(path, failure);
}

QString SavesUnderWay::notSaved(const QString &path, const L &why)
{
    const QString native = QDir::toNativeSeparators(path);
    return (L(QStringLiteral("Lomvu quit without saving “%1”. ").arg(native),
              QStringLiteral("O Lomvu fechou sem guardar “%1”. ").arg(native)) +
            why)
        .text();
}
