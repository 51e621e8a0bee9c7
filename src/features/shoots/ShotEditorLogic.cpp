#include "ShotEditorLogic.h"

#include "Saturating.h"

#include "L.h"
#include "ShootTexts.h"
#include "Shot.h"
#include "TechniqueLibrary.h"

#include <algorithm>

namespace {

QVariantMap entry(const QString &value, const QString &text)
{
    return {{QStringLiteral("value"), value}, {QStringLiteral("text"), text}};
}

} // namespace

QList<Technique> ShotEditorLogic::moveTechniques()
{
    QList<Technique> list = TechniqueLibrary::byCategory(TechniqueCategory::movement);
    std::stable_sort(list.begin(), list.end(), [](const Technique &a, const Technique &b) {
        return a.name.text().normalized(QString::NormalizationForm_C) <
               b.name.text().normalized(QString::NormalizationForm_C);
    });
    return list;
}

qint64 ShotEditorLogic::stepped(qint64 minutes, int direction)
{
    return std::clamp<qint64>(saturatingAdd(minutes, direction < 0 ? -5 : 5), 1, 120);
}

QObject *ShotEditorLogic::shotObject() const { return m_shot; }

void ShotEditorLogic::setShot(QObject *shot)
{
    auto *s = qobject_cast<Shot *>(shot);
    if (s == m_shot)
        return;
    m_shot = s;
    m_watch.watch(s, this, &ShotEditorLogic::changed);
    emit shotChanged();
    emit changed();
}

QVariantList ShotEditorLogic::sizes() const
{
    QVariantList out;
    for (ShotSize size : EnumTraits<ShotSize>::all)
        out.append(entry(rawValue(size), ShootTexts::sizeCode(size) + QStringLiteral(" · ") + label(size).text()));
    return out;
}

QVariantList ShotEditorLogic::angles() const
{
    return {
        entry(QStringLiteral("eye"), L("Eye level", "Altura dos olhos").text()),
        entry(QStringLiteral("low"), L("Low angle", "Contrapicado").text()),
        entry(QStringLiteral("high"), L("High angle", "Picado").text()),
        entry(QStringLiteral("overhead"), L("Overhead", "Vista de cima").text()),
    };
}

QVariantList ShotEditorLogic::priorities() const
{
    return {
        entry(QStringLiteral("mustHave"), L("Must-have", "Obrigatório").text()),
        entry(QStringLiteral("niceToHave"), L("Nice to have", "Se houver tempo").text()),
    };
}

QVariantList ShotEditorLogic::moves() const
{
    QVariantList out{entry(QString(), L("None", "Nenhum").text())};
    for (const Technique &t : moveTechniques())
        out.append(entry(t.id, t.name.text()));
    return out;
}

QString ShotEditorLogic::narrative() const
{
    if (!m_shot)
        return {};
    const auto technique = TechniqueLibrary::technique(*m_shot);
    return technique ? technique->narrative.text() : QString();
}

QString ShotEditorLogic::titlePlaceholder() { return ShootTexts::shotTitlePlaceholder().text(); }

QString ShotEditorLogic::minutesLabel() const
{
    const QString n = QString::number(m_shot ? m_shot->minutes() : 0);
    return L("Time: ", "Tempo: ").text() + n + QStringLiteral(" min");
}

void ShotEditorLogic::stepMinutes(int direction)
{
    if (m_shot)
        m_shot->setMinutes(stepped(m_shot->minutes(), direction));
}
