#pragma once

#include "TechniqueAssets.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// Clip lookup for the looping player: the clip's URL, or an empty URL when
// the clip is not installed.
class TechniqueClips : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit TechniqueClips(QObject *parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE static QUrl url(const QString &name)
    {
        const auto path = TechniqueAssets::clipPath(name);
        return path ? TechniqueAssets::urlFor(*path) : QUrl();
    }
};
