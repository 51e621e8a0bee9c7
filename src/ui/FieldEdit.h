#pragma once

#include <QJSValue>
#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// What every editing field does with an edit its screen's logic may cut (at
// the field's limit, FieldText): the field is given back less than it holds,
// and its cursor stays after what was kept, where the user was typing, not
// at the start (a text area) or the end (a line) where a new text puts it.
class FieldEdit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Hands the text of `field` (a TextField or a TextArea) to `write`, which
    // may give the field back less.
    Q_INVOKABLE static void write(QQuickItem *field, QJSValue write);
};
