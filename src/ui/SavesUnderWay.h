#pragma once

#include "L.h"

#include <QList>
#include <QObject>
#include <QStringList>

class FileSave;

// The files the user chose to save that are being written now (FileSave),
// for whoever must not end them unseen: closing the window, and a session
// that ends, wait for them.
class SavesUnderWay : public QObject {
    Q_OBJECT

public:
    static SavesUnderWay &instance();

    int count() const { return int(m_saves.size()); }
    // The files being written now.
    QStringList paths() const;

    // `save` began writing a file; it ended the one it wrote to `path`, and
    // `failure` says why that file was not put in place (empty when it was).
    void began(const FileSave *save);
    void ended(const FileSave *save, const QString &path, const L &failure);

    // The line that names, where a session's end can be read, a file that
    // was not saved because Lomvu quit, and why.
    static QString notSaved(const QString &path, const L &why);

signals:
    void saveEnded(const QString &path, const L &failure);

private:
    SavesUnderWay() = default;
    QList<const FileSave *> m_saves;
};
