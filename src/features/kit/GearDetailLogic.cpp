/*
 * Backs one gear item's detail page. `setItem` watches the record itself and the record type's
 * changes in its context, since deletion shows only there, and both report `changed`. The getters
 * work out kind, linked catalogue model, spec rows and facts on each read, defaulting when there
 * is no item. Edits to notes, the main flag and the link write straight to the item and only while
 * it is present. Spec rows come from a body spec, else from a lens spec.
 */
#include "GearDetailLogic.h"

#include "ExposureCalculator.h"
#include "GearCatalog.h"
#include "GearSeed.h"
#include "KitViewLogic.h"
#include "NumberFormat.h"
#include "store/ModelContext.h"
#include "store/RefreshAfterChanges.h"

#include <cmath>

namespace {

const QString dash = QStringLiteral("\u2014");
const QString check = QStringLiteral("\u2713");

// For example, 60 becomes "60p".
QString fps(int value) { return NumberFormat::integer(value) + QLatin1Char('p'); }

// Focal lengths on this page are whole millimetres, the fraction dropped.
QString wholeMillimetres(double value) { return NumberFormat::integer(static_cast<long long>(std::trunc(value))); }

QList<GearDetailLogic::SpecRow> bodyRows(const BodySpec &body)
{
    QList<GearDetailLogic::SpecRow> rows;
    rows.append({L("4K full width up to", "4K em largura total até").text(),
                 body.fullWidthFPS > 0 ? fps(body.fullWidthFPS) : dash});
    if (body.highFPS) {
        QString value = fps(body.highFPS->fps);
        // A crop is shown only above 1.05, rounded to one decimal. For example, 1.46 gives "120p
        // (1.5× crop)", while 1.04 shows the rate alone.
        if (body.highFPS->crop > 1.05) {
            const double crop = std::round(body.highFPS->crop * 10) / 10;
            value += QStringLiteral(" (") + NumberFormat::g(crop) + QStringLiteral("× ") + L("crop", "recorte").text() +
                     QLatin1Char(')');
        }
        rows.append({L("4K high frame rate", "4K alta cadência").text(), value});
    }
    rows.append({L("Full HD up to", "Full HD até").text(), fps(body.fhdMaxFPS)});
    // With no log profile the row shows a dash; otherwise it reads as the profile name, then ",
    // ISO ", then the minimum ISO and "+".
    rows.append({L("Log profile", "Perfil log").text(),
                 body.logName.isEmpty() ? dash
                                        : body.logName + QStringLiteral(", ISO ") +
                                              NumberFormat::integer(body.logMinISO) + QLatin1Char('+')});
    rows.append({L("Sensor").text(), body.sensorName().text()});
    if (body.fixedLens) {
        // The first character of the calculator's range text is dropped before it goes in the
        // parentheses.
        const QString range = ExposureCalculator::focalRange(*body.fixedLens, body.sensorCrop).mid(1);
        rows.append({L("Built-in lens", "Objetiva integrada").text(),
                     body.fixedLens->shortName() + QStringLiteral(" (≈ ") + range + QLatin1Char(')')});
    }
    if (body.builtInND)
        rows.append({L("Built-in ND", "ND integrado").text(),
                     NumberFormat::integer(*body.builtInND) + QStringLiteral(" stops")});
    rows.append({L("In-body stabilisation", "Estabilização no corpo").text(), body.hasIBIS ? check : dash});
    return rows;
}

QList<GearDetailLogic::SpecRow> lensRows(const LensSpec &lens)
{
    QList<GearDetailLogic::SpecRow> rows;
    // For example, a 35 to 35 prime gives "35mm", and a 24.5 to 70 zoom gives "24-70mm", because
    // the fractions are truncated.
    const QString focal = lens.focalMin == lens.focalMax ? wholeMillimetres(lens.focalMin) + QStringLiteral("mm")
                                                         : wholeMillimetres(lens.focalMin) + QLatin1Char('-') +
                                                               wholeMillimetres(lens.focalMax) + QStringLiteral("mm");
    rows.append({L("Focal length", "Distância focal").text(), focal});
    rows.append(
        {L("Widest aperture", "Abertura máxima").text(), QStringLiteral("f/") + NumberFormat::g(lens.maxAperture)});
    rows.append({L("Optical stabilisation", "Estabilização ótica").text(), lens.hasOIS ? check : dash});
    if (lens.filterThread)
        rows.append({L("Filter thread", "Rosca de filtro").text(),
                     NumberFormat::integer(*lens.filterThread) + QStringLiteral("mm")});
    return rows;
}

} // namespace

QList<GearDetailLogic::SpecRow> GearDetailLogic::quickSpecs(const GearModel *model)
{
    if (!model)
        return {};
    // The body spec is checked first. A model with neither spec, or no model, has no rows.
    if (model->body)
        return bodyRows(*model->body);
    if (model->lens)
        return lensRows(*model->lens);
    return {};
}

void GearDetailLogic::setPrimary(GearItem *item, bool on, const QList<GearItem *> &gear)
{
    // A null item, or a kind that can't be main, is left untouched.
    if (!item || !KitViewLogic::canBeMain(gearKindOrOther(item->kindRaw())))
        return;
    // Turning the flag on hands the whole gear list to `makePrimary`; turning it off clears only
    // this item.
    if (on)
        KitViewLogic::makePrimary(item, gear);
    else
        item->setIsPrimary(false);
}

