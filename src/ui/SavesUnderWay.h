#pragma once

#include <QObject>

// The files the user chose to save that are being written now (FileSave),
// for whoever must not end them unseen: closing the window waits for them.
class SavesUnderWay : public QObject {
    Q_OBJECT

public:
    static SavesUnderWay &instance();

    int count() const { return m_count; }

    // A save began; one ended, and whether its file was put in place.
    void began();
    void ended(bool written);

signals:
    void saveEnded(bool written);

private:
    SavesUnderWay() = default;
    int m_count = 0;
};
