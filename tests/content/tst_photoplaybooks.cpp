/*
 * Qt Test cases for the photo playbooks. They check order and lookup by type, per-playbook counts,
 * that no playbook carries audio or camera moves, text completeness and allowed values, and the
 * exact content of selected rows. Helpers flatten a shot, gear need or deliverable into one " |
 * "-separated line, with both languages joined by " / ", so a single comparison covers a whole
 * row. texts() gathers every bilingual text with a label for the completeness checks. photo(i)
 * indexes PhotoPlaybooks::all(), whose order follows EnumTraits<ShootType>::all.
 */
#include "PlaybookTables.h"
#include "Playbooks.h"
#include "TechniqueLibrary.h"

#include <QSet>
#include <QTest>

namespace {

// The English text comes first, then the Portuguese, so each expected string in rows_data is
// written in that order.
QString both(const L &l) { return l.en + " / " + l.pt; }

// One row of a table as a single line, so a whole row is compared at once.
QString describe(const ShotTemplate &s)
{
    // Fields appear in the order segment, title, size, angle, lens, priority, minutes. For
    // example, the interview's first shot reads "Headshots / Retratos | … | mediumCloseUp | eye |
    // 85mm | mustHave | 30".
    return QStringList{both(s.segment), both(s.title),        rawValue(s.size),          rawValue(s.angle),
                       s.lens,          rawValue(s.priority), QString::number(s.minutes)}
        .join(" | ");
}

QString describe(const GearNeed &g)
{
    QStringList kinds;
    for (GearKind k : g.kinds)
        kinds << rawValue(k);
    // Several kinds are joined by commas, and the level is printed as its integer. The interview
    // key light therefore reads "flash,ledPanel | … | 0 | …", where 0 is the level that
    // counts_data tallies first, as essential.
    return QStringList{kinds.join(","), both(g.name), QString::number(int(g.level)), both(g.why)}.join(" | ");
}

QString describe(const DeliverableTemplate &d)
{
    // The last field is "vertical" for vertical-only deliverables and "always" for the rest.
    return QStringList{both(d.title), both(d.length), d.aspect, d.verticalOnly ? "vertical" : "always"}.join(" | ");
}

// Every bilingual text of a playbook, with where it sits, for the completeness checks.
QList<std::pair<QString, L>> texts(const Playbook &p)
{
    // The intro comes first, then each collection in a fixed order; phase lines are labelled with
    // the phase name, so a failure says where the bad text sits.
    QList<std::pair<QString, L>> out{{"intro", p.intro}};
    for (const ShotTemplate &s : p.shots)
        out << std::pair{"shot segment", s.segment} << std::pair{"shot title", s.title};
    for (const GearNeed &g : p.gear)
        out << std::pair{"gear name", g.name} << std::pair{"gear why", g.why};
    for (const L &l : p.lightingIndoor)
        out << std::pair{"indoor", l};
    for (const L &l : p.lightingOutdoor)
        out << std::pair{"outdoor", l};
    for (const L &l : p.client)
        out << std::pair{"client", l};
    for (const auto &[phase, lines] : p.phases)
        for (const L &l : lines)
            out << std::pair{"phase " + rawValue(phase), l};
    for (const DeliverableTemplate &d : p.deliverables)
        out << std::pair{"deliverable title", d.title} << std::pair{"deliverable length", d.length};
    return out;
}

// Index 0 is the interview playbook and 5 is the product playbook, as order() confirms.
const Playbook &photo(int index) { return PhotoPlaybooks::all().at(index); }

} // namespace

class TestPhotoPlaybooks : public QObject {
    Q_OBJECT

private slots:
    void order();
    void counts_data();
    void counts();
    void stillsOnly();
    void textsComplete();
    void rows_data();
    void rows();
};

