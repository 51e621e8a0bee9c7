#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// A tree of items being taken apart (a window closing, the screens rebuilt
// for another language) says nothing to the accessibility bus from the moment
// it starts to go until its last object is gone: an item taken apart tells of
// itself from its own destructor, and a screen reader reading it then reads a
// half-destroyed object. Everything else, a tree built in its place included,
// is heard as before.
//
// What goes is known by its objects as they stand when it starts (the items,
// the popups they declared wherever those show, the objects holding them, the
// rows a view gives back later), and by its descendants made afterwards. The
// store's pending changes are saved first: an edit made just before is kept
// even if taking the tree apart were to fail.
class TreeTeardown : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit TreeTeardown(QObject *parent = nullptr);

    // `tree` starts to go: a root view leaving its window.
    Q_INVOKABLE void retire(QQuickItem *tree) { retireTree(tree); }

    static void retireTree(QObject *tree);
    // Whatever still goes is heard again (a window brought back, or gone
    // with the engine).
    static void releaseAll();
    // Whether `object` belongs to a tree that is going.
    static bool isGoing(const QObject *object);
};
