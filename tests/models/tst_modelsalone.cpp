// Built against the models library alone, every object file of it linked in:
// a record header that declared a function only a higher layer defines would
// leave an undefined reference here. Includes every models header, so one that
// pulled in a higher layer's header would not compile either.
#include "AppLanguage.h"
#include "AppMode.h"
#include "CameraMove.h"
#include "ChecklistItem.h"
#include "Clock.h"
#include "Deliverable.h"
#include "DrillGoals.h"
#include "GearItem.h"
#include "GearKind.h"
#include "L.h"
#include "Lesson.h"
#include "LessonProgress.h"
#include "NumberFormat.h"
#include "Playbook.h"
#include "Preferences.h"
#include "RawEnum.h"
#include "ReviewRecord.h"
#include "ReviewTypes.h"
#include "Shoot.h"
#include "ShootType.h"
#include "ShootVocabulary.h"
#include "Shot.h"
#include "Technique.h"
#include "store/ModelContainer.h"
#include "store/ModelContext.h"
#include "store/Query.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestModelsAlone : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Every record type stores and loads again with nothing above the models.
    void everyRecordRoundTrips()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("default.store"));
        {
            QString error;
            auto container = ModelContainer::open(path, &error);
            QVERIFY2(container, qPrintable(error));
            ModelContext *context = container->mainContext();
            auto *shoot = context->insert(new Shoot(QStringLiteral("Wedding"), {}, ShootType::wedding,
                                                    QDateTime::currentDateTimeUtc(), {}, false, false, {}, {}, {}));
            auto *shot = new Shot(0, QStringLiteral("Ceremony"), QStringLiteral("Rings"), ShotSize::closeUp,
                                  ShotAngle::eye, std::nullopt, {}, ShotPriority::mustHave, 2, false);
            context->insert(shot);
            shoot->addShot(shot);
            auto *line = context->insert(new ChecklistItem(ChecklistPhase::prep, QStringLiteral("Charge"), 0));
            shoot->addChecklistItem(line);
            context->insert(new GearItem(QStringLiteral("A7 IV"), GearKind::camera, {}, std::nullopt, true));
            context->insert(new LessonProgress(QStringLiteral("exposure-triangle")));
            context->insert(new ReviewRecord());
            QVERIFY(context->save());
        }
        QString error;
        auto container = ModelContainer::open(path, &error);
        QVERIFY2(container, qPrintable(error));
        ModelContext *context = container->mainContext();
        for (const RecordSchema *schema : ModelContext::schemas())
            QCOMPARE(context->fetchCount(*schema), 1);
        const QList<Shoot *> shoots = context->fetch<Shoot>();
        QCOMPARE(shoots.first()->shots().size(), 1);
        QCOMPARE(shoots.first()->checklist().size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestModelsAlone)
#include "tst_modelsalone.moc"
