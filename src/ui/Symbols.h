#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Symbol names used across the screens ("house", "camera.aperture") mapped to
// icon names of the Breeze theme, or to an icon of our own where Breeze has
// nothing close. Unknown names fall back to a neutral icon, never to nothing.
class Symbols : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Symbols(QObject *parent = nullptr) : QObject(parent) {}

    // The theme icon name for a symbol.
    Q_INVOKABLE static QString iconName(const QString &symbol);
    // An image URL for Image.source, served by the "icon" image provider:
    // "image://icon/<theme name>", or "image://icon/own/<file>" for ours.
    Q_INVOKABLE static QString source(const QString &symbol);
    // The resource file of our own drawing for a symbol, or an empty string
    // when the theme draws it.
    static QString ownFile(const QString &symbol);
    // The resource file of one of our drawings by its file name (no suffix).
    static QString ownFileNamed(const QString &name);
    static QString fallbackIcon();
    static bool isKnown(const QString &symbol);
    // Every symbol with an entry of its own (theme or ours).
    static QStringList knownSymbols();
};
