/*
 * Builds the camera description used by advice from the whole kit. It takes body and lens data
 * from ExposureCalculator::Setup, then picks a main camera. From that camera it gets the catalogue
 * model id and the brand. isPhone is left at its default here.
 */
#include "CameraContext.h"

#include "ExposureCalculator.h"
#include "GearCatalog.h"
#include "GearItem.h"
#include "GearKind.h"

CameraContext CameraContext::from(const QList<GearItem *> &items)
{
    const ExposureCalculator::Setup setup = ExposureCalculator::Setup::from(items);

    // The main camera: the first marked camera, else the first camera. Only the
    // exact raw kind counts, as in the setup.
    const GearItem *camera = nullptr;
    // A primary camera ends the search at once; otherwise the first camera seen is kept, so two
    // unmarked cameras give the earlier one.
    for (const GearItem *item : items) {
        if (enumFromRaw<GearKind>(item->kindRaw()) != GearKind::camera)
            continue;
        if (item->isPrimary()) {
            camera = item;
            break;
        }
        if (!camera)
            camera = item;
    }

    CameraContext context;
    // Defaults describe the reference camera, which is used when the kit holds no camera at all.
    QString brandText = QStringLiteral("Sony");
    context.modelID = QStringLiteral("sony-a7v");
    if (camera) {
        if (const GearModel *model = GearCatalog::model(*camera)) {
            context.modelID = model->id;
            brandText = model->brand;
        } else {
            // An unlinked camera has no model id, and its own name is used for brand recognition,
            // so an item named "My Lumix" gives panasonic.
            context.modelID.reset();
            brandText = camera->name();
        }
    }
    context.brand = cameraBrand(brandText);
    context.bodyName = setup.bodyName;
    context.lensName = setup.lensName;
    context.body = setup.body;
    context.lens = setup.lens;
    return context;
}
