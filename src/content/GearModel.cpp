/*
 * Builds display text from lens optics and body sensor sizes.
 */
#include "GearModel.h"

#include "NumberFormat.h"

QString LensSpec::shortName() const
{
    QString focal = NumberFormat::g(focalMin);
    if (focalMin != focalMax)
        focal += QLatin1Char('-') + NumberFormat::g(focalMax);
    // 16, 35 and 4 give "16-35mm f/4"; a prime shows a single focal length.
    return focal + QLatin1String("mm f/") + NumberFormat::g(maxAperture);
}

L BodySpec::sensorName() const
{
    // Comparisons are false for NaN, which therefore lands in the last class.
    if (sensorCrop <= 1.05)
        return L("Full frame");
    // A crop of 1.5 lands here; a crop of 2.0 falls through to Micro Four Thirds.
    if (sensorCrop <= 1.7)
        return L("APS-C / Super 35");
    if (sensorCrop <= 2.1)
        return L("Micro Four Thirds", "Micro Quatro Terços");
    if (sensorCrop <= 3.0)
        return L("1-inch", "1 polegada");
    return L("Small (action-camera size)", "Pequeno (tipo câmara de ação)");
}
