#include "ExposureCalculator.h"

#include "GearCatalog.h"
#include "GearItem.h"
#include "GearKind.h"
#include "NumberFormat.h"

#include <QtGlobal>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace {

// A rounded millimetre value as text. Rounds halves away from zero; a value
// outside the integer range (never a catalogue value) prints as "%g" instead of
// overflowing.
QString roundedMillimetres(double value)
{
    const double r = std::round(value);
    if (!std::isfinite(r) || std::fabs(r) > double(std::numeric_limits<long long>::max() / 2))
        return NumberFormat::g(r);
    return NumberFormat::integer(static_cast<long long>(r));
}

// The catalogue entry of the main item among the given kinds: the first marked
// item, else the first item; nullptr when there is none or it is not linked
// (another, linked item of those kinds does not stand in for it).
const GearModel *primary(const QList<GearItem *> &items, std::initializer_list<GearKind> kinds)
{
    const GearItem *first = nullptr;
    for (const GearItem *item : items) {
        const GearKind kind = gearKindOrOther(item->kindRaw());
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
            continue;
        if (item->isPrimary())
            return item->model();
        if (!first)
            first = item;
    }
    return first ? first->model() : nullptr;
}

ExposureCalculator::Setup withBuiltInLens(ExposureCalculator::Setup setup)
{
    if (setup.body.fixedLens) {
        setup.lens = *setup.body.fixedLens;
        setup.lensName = setup.lens.shortName();
    }
    return setup;
}

} // namespace

QString ExposureCalculator::focalRange(const LensSpec &lens, double crop)
{
    const QString a = roundedMillimetres(lens.focalMin * crop);
    const QString b = roundedMillimetres(lens.focalMax * crop);
    return QLatin1Char('~') + (a == b ? b : a + QLatin1Char('-') + b) + QLatin1String("mm");
}

const ExposureCalculator::Setup &ExposureCalculator::Setup::defaultSetup()
{
    static const Setup setup = [] {
        const GearModel *body = GearCatalog::model(u"sony-a7v");
        const GearModel *lens = GearCatalog::model(u"sigma-24-70-dgdn-art");
        // Both rows are part of the built-in catalogue; without them the data is broken.
        if (!body || !body->body || !lens || !lens->lens)
            qFatal("The built-in catalogue lacks the reference body or lens");
        return withBuiltInLens({body->displayName(), lens->displayName(), *body->body, *lens->lens});
    }();
    return setup;
}

ExposureCalculator::Setup ExposureCalculator::Setup::from(const QList<GearItem *> &items)
{
    const Setup &fallback = defaultSetup();
    Setup setup = fallback;

    const GearModel *body = primary(items, {GearKind::camera});
    if (body && body->body) {
        setup.bodyName = body->displayName();
        setup.body = *body->body;
    }
    const GearModel *lens = primary(items, {GearKind::zoomLens, GearKind::primeLens});
    if (lens && lens->lens) {
        setup.lensName = lens->displayName();
        setup.lens = *lens->lens;
    }
    return withBuiltInLens(std::move(setup));
}
