/*
 * Picks the camera whose settings and terms a review's fixes are written for, and builds a
 * two-language note telling the user which camera that is. resolve always builds the user's main
 * camera from the kit first, and uses it when the file names no device. Phones, drones and action
 * cameras all get one fixed profile with a stabilised built-in lens. A camera with no catalogue
 * body gets ordinary mirrorless figures. A catalogue body with the main camera's id returns the
 * main context, and any other catalogue body gets its own spec, with a lens matched from the file
 * or borrowed from the main camera.
 */
#include "AdviceTarget.h"

#include "BrandTerms.h"
#include "GearCatalog.h"
#include "GearItem.h"

namespace AdviceTarget {

namespace {

bool hasText(const std::optional<QString> &s) { return s && !s->isEmpty(); }

// The text a brand is read from: the make, else the model.
QString brandText(const CaptureSource &source)
{
    // An empty make counts as absent, so the brand is then read from the model text instead.
    if (hasText(source.make))
        return *source.make;
    return source.model.value_or(QString());
}

// The lens assumed when none can be identified: a 24–70 mm f/2.8 zoom with no stabilisation and no
// known filter thread.
LensSpec genericLens()
{
    return LensSpec{.focalMin = 24, .focalMax = 70, .maxAperture = 2.8, .hasOIS = false, .filterThread = std::nullopt};
}

// The text is resolved through L at each call, so the name follows whichever language is current
// then.
QString genericLensName() { return L("lens", "objetiva").text(); }

// Phones, drones and action cameras: one fixed profile with a stabilised
// built-in lens, phone-style frame rates and no filter thread.
CameraContext phoneLike(const CaptureSource &source)
{
    // The brand only sets the brand field and the log profile's name; every other figure in this
    // profile is the same for every device sent here.
    const bool apple = cameraBrand(brandText(source)) == CameraBrand::apple;
    CameraContext c;
    c.bodyName = source.displayName();
    // A lens text from the file only sets the name; the lens spec below is the same whether or not
    // the file names a lens.
    c.lensName = hasText(source.lens) ? *source.lens : L("built-in lens", "objetiva integrada").text();
    c.brand = apple ? CameraBrand::apple : CameraBrand::other;
    c.body = BodySpec{.fullWidthFPS = 60,
                      .highFPS = BodySpec::HighFPS{120, 1.0},
                      .fhdMaxFPS = 240,
                      .logMinISO = 0,
                      .logName = apple ? QStringLiteral("Apple Log") : QStringLiteral("Log"),
                      .hasIBIS = true,
                      .sensorCrop = 1.0,
                      .fixedLens = std::nullopt,
                      .builtInND = std::nullopt};
    c.lens =
        LensSpec{.focalMin = 13, .focalMax = 120, .maxAperture = 1.8, .hasOIS = true, .filterThread = std::nullopt};
    // resolve sends drones and action cameras here as well, so isPhone is true for all three
    // kinds.
    c.isPhone = true;
    return c;
}

// A camera the catalogue does not know: ordinary mirrorless figures and the
// brand's own words where the brand is recognised.
CameraContext genericCamera(const CaptureSource &source)
{
    CameraContext c;
    c.bodyName = source.displayName();
    c.lensName = hasText(source.lens) ? *source.lens : genericLensName();
    // Unlike phoneLike, any recognised brand is kept, and the log profile's name comes from that
    // brand's own terms.
    c.brand = cameraBrand(brandText(source));
    c.body = BodySpec{.fullWidthFPS = 30,
                      .highFPS = std::nullopt,
                      .fhdMaxFPS = 120,
                      .logMinISO = 800,
                      .logName = BrandTerms::forBrand(c.brand).logProfile,
                      .hasIBIS = true,
                      .sensorCrop = 1.0,
                      .fixedLens = std::nullopt,
                      .builtInND = std::nullopt};
    c.lens = genericLens();
    return c;
}

Result unknownCamera(const CaptureSource &source, const QString &name)
{
    Result r{genericCamera(source), {}};
    // For a brand that isn't recognised, the English note says "this camera" instead of repeating
    // the name; the Portuguese note never names the camera a second time.
    const QString subject = r.camera.brand == CameraBrand::other ? QStringLiteral("this camera") : name;
    r.note = L(QStringLiteral("Shot on a ") + name +
                   QStringLiteral(". It isn't in Lomvu's catalogue yet, so fixes are general for ") + subject +
                   QLatin1Char('.'),
               QStringLiteral("Filmado com uma ") + name +
                   QStringLiteral(". Ainda não está no catálogo do Lomvu, por isso as correções são gerais."));
    return r;
}

Result catalogueBody(const CaptureSource &source, const GearModel &model, const CameraContext &main,
                     const QList<GearItem *> &kit)
{
    // A body counts as owned when any kit item has this catalogue model's id; this only changes
    // the note's wording, not the context.
    bool owned = false;
    for (const GearItem *item : kit) {
        if (item->modelID() == model.id) {
            owned = true;
            break;
        }
    }

    CameraContext c;
    c.modelID = model.id;
    c.bodyName = model.brand + QLatin1Char(' ') + model.name;
    c.brand = cameraBrand(model.brand);
    // The dereference relies on the caller: resolve only gets here after checking that model->body
    // is set.
    c.body = *model.body;
    // The file's lens text is only trusted through the catalogue; a lens of the
    // main camera's brand probably fits this body too.
    const GearModel *lens = hasText(source.lens) ? GearCatalog::match(*source.lens) : nullptr;
    // A catalogue entry that matches the lens text but has no lens spec is treated the same as no
    // match.
    if (lens && lens->lens) {
        c.lensName = lens->brand + QLatin1Char(' ') + lens->name;
        c.lens = *lens->lens;
    } else if (c.brand == main.brand) {
        c.lensName = main.lensName;
        c.lens = main.lens;
    } else {
        c.lensName = genericLensName();
        c.lens = genericLens();
    }

    const QString &b = c.bodyName;
    L note =
        owned ? L(QStringLiteral("Shot on your ") + b + QStringLiteral(". Fixes are for that body."),
                  QStringLiteral("Filmado com a tua ") + b + QStringLiteral(". As correções são para esse corpo."))
              : L(QStringLiteral("Shot on a ") + b +
                      QStringLiteral(", not your main camera. Fixes use its settings and terms."),
                  QStringLiteral("Filmado com uma ") + b +
                      QStringLiteral(", não a tua câmara principal. As correções usam as definições e termos dela."));
    return {c, note};
}

} // namespace

Result resolve(const std::optional<CaptureSource> &source, const QList<GearItem *> &kit)
{
    // The main context is built before any check, because the unknown-source and same-body cases
    // return it unchanged.
    const CameraContext main = CameraContext::from(kit);

    // A missing source, or one with neither make nor model text, falls back to the main camera.
    if (!source || !source->isKnown())
        return {main, L(QStringLiteral("The file doesn't say which camera shot it, so the advice assumes your ") +
                            main.bodyName + QLatin1Char('.'),
                        QStringLiteral("O ficheiro não indica a câmara, por isso os conselhos assumem a tua ") +
                            main.bodyName + QLatin1Char('.'))};

    const QString name = source->displayName();
    // The kind comes from words in the make and model, so phones, drones and action cameras return
    // before any catalogue lookup.
    switch (source->kind()) {
    case CaptureSource::Kind::phone:
        return {
            phoneLike(*source),
            L(QStringLiteral("Shot on ") + name +
                  QStringLiteral(". The advice is for a phone: no ND thread, interchangeable lens or external mic is "
                                 "assumed."),
              QStringLiteral("Filmado com ") + name +
                  QStringLiteral(". Os conselhos são para telemóvel: não se assume rosca de ND, objetiva "
                                 "intercambiável nem microfone externo."))};
    case CaptureSource::Kind::drone:
    case CaptureSource::Kind::actionCam:
        return {phoneLike(*source),
                L(QStringLiteral("Shot on ") + name +
                      QStringLiteral(". The advice is general, as this isn't a mirrorless camera."),
                  QStringLiteral("Filmado com ") + name +
                      QStringLiteral(". Os conselhos são gerais, porque não é uma câmara mirrorless."))};
    case CaptureSource::Kind::camera:
        break;
    }

    // This is nullptr when there is no match or the match isn't a camera; a camera entry without a
    // body spec is also handled as an unknown camera.
    const GearModel *model = source->catalogModel();
    if (!model || !model->body)
        return unknownCamera(*source, name);
    // A catalogue id equal to the main camera's returns the main context as it is, so the user's
    // own lens is kept instead of one matched from the file.
    if (main.modelID && *main.modelID == model->id)
        return {main,
                L(QStringLiteral("Shot on your ") + main.bodyName + QStringLiteral(". Fixes are for it and your ") +
                      main.lensName + QLatin1Char('.'),
                  QStringLiteral("Filmado com a tua ") + main.bodyName +
                      QStringLiteral(". As correções são para ela e para a tua ") + main.lensName + QLatin1Char('.'))};
    return catalogueBody(*source, *model, main, kit);
}

} // namespace AdviceTarget
