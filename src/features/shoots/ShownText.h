#pragma once

#include "TextBounds.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A record's text as a screen shows it, for rows that bind to the record
// itself: at most a bounded length, so a stored text of megabytes costs no
// more to lay out than a long title.
class ShownText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString line(const QString &text) { return TextBounds::line(text); }
    Q_INVOKABLE static QString paragraph(const QString &text) { return TextBounds::paragraph(text); }
    Q_INVOKABLE static QString notes(const QString &text) { return TextBounds::notes(text); }
};
