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
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_shot = s;
    if (s) {
        m_connections.append(connect(s, &Shot::moveIDChanged, this, &ShotEditorLogic::changed));
        m_connections.append(connect(s, &Shot::minutesChanged, this, &ShotEditorLogic::changed));
    }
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
    const auto technique = m_shot->technique();
    return technique ? technique->narrative.text() : QString();
}

QString ShotEditorLogic::minutesLabel() const
{
    const QString n = QString::number(m_shot ? m_shot->minutes() : 0);
    return L("Time: ", "Tempo: ").text() + n + QStringLiteral(" min");
}

QVariantMap ShotEditorLogic::texts() const
{
    auto t = [](const char *en, const char *pt) { return L(en, pt).text(); };
    return {
        {QStringLiteral("title"), t("Shot", "Plano")},
        {QStringLiteral("done"), t("Done", "Concluído")},
        {QStringLiteral("whatWeSee"), t("What we see", "O que se vê")},
        {QStringLiteral("section"), t("Section (e.g. Ceremony)", "Secção (ex.: Cerimónia)")},
        {QStringLiteral("framing"), t("Framing", "Enquadramento")},
        {QStringLiteral("size"), t("Shot size", "Tamanho do plano")},
        {QStringLiteral("angle"), t("Angle", "Ângulo")},
        {QStringLiteral("lens"), t("Lens / focal length", "Objetiva / distância focal")},
        {QStringLiteral("cameraMove"), t("Camera move", "Movimento de câmara")},
        {QStringLiteral("move"), t("Move", "Movimento")},
        {QStringLiteral("priority"), t("Priority", "Prioridade")},
        {QStringLiteral("vertical"), QStringLiteral("Vertical (9:16)")},
        {QStringLiteral("notes"), t("Notes", "Notas")},
        {QStringLiteral("notesPrompt"), t("Anything to remember", "Algo a lembrar")},
        {QStringLiteral("storyboard"), QStringLiteral("Storyboard")},
        {QStringLiteral("storyboardLine"),
         t("A sketch or reference frame for this shot.", "Um esboço ou frame de referência para este plano.")},
        {QStringLiteral("addImage"), t("Add image", "Adicionar imagem")},
        {QStringLiteral("replace"), t("Replace", "Substituir")},
        {QStringLiteral("remove"), t("Remove", "Remover")},
        {QStringLiteral("images"), t("Images", "Imagens")},
    };
}

void ShotEditorLogic::stepMinutes(int direction)
{
    if (m_shot)
        m_shot->setMinutes(stepped(m_shot->minutes(), direction));
}
