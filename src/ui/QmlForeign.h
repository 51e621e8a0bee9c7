/*
 * Exposes types from lower layers to QML through foreign registration. Each struct or namespace
 * here carries the QML macros for one type and registers it under that type's own name.
 * Preferences is a singleton and Setting is registered as a namespace. Query carries no
 * uncreatable marker, while the rest are uncreatable from QML and report the given reason.
 */
#pragma once

// Registers types of the lower layers (which stay free of QML headers) with
// the Lomvu QML module.

#include "ChecklistItem.h"
#include "GearItem.h"
#include "L.h"
#include "LessonProgress.h"
#include "Preferences.h"
#include "ReviewRecord.h"
#include "Shoot.h"
#include "Shot.h"
#include "store/ModelContext.h"
#include "store/Query.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

struct PreferencesForeign {
    Q_GADGET
    QML_FOREIGN(Preferences)
    QML_SINGLETON
    QML_NAMED_ELEMENT(Preferences)

public:
    // QML receives the process-wide Preferences instance. CppOwnership keeps the JS garbage
    // collector from deleting it.
    static Preferences *create(QQmlEngine *, QJSEngine *engine)
    {
        Preferences *p = &Preferences::instance();
        engine->setObjectOwnership(p, QJSEngine::CppOwnership);
        return p;
    }
};

namespace SettingForeign {
// Q_NAMESPACE gives this namespace the meta-object that QML_FOREIGN_NAMESPACE needs to register
// Setting.
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(Setting)
QML_NAMED_ELEMENT(Setting)
} // namespace SettingForeign

// Unlike the types below it, Query is given no QML_UNCREATABLE.
struct QueryForeign {
    Q_GADGET
    QML_FOREIGN(Query)
    QML_NAMED_ELEMENT(Query)
};

// QML can use a GearItem it is handed, but creating one in QML fails with the reason given here.
struct GearItemForeign {
    Q_GADGET
    QML_FOREIGN(GearItem)
    QML_NAMED_ELEMENT(GearItem)
    QML_UNCREATABLE("made by the application's logic")
};

struct ShootForeign {
    Q_GADGET
    QML_FOREIGN(Shoot)
    QML_NAMED_ELEMENT(Shoot)
    QML_UNCREATABLE("made by the application's logic")
};

struct ShotForeign {
    Q_GADGET
    QML_FOREIGN(Shot)
    QML_NAMED_ELEMENT(Shot)
    QML_UNCREATABLE("made by the application's logic")
};

struct ChecklistItemForeign {
    Q_GADGET
    QML_FOREIGN(ChecklistItem)
    QML_NAMED_ELEMENT(ChecklistItem)
    QML_UNCREATABLE("made by the application's logic")
};

struct LessonProgressForeign {
    Q_GADGET
    QML_FOREIGN(LessonProgress)
    QML_NAMED_ELEMENT(LessonProgress)
    QML_UNCREATABLE("made by the application's logic")
};

struct ReviewRecordForeign {
    Q_GADGET
    QML_FOREIGN(ReviewRecord)
    QML_NAMED_ELEMENT(ReviewRecord)
    QML_UNCREATABLE("made by the application's logic")
};

struct ModelContextForeign {
    Q_GADGET
    QML_FOREIGN(ModelContext)
    QML_NAMED_ELEMENT(ModelContext)
    QML_UNCREATABLE("made by the application's logic")
};
