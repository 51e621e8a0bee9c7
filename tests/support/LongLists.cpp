/*
 * Seeds the store through a ModelContext with enough records to overflow one of four lists, and
 * describes where the tests find that list: its tab, its objectName, the prefix of its rows, and a
 * count that rereads the store each time it is called. An unknown name inserts nothing and returns
 * a LongList with empty strings, no shoot and an empty count function.
 */
#include "LongLists.h"

#include "GearItem.h"
#include "ReviewRecord.h"
#include "Shoot.h"
#include "Shot.h"
#include "store/ModelContext.h"

#include <QDateTime>

namespace {
Shoot *newShoot(const QString &title, int daysAhead)
{
    // Dated `daysAhead` days after today at 09:00, so every shoot made here lies ahead of today.
    return new Shoot(title, QStringLiteral("Lumen"), ShootType::interview,
                     QDateTime(QDate::currentDate().addDays(daysAhead), QTime(9, 0)), QStringLiteral("Porto"), true,
                     false, {}, {}, {});
}
} // namespace

LongList fillLongList(ModelContext *context, const QString &list)
{
    LongList out;
    if (list == QLatin1String("shots")) {
        auto *shoot = newShoot(QStringLiteral("Harbour at dawn"), 2);
        // All 80 shots are added before the shoot is inserted. The count then reads the inserted
        // shoot's ordered shots, so shots added or removed later are reflected in it.
        for (int i = 0; i < 80; ++i)
            shoot->addShot(new Shot(i, QStringLiteral("Interview"), QStringLiteral("Shot %1").arg(i + 1),
                                    ShotSize::medium, ShotAngle::eye, std::nullopt, QStringLiteral("35mm"),
                                    ShotPriority::niceToHave, 10, false));
        out.shoot = context->insert(shoot);
        out.tab = QStringLiteral("Shoots");
        out.view = QStringLiteral("detailList");
        out.row = QStringLiteral("shotDelegate");
        out.count = [shoot = out.shoot] { return int(shoot->orderedShots().size()); };
    } else if (list == QLatin1String("kit")) {
        for (int i = 0; i < 80; ++i)
            context->insert(
                new GearItem(QStringLiteral("Prime %1").arg(i + 1), GearKind::primeLens, {}, std::nullopt, false));
        out.tab = QStringLiteral("Kit");
        out.view = QStringLiteral("kitList");
        // The trailing underscore matches rows named after their gear, as in gearRow_camera.
        out.row = QStringLiteral("gearRow_");
        out.count = [context] { return int(context->fetchCount<GearItem>()); };
    } else if (list == QLatin1String("review")) {
        for (int i = 0; i < 40; ++i)
            context->insert(new ReviewRecord(QStringLiteral("Clip %1").arg(i + 1), ReviewKind::video, std::nullopt,
                                             QStringLiteral("640×360"), std::nullopt, {}, {}, std::nullopt,
                                             std::nullopt, std::nullopt));
        out.tab = QStringLiteral("Review");
        out.view = QStringLiteral("reviewList");
        out.row = QStringLiteral("reviewRow");
        out.count = [context] { return int(context->fetchCount<ReviewRecord>()); };
    } else if (list == QLatin1String("shoots")) {
        for (int i = 0; i < 40; ++i)
            context->insert(newShoot(QStringLiteral("Shoot %1").arg(i + 1), i + 1));
        out.tab = QStringLiteral("Shoots");
        out.view = QStringLiteral("shootsList");
        out.row = QStringLiteral("shootRow");
        out.count = [context] { return int(context->fetchCount<Shoot>()); };
    }
    return out;
}
