#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QFileDialog;

// The two ways footage is picked for a review, both in the system's file
// dialog with several files allowed: "Photos" opens on the user's Pictures
// and Videos folders, "Files" on the home folder. The dialog is made on first
// use and opened without blocking the event loop.
class ReviewFilePicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY isOpenChanged)

public:
    explicit ReviewFilePicker(QObject *parent = nullptr);
    ~ReviewFilePicker() override;

    bool isOpen() const;
    // The name patterns of every image and movie type the system knows.
    static QStringList patterns();

    Q_INVOKABLE void open(bool library);
    Q_INVOKABLE void close();

signals:
    void isOpenChanged();
    // Local paths in the order the dialog gives them.
    void picked(const QStringList &paths, bool library);

private:
    QPointer<QFileDialog> m_dialog;
    bool m_library = false;
};