void TestPhotoPlaybooks::order()
{
    const QList<Playbook> &all = PhotoPlaybooks::all();
    QCOMPARE(all.size(), 6);
    const QList<const Playbook *> members{&PhotoPlaybooks::interview(),  &PhotoPlaybooks::wedding(),
                                          &PhotoPlaybooks::event(),      &PhotoPlaybooks::social(),
                                          &PhotoPlaybooks::realEstate(), &PhotoPlaybooks::product()};
    // For each index this checks three things. The type follows the EnumTraits<ShootType>::all
    // order, the medium is photo, and each named accessor refers to the very element held in
    // all(), compared by address rather than by value.
    for (int i = 0; i < 6; ++i) {
        const ShootType type = EnumTraits<ShootType>::all[i];
        QCOMPARE(all[i].type, type);
        QCOMPARE(all[i].medium, ShootMedium::photo);
        QCOMPARE(members[i], &all[i]);
        // The lookup must reach these rows, not the video playbook of the same type.
        const std::optional<Playbook> found = Playbooks::forType(type, ShootMedium::photo);
        QVERIFY(found);
        // Matching the intro shows the lookup returned this photo playbook's content.
        QCOMPARE(found->intro, all[i].intro);
    }
}

// Per row: the shot count, the sum of shot minutes and the number of must-have shots; gear counts
// per level; the sizes of the indoor, outdoor and client lists; phase names in map order; then the
// deliverable count and how many deliverables are vertical-only.
void TestPhotoPlaybooks::counts_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("shots");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("mustHave");
    QTest::addColumn<QList<int>>("levels"); // essential, recommended, nice to have
    QTest::addColumn<QList<int>>("lines");  // indoor, outdoor, client
    QTest::addColumn<QStringList>("phases");
    QTest::addColumn<int>("deliverables");
    QTest::addColumn<int>("verticalOnly");

    QTest::newRow("interview") << 0 << 8 << 85 << 4 << QList{1, 3, 1} << QList{2, 2, 3}
                               << QStringList{"setup", "rolling"} << 3 << 1;
    QTest::newRow("wedding") << 1 << 11 << 142 << 9 << QList{1, 2, 2} << QList{2, 2, 3}
                             << QStringList{"prep", "rolling"} << 3 << 1;
    QTest::newRow("event") << 2 << 8 << 85 << 7 << QList{1, 1, 1} << QList{2, 1, 2} << QStringList{"arrival"} << 3 << 1;
    QTest::newRow("social") << 3 << 6 << 60 << 4 << QList{0, 2, 1} << QList{1, 1, 2} << QStringList{"setup"} << 2 << 0;
    QTest::newRow("realEstate") << 4 << 8 << 95 << 5 << QList{1, 1, 1} << QList{2, 1, 2} << QStringList{"arrival"} << 2
                                << 1;
    QTest::newRow("product") << 5 << 6 << 90 << 4 << QList{2, 2, 0} << QList{2, 1, 2} << QStringList{"setup"} << 3 << 1;
}

void TestPhotoPlaybooks::counts()
{
    QFETCH(int, index);
    const Playbook &p = photo(index);

    int minutes = 0, mustHave = 0;
    for (const ShotTemplate &s : p.shots) {
        minutes += s.minutes;
        // The comparison yields a bool, which adds as 0 or 1.
        mustHave += s.priority == ShotPriority::mustHave;
    }
    // QTEST compares a value against the current row's column of that name.
    QTEST(int(p.shots.size()), "shots");
    QTEST(minutes, "minutes");
    QTEST(mustHave, "mustHave");

    QList<int> levels{0, 0, 0};
    for (const GearNeed &g : p.gear)
        ++levels[int(g.level)];
    QTEST(levels, "levels");
    QTEST((QList<int>{int(p.lightingIndoor.size()), int(p.lightingOutdoor.size()), int(p.client.size())}), "lines");

    // The map keeps phases in day order, as the expected lists are written.
    QStringList phases;
    for (const auto &[phase, lines] : p.phases) {
        phases << rawValue(phase);
        // Each phase must hold exactly one line.
        QCOMPARE(lines.size(), 1);
    }
    QTEST(phases, "phases");

    int verticalOnly = 0;
    for (const DeliverableTemplate &d : p.deliverables)
        verticalOnly += d.verticalOnly;
    QTEST(int(p.deliverables.size()), "deliverables");
    QTEST(verticalOnly, "verticalOnly");
}