void GearDetailLogic::link(GearItem *item, const GearModel &model)
{
    if (!item)
        return;
    // The main group is read before the kind is overwritten, because the check below compares the
    // old group with the new one.
    const GearSeed::MainGroup left = GearSeed::mainGroup(gearKindOrOther(item->kindRaw()));
    item->setModelID(model.id);
    item->setKindRaw(rawValue(model.kind));
    item->setName(model.displayName());
    // A main body or lens that became another kind of thing is no longer
    // main, and the group it left gets its main item at once, by the rule
    // linking follows, not at the next start.
    if (item->isPrimary() && left != GearSeed::MainGroup::none && left != GearSeed::mainGroup(model.kind)) {
        item->setIsPrimary(false);
        GearSeed::giveMainItems(item->context());
    }
}

L GearDetailLogic::mainSwitchLabel(GearKind kind)
{
    return kind == GearKind::camera ? L("Main body", "Corpo principal") : L("Main lens", "Objetiva principal");
}

void GearDetailLogic::setItem(GearItem *item)
{
    if (item == m_item)
        return;
    // The previous item's context connection is dropped first, so its changes stop reaching this
    // page.
    disconnect(m_contextConnection);
    m_item = item;
    // Pending note edits belong to the old item and are cleared.
    m_notes.clear();
    m_watch.watch(item, this, &GearDetailLogic::changed);
    if (m_item) {
        // Deleting shows as a change of the context, not of the record.
        if (ModelContext *context = m_item->context())
            m_contextConnection = whenChanged<GearItem>(context, this, [this] { emit changed(); });
    }
    emit itemChanged();
    emit changed();
}

// This is false with no item and after the item is deleted; the edit methods check it first.
bool GearDetailLogic::present() const { return m_item && !m_item->isDeleted(); }

const GearModel *GearDetailLogic::model() const { return m_item ? GearCatalog::model(*m_item) : nullptr; }

GearKind GearDetailLogic::kind() const { return m_item ? gearKindOrOther(m_item->kindRaw()) : GearKind::other; }

bool GearDetailLogic::canBeMain() const { return m_item && KitViewLogic::canBeMain(kind()); }

QString GearDetailLogic::kindRaw() const { return rawValue(kind()); }

QString GearDetailLogic::name() const { return m_item ? TextBounds::line(m_item->name()) : QString(); }

QString GearDetailLogic::notes() const { return m_item ? m_notes.shown(m_item->notes()) : QString(); }

QString GearDetailLogic::notesNote() const { return m_item ? m_notes.note(m_item->notes()) : QString(); }

void GearDetailLogic::setNotes(const QString &text)
{
    if (!present())
        return;
    // Nothing is written when the edit yields no new text.
    if (const auto edited = m_notes.edit(text, m_item->notes()))
        m_item->setNotes(*edited);
}

QString GearDetailLogic::kindLabel() const { return label(kind()).text(); }

QString GearDetailLogic::symbol() const { return KitViewLogic::symbol(category(kind())); }

QString GearDetailLogic::summary() const
{
    const GearModel *m = model();
    return m ? m->summary.text() : QString();
}

QString GearDetailLogic::mainSwitchLabel() const { return mainSwitchLabel(kind()).text(); }

QVariantList GearDetailLogic::quickSpecList() const
{
    QVariantList out;
    for (const SpecRow &row : quickSpecs(model()))
        out.append(QVariantMap{{QStringLiteral("title"), row.title}, {QStringLiteral("value"), row.value}});
    return out;
}

QString GearDetailLogic::factsHeader() const
{
    return (linked() ? L("What matters for video", "O que importa para vídeo")
                     : L("Tips for this type of gear", "Dicas para este tipo de material"))
        .text();
}

QVariantList GearDetailLogic::factList() const
{
    const GearModel *m = model();
    // A linked model's own facts are used; an unlinked item gets the generic facts for its kind.
    const std::vector<GearFact> &facts = m ? m->facts : GearCatalog::genericFacts(kind());
    QVariantList out;
    for (const GearFact &fact : facts)
        out.append(
            QVariantMap{{QStringLiteral("title"), fact.title.text()}, {QStringLiteral("detail"), fact.detail.text()}});
    return out;
}

QString GearDetailLogic::linkButtonText() const
{
    return (linked() ? L("Change matched model", "Mudar modelo associado")
                     : L("Match to a known model", "Associar a um modelo conhecido"))
        .text();
}

void GearDetailLogic::setPrimary(bool on)
{
    if (!present())
        return;
    ModelContext *context = m_item->context();
    // Without a context, the item alone is the gear list.
    setPrimary(m_item, on, context ? context->fetch<GearItem>() : QList<GearItem *>{m_item.data()});
}

void GearDetailLogic::unlink()
{
    // The empty id, not none: an item the user unlinked is never linked
    // again by its name, here or on another device.
    if (present())
        m_item->setModelID(QStringLiteral(""));
}

void GearDetailLogic::link(const QString &modelId)
{
    const GearModel *m = GearCatalog::model(modelId);
    // An unknown id, or an absent or deleted item, changes nothing.
    if (present() && m)
        link(m_item, *m);
}
