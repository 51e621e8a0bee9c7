#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

// The order Tab follows through a list: the list adds its rows as it builds
// them, after its header and footer, so Tab would reach the footer first;
// and the list's one Tab stop, moved among its rows.
class TabOrder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Moves `first` and `last` to the two ends of their parent's children
    // (either may be null).
    Q_INVOKABLE static void keepAtEnds(QQuickItem *first, QQuickItem *last);
    // Makes the row at `index` the current row (the one Tab stop) of `view`,
    // a list or a grid. The keyboard goes with it from the old stop row;
    // held anywhere else in the view (its header or footer), it stays where
    // it was.
    Q_INVOKABLE static void moveStop(QQuickItem *view, int index);
};