void TestPhotoPlaybooks::stillsOnly()
{
    for (const Playbook &p : PhotoPlaybooks::all()) {
        // A photo playbook has an empty audio list; the failure message names the shoot type.
        QVERIFY2(p.audio.isEmpty(), qPrintable(rawValue(p.type)));
        for (const ShotTemplate &s : p.shots) {
            // A photo plan never substitutes camera moves; any id here would also have to be a library technique.
            QVERIFY2(!s.move, qPrintable(s.title.en));
            QVERIFY(!s.move || TechniqueLibrary::technique(*s.move));
        }
    }
}

void TestPhotoPlaybooks::textsComplete()
{
    // Words that really are the same in both languages; anything else identical is English left untranslated.
    const QSet<QString> sameInBoth{"Exterior", "Interior", "Lifestyle", "Flash"};
    // These are the only aspect strings a deliverable may use. The combined values cover
    // deliverables given in two ratios.
    const QSet<QString> aspects{"16:9", "9:16", "4:5", "1:1", "3:2", "1:1 / 9:16", "4:5 / 9:16"};

    for (const Playbook &p : PhotoPlaybooks::all()) {
        const QString name = rawValue(p.type);
        for (const auto &[where, text] : texts(p)) {
            const QString context = name + " " + where + ": " + text.en;
            QVERIFY2(!text.en.trimmed().isEmpty() && !text.pt.trimmed().isEmpty(), qPrintable(context));
            // Identical English and Portuguese texts pass only for words in sameInBoth.
            QVERIFY2(text.en != text.pt || sameInBoth.contains(text.en), qPrintable(context));
        }
        for (const ShotTemplate &s : p.shots) {
            // Every shot needs a lens and a positive duration, so the minute totals in counts are
            // built only from positive parts.
            QVERIFY2(!s.lens.isEmpty() && s.minutes > 0, qPrintable(name + ": " + s.title.en));
        }
        for (int i = 0; i < p.gear.size(); ++i) {
            const GearNeed &g = p.gear[i];
            // Each gear need has one or two kinds, never GearKind::other.
            QVERIFY2(g.kinds.size() == 1 || g.kinds.size() == 2, qPrintable(g.name.en));
            QVERIFY2(!g.kinds.contains(GearKind::other), qPrintable(g.name.en));
            // Gear must be listed in non-decreasing level, each entry checked against the one
            // before it.
            if (i > 0)
                QVERIFY2(p.gear[i - 1].level <= g.level, qPrintable(name + ": gear out of level order"));
        }
        for (const auto &[phase, lines] : p.phases) {
            // Photo playbooks may only use the prep, arrival, setup and rolling phases.
            QVERIFY2(phase == ChecklistPhase::prep || phase == ChecklistPhase::arrival ||
                         phase == ChecklistPhase::setup || phase == ChecklistPhase::rolling,
                     qPrintable(name + ": " + rawValue(phase)));
        }
        for (const DeliverableTemplate &d : p.deliverables)
            QVERIFY2(aspects.contains(d.aspect), qPrintable(name + ": " + d.aspect));
    }
}

