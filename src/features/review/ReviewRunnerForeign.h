#pragma once

// Registers the review runner, which lives below the screens and stays free
// of QML headers, as the type the import buttons create.

#include "services/review/ReviewRunner.h"

#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

struct ReviewRunnerForeign {
    Q_GADGET
    QML_FOREIGN(ReviewRunner)
    QML_NAMED_ELEMENT(ReviewRunner)
};
