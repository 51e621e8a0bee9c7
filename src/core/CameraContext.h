#pragma once

#include "CameraBrand.h"
#include "GearModel.h"

#include <QList>
#include <QString>
#include <optional>

class GearItem;

// The user's camera as advice texts and lessons name it.
struct CameraContext {
    std::optional<QString> modelID; // catalogue id of the main camera; none when it is not linked
    QString bodyName;
    QString lensName;
    CameraBrand brand = CameraBrand::other;
    BodySpec body;
    LensSpec lens;
    bool isPhone = false; // set only by whoever builds a context for a recording phone

    // From the whole kit, in the order the store gave it. Body and lens come from
    // ExposureCalculator::Setup::from(); the brand from the main camera (its
    // catalogue brand, or its own name when unlinked). A kit without a camera is
    // taken for the reference camera.
    static CameraContext from(const QList<GearItem *> &items);

    bool operator==(const CameraContext &) const = default;
};