void TestPhotoPlaybooks::rows_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");

    // Each row's actual value is built here from the playbook content, and rows() only compares
    // strings, so a mismatch shows both whole lines.
    QTest::newRow("interview intro")
        << both(photo(0).intro)
        << "Corporate photos: consistent headshots everyone is happy with, plus natural pictures of people at work. / "
           "Fotografia corporativa: retratos consistentes de que todos gostam, mais fotos naturais das pessoas a "
           "trabalhar.";
    QTest::newRow("interview first shot")
        << describe(photo(0).shots.first())
        << "Headshots / Retratos | Headshot, plain background, eyes sharp / Retrato, fundo neutro, olhos nítidos | "
           "mediumCloseUp | eye | 85mm | mustHave | 30";
    QTest::newRow("interview key light")
        << describe(photo(0).gear.first())
        << "flash,ledPanel | Key light (flash or LED) / Luz principal (flash ou LED) | 0 | Same light for every "
           "headshot keeps the set consistent. / A mesma luz em todos os retratos mantém o conjunto consistente.";
    QTest::newRow("interview portrait lens")
        << describe(photo(0).gear[3])
        << "primeLens | Portrait lens (85mm-ish) / Objetiva de retrato (~85mm) | 1 | Flattering compression, soft "
           "background. / Compressão favorável, fundo desfocado.";
    // The interview's phases are setup and rolling (see counts_data), so the rolling entry exists
    // and holds its single line.
    QTest::newRow("interview rolling")
        << both(photo(0).phases.at(ChecklistPhase::rolling).first())
        << "Show people the back of the camera after a few frames; it relaxes them. / Mostra o ecrã à pessoa após "
           "algumas fotos; ajuda a descontrair.";
    QTest::newRow("wedding second body")
        << describe(photo(1).gear[3])
        << "camera | Second body / Segundo corpo | 2 | Two lenses ready at once; a backup if one fails. / Duas "
           "objetivas prontas ao mesmo tempo; reserva se uma falhar.";
    // Shot and gear indices are 0-based, so this is the sixth shot.
    QTest::newRow("wedding guests")
        << describe(photo(1).shots[5])
        << "Ceremony / Cerimónia | Guests' reactions / Reações dos convidados | medium | eye | 85mm | niceToHave | 10";
    QTest::newRow("wedding gallery") << describe(photo(1).deliverables.first())
                                     << "Edited gallery / Galeria editada | 400–700 images / 400–700 imagens | 3:2 | "
                                        "always";
    QTest::newRow("wedding last shot")
        << describe(photo(1).shots.last())
        << "Reception / Festa | Dance floor energy / Energia na pista de dança | wide | low | 24mm | niceToHave | 15";
    QTest::newRow("event outdoor") << both(photo(2).lightingOutdoor.first())
                                   << "Keep people out of harsh sun; shade or backlight. / Tira as pessoas do sol "
                                      "forte; sombra ou contraluz.";
    QTest::newRow("social flat lay")
        << describe(photo(3).shots[2])
        << "Variety / Variedade | Flat lay / top-down detail / Flat lay / pormenor visto de cima | insert | overhead | "
           "35mm | mustHave | 10";
    QTest::newRow("social stories") << describe(photo(3).deliverables.last())
                                    << "Story frames / Imagens para Stories | 10 images / 10 imagens | 9:16 | always";
    QTest::newRow("real estate brackets")
        << both(photo(4).lightingIndoor.first())
        << "All lights on, blinds open; bracket 3–5 exposures for windows. / Todas as luzes acesas, estores abertos; "
           "faz bracketing de 3–5 exposições por causa das janelas.";
    QTest::newRow("real estate front")
        << describe(photo(4).shots.first())
        << "Exterior / Exterior | Front of the property, straight on / Fachada, de frente | extremeWide | eye | "
           "16-24mm | mustHave | 10";
    QTest::newRow("product macro")
        << describe(photo(5).shots[2])
        << "Studio / Estúdio | Macro details: texture, logo, materials / Pormenores macro: textura, logótipo, "
           "materiais | extremeCloseUp | eye | 90-100mm macro | mustHave | 15";
    QTest::newRow("product apertures") << both(photo(5).lightingIndoor.last())
                                       << "f/8–f/11 at ISO 100 so the whole product is sharp. / f/8–f/11 com ISO 100 "
                                          "para o produto inteiro ficar nítido.";
    QTest::newRow("product catalogue")
        << describe(photo(5).deliverables.first())
        << "Catalogue images / Imagens de catálogo | 4–6 per product / 4–6 por produto | 1:1 | always";
    // This is the product playbook's one vertical-only deliverable, matching its verticalOnly
    // count of 1 in counts_data.
    QTest::newRow("product stories") << describe(photo(5).deliverables.last())
                                     << "Story frames / Imagens para Stories | 6 images / 6 imagens | 9:16 | vertical";
}

void TestPhotoPlaybooks::rows()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

QTEST_APPLESS_MAIN(TestPhotoPlaybooks)
#include "tst_photoplaybooks.moc"
