#pragma once

#include "L.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class ModelContext;

// What the root view shows: the five tabs and the four empty-detail texts,
// and what runs each time it comes on screen.
class AppShell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList tabs READ tabs CONSTANT)

public:
    struct Tab {
        L title;
        const char *symbol;
        const char *screen;
        int placeholder; // index into placeholders(), -1 for a plain stack
    };
    struct Placeholder {
        const char *symbol;
        L title;
        L detail;
    };
    static const QList<Tab> &tabList();
    static const QList<Placeholder> &placeholderList();

    explicit AppShell(QObject *parent = nullptr) : QObject(parent) {}

    // Each entry: {title, symbol, screen, placeholderSymbol, placeholderTitle, placeholderDetail},
    // texts resolved in the current language.
    QVariantList tabs() const;

    // Seeds the starter kit (once) and hands the context to the account service.
    Q_INVOKABLE static void rootAppeared();
    static void rootAppeared(ModelContext *context);
};
