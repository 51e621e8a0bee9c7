#pragma once

#include <QObject>
#include <QQuickItem>

class QQuickWindow;

// A combo box's drop-down is heard by the box's own name (its label): a
// screen reader landing in the open list says what is being chosen. A menu is
// heard by its title, which names what it acts on (the row or the button it
// opens from). Qt Quick leaves both unnamed. The popup is named whenever it
// is shown, so a box or menu renamed meanwhile is heard by its new name.
class PopupNames : public QObject {
    Q_OBJECT

public:
    // Follows `window` for as long as it lives; a second call does nothing.
    static void follow(QQuickWindow *window);

private slots:
    void nameShown(QQuickItem *item);

private:
    explicit PopupNames(QQuickWindow *window);
};
