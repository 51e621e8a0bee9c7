#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class ModelContext;

// What runs each time the root view comes on screen.
class AppShell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit AppShell(QObject *parent = nullptr) : QObject(parent) {}

    // Seeds the starter kit (once) and hands the context to the account service.
    Q_INVOKABLE static void rootAppeared();
    static void rootAppeared(ModelContext *context);
};
