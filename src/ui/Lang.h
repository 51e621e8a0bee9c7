#pragma once

#include "L.h"

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The screens' one way of showing bilingual text and formatting with the
// locale of the resolved language. Resolved at each call, never cached.
//
// A fixed text of a screen is written where it is shown, in both languages:
//     text: Lang.t("Add gear", "Adicionar material")
// The whole tree is rebuilt when the language changes, so a plain call is
// enough. Texts that depend on data (counts, formatted values, content tables'
// `L` values) come from the screen's C++ logic already resolved.
class Lang : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QLocale locale READ locale CONSTANT)

public:
    explicit Lang(QObject *parent = nullptr) : QObject(parent) {}

    // The rebuild of the whole tree on a language change re-reads it.
    QLocale locale() const;

    Q_INVOKABLE static QString t(const QString &en, const QString &pt);
    // A count inside a text, its thousands grouped as the language writes them.
    Q_INVOKABLE static QString count(qint64 n);
    Q_INVOKABLE QString date(const QDateTime &dt, const QString &format) const;
};
