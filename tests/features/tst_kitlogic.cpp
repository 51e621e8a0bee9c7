// The rules behind the Kit tab's screens, without QML: sections, suggestions,
// the main-item rule, deleting, adding, the detail rows and the picker list.
#include "AddGearLogic.h"
#include "CatalogPickerLogic.h"
#include "GearCatalog.h"
#include "GearDetailLogic.h"
#include "GearItem.h"
#include "KitViewLogic.h"
#include "Preferences.h"
#include "store/ModelContainer.h"

#include "TempProfile.h"
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <QTest>
#include <memory>

class TestKitLogic : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProfile> m_profile;

    ModelContext *context() const { return m_profile->context(); }
    // Items ordered by the addedAt field; because insert() stamps each item with a growing
    // timestamp, this is the "oldest first" order that every expected list in these tests follows.
    QList<GearItem *> gear() const { return context()->fetch<GearItem>(QStringLiteral("addedAt")); }

    // Items as "kindRaw|name|modelID|*" ("*": main), oldest first.
    void insert(const QStringList &lines)
    {
        for (const QString &line : lines) {
            // Split on '|'; QStringList::value returns an empty string for a missing field, so
            // "camera|A" yields an empty model id and a non-main item, just as "camera|A||" does.
            const QStringList f = line.split(QLatin1Char('|'));
            auto *item = new GearItem();
            item->setKindRaw(f.value(0));
            item->setName(f.value(1));
            item->setModelIDText(f.value(2));
            // Only a literal "*" in the fourth field marks the item as main; any other text, or no
            // fourth field at all, leaves it off.
            item->setIsPrimary(f.value(3) == QLatin1String("*"));
            // The timestamp is the number of stored items plus one, read before this insert.
            // Inserting three lines into an empty kit therefore stamps them 1, 2 and 3, so gear()
            // returns them in list order.
            item->setAddedAtMicros(gear().size() + 1);
            context()->insert(item);
        }
    }
    // The kit as "name|modelID|*", oldest first.
    QStringList state() const
    {
        // Each entry is "name|modelID|" plus "*" for a main item, e.g. "Sony FX3|sony-fx3|*" or
        // "Old body||". The kind is left out, so tests check it separately through kindRaw().
        QStringList out;
        for (const GearItem *item : gear())
            out << item->name() + QLatin1Char('|') + item->modelIDText() + QLatin1Char('|') +
                       (item->isPrimary() ? QStringLiteral("*") : QString());
        return out;
    }
    // Suggestion ids in list order, so a QCOMPARE against a QStringList checks order as well as
    // membership.
    static QStringList ids(const QList<const SuggestedGear *> &list)
    {
        QStringList out;
        for (const SuggestedGear *s : list)
            out << s->id;
        return out;
    }
    // The same for catalogue models, as returned by AddGearLogic::results and
    // CatalogPickerLogic::models.
    static QStringList ids(const std::vector<const GearModel *> &list)
    {
        QStringList out;
        for (const GearModel *m : list)
            out << m->id;
        return out;
    }
    // Every catalogue id in GearCatalog::all() order; a result list equal to this is how the tests
    // recognise "the whole catalogue".
    static QStringList allCatalogueIds()
    {
        QStringList out;
        for (const GearModel &m : GearCatalog::all())
            out << m.id;
        return out;
    }

private slots:
    void init()
    {
        m_profile = std::make_unique<TempProfile>();
        // Fails the slot at once with the profile's own error text if it did not open, so no test
        // runs against a context that is not there.
        QVERIFY2(m_profile->isOpen(), qPrintable(m_profile->error()));
    }
    void cleanup() { m_profile.reset(); }

    void suggestions_data()
    {
        // The ids shown for an empty kit, in display order; each row below expects this list minus
        // the ids its kit hides.
        const QStringList all{"batteries", "cards",    "headphones", "gimbal",    "recorder", "softbox",
                              "reflector", "sandbags", "greycard",   "fastprime", "monitor",  "promist"};
        QTest::addColumn<QStringList>("kit");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("empty kit") << QStringList{} << all;
        QStringList tenLeft = all;
        tenLeft.removeAll(QStringLiteral("headphones"));
        tenLeft.removeAll(QStringLiteral("gimbal"));
        QTest::newRow("headphones and gimbal owned")
            << QStringList{"headphones|Old cans||", "gimbal|Borrowed||"} << tenLeft;
        QStringList noPrime = all;
        noPrime.removeAll(QStringLiteral("fastprime"));
        // The row expects one owned primeLens, here a linked catalogue model, to hide the
        // fastprime suggestion.
        QTest::newRow("any prime hides the fast prime")
            << QStringList{"primeLens|Sony FE 35mm f/1.4 GM|sony-35-gm|"} << noPrime;
        // Kind strings must match exactly: "spaceship" and the lower-case "zoomlens" both fall
        // back to other, and no suggestion has kind other, so nothing is hidden.
        QTest::newRow("unknown kind is other, which no suggestion is")
            << QStringList{"spaceship|Warp drive||", "zoomlens|Lower-case kind||"} << all;
        // One owned item is built per suggestion's kind through rawValue, so the row keeps up with
        // the suggestion catalogue; the empty expected list means that owning every kind hides
        // every suggestion.
        QStringList everyKind;
        for (const SuggestedGear &s : SuggestedGearCatalog::all())
            everyKind << rawValue(s.kind) + QStringLiteral("|x||");
        QTest::newRow("every suggested kind owned") << everyKind << QStringList{};
    }

    void suggestions()
    {
        QFETCH(QStringList, kit);
        QFETCH(QStringList, shown);
        insert(kit);
        // The static rule over a plain item list and the instance's suggestion list, built from
        // the context, must give the same ids in the same order.
        QCOMPARE(ids(KitViewLogic::suggestions(gear())), shown);
        KitViewLogic logic(context());
        QCOMPARE(ids(logic.suggestionList()->suggestions()), shown);
    }

    void sectionsFollowCategoryOrder()
    {
        // Known kinds are inserted out of category order, together with an unknown kind and a
        // capitalised "Camera"; Body B comes last to show that items keep kit order inside their
        // section.
        insert({"ledPanel|Key light||", "camera|Body A||", "spaceship|Warp drive||", "primeLens|50mm||",
                "Camera|Capitalised||", "zoomLens|Zoom||", "camera|Body B||"});
        const QList<GearItem *> items = gear();
        QStringList got;
        for (const KitSection &s : KitViewLogic::sections(items)) {
            QStringList names;
            for (const GearItem *i : s.items)
                names << i->name();
            got << rawValue(s.category) + QLatin1Char(':') + names.join(QLatin1Char(','));
        }
        // No empty categories; unknown kinds (case matters) land in "other", in kit order.
        QCOMPARE(got, (QStringList{"camera:Body A,Body B", "lens:50mm,Zoom", "lighting:Key light",
                                   "other:Warp drive,Capitalised"}));
        // Symbol names are looked up by category; the test spot-checks other and filters.
        QCOMPARE(KitViewLogic::symbol(GearCategory::other), QStringLiteral("shippingbox"));
        QCOMPARE(KitViewLogic::symbol(GearCategory::filters), QStringLiteral("circle.lefthalf.filled"));
    }

    void makePrimary_data()
    {
        QTest::addColumn<QStringList>("kit");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QStringList>("mainFlags"); // "*" or "" per item, oldest first

        // Indices 0 to 5 are A (main body), B, Z (main zoom), P (prime), Z2 and T (tripod). Z2 has
        // the lower-case kind "zoomlens", so it is kind other, and it keeps its flag in every row.
        const QStringList kit{"camera|A||*",   "camera|B||",     "zoomLens|Z||*",
                              "primeLens|P||", "zoomlens|Z2||*", "tripod|T||"};
        // Choosing P (index 3) clears Z, because both are lenses, and sets P. A and Z2 are left
        // alone, so the flags go from *,"",*,"",*,"" to *,"","",*,*,"".
        QTest::newRow("prime clears the main zoom") << kit << 3 << QStringList{"*", "", "", "*", "*", ""};
        // Choosing B (index 1) moves the body flag from A to B, while Z keeps the lens flag.
        QTest::newRow("a body never touches lenses") << kit << 1 << QStringList{"", "*", "*", "", "*", ""};
        QTest::newRow("already main stays main") << kit << 0 << QStringList{"*", "", "*", "", "*", ""};
        // T (index 5) is a tripod, so the call changes nothing, just as Z2 (kind other) kept its
        // flag in the rows above.
        QTest::newRow("unknown kind and accessories are left alone")
            << kit << 5 << QStringList{"*", "", "*", "", "*", ""};
    }

    void makePrimary()
    {
        QFETCH(QStringList, kit);
        QFETCH(int, chosen);
        QFETCH(QStringList, mainFlags);
        insert(kit);
        const QList<GearItem *> items = gear();
        // The whole kit is passed so that makePrimary can clear whichever other item of the chosen
        // item's group was main.
        KitViewLogic::makePrimary(items.at(chosen), items);
        QStringList got;
        for (const GearItem *i : items)
            got << (i->isPrimary() ? QStringLiteral("*") : QString());
        QCOMPARE(got, mainFlags);

        // The detail switch turned on is the same rule; turned off it clears only the item.
        GearDetailLogic::setPrimary(items.at(chosen), false, items);
        // Only kinds that canBeMain are compared: switching the chosen item off clears its flag
        // alone, and no other item becomes main. For the tripod row the switch-off call still
        // runs, but its result is not checked.
        if (KitViewLogic::canBeMain(gearKindOrOther(items.at(chosen)->kindRaw()))) {
            mainFlags[chosen] = QString();
            got.clear();
            for (const GearItem *i : items)
                got << (i->isPrimary() ? QStringLiteral("*") : QString());
            QCOMPARE(got, mainFlags);
        }
    }

    void deleteUsesTheSectionAsBuilt()
    {
        // The sections as built are camera [A] and support [T1, S, G]: two sections, with support
        // at index 1.
        insert({"camera|A||*", "tripod|T1||", "slider|S||", "gimbal|G||"});
        KitViewLogic logic(context());
        QCOMPARE(logic.currentSections().size(), 2);
        // Offsets 0 and 2 of the support section: the slider in between stays.
        logic.deleteAt(1, {2, 0});
        QCOMPARE(state(), (QStringList{"A||*", "S||"}));
        // Deleting the main body leaves no main body behind.
        logic.deleteAt(0, {0});
        QCOMPARE(state(), QStringList{"S||"});
        // Out-of-range requests change nothing.
        logic.deleteAt(5, {0});
        logic.deleteAt(0, {7});
        QCOMPARE(state(), QStringList{"S||"});
    }

    // The kit list as rows: one per item, grouped by category; edits to an
    // item leave its row alone, new and deleted items touch only their rows.
    void gearRowsFollowTheKit()
    {
        // T is the oldest item, but the rows begin with camera A: rows are grouped by category
        // order, not by kit order.
        insert({"tripod|T||", "camera|A||*", "slider|S||"});
        KitViewLogic logic(context());
        KitGearModel *model = logic.model();
        // The tester checks the model's indexes and signals for the rest of this test and reports
        // any break as a QtTest failure.
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Describes each row as "section:name", taking the section from SectionRole and the item
        // from itemAt.
        const auto rows = [model] {
            QStringList out;
            for (int r = 0; r < model->rowCount(); ++r)
                out << model->data(model->index(r), KitGearModel::SectionRole).toString() + QLatin1Char(':') +
                           model->itemAt(r)->name();
            return out;
        };
        QCOMPARE(rows(), (QStringList{"camera:A", "support:T", "support:S"}));
        // Row 1 is T, the oldest item, so ItemRole must hand back the very GearItem pointer that
        // the context fetch returns.
        QCOMPARE(model->data(model->index(1), KitGearModel::ItemRole).value<GearItem *>(), gear().first());
        QCOMPARE(logic.sectionTitle(QStringLiteral("support")), QStringLiteral("Support & movement"));
        // The spies are set up after the model is filled, so they count only the changes made
        // below.
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);
        QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);

        gear().first()->setName(QStringLiteral("Tripod"));
        gear().last()->setIsPrimary(true);
        // Renaming an item and flagging S as main emit no row signals at all, not even
        // dataChanged.
        QCOMPARE(inserted.count() + removed.count() + changed.count() + resets.count(), 0);

        // G joins the support section after S, in kit order, with a single rowsInserted.
        insert({"gimbal|G||"});
        QCOMPARE(rows(), (QStringList{"camera:A", "support:Tripod", "support:S", "support:G"}));
        QCOMPARE(inserted.count(), 1);

        // In gear() order T, A, S, G, index 1 is camera A. Its row goes, taking the camera section
        // with it, through one rowsRemoved and no reset.
        logic.deleteItem(gear().at(1));
        QCOMPARE(rows(), (QStringList{"support:Tripod", "support:S", "support:G"}));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(resets.count(), 0);
        // A null item is ignored, and the row count stays at three.
        logic.deleteItem(nullptr);
        QCOMPARE(model->rowCount(), 3);
    }

    void haveThisAddsInTheCurrentLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("en") << "en"
                            << "Spare batteries (NP-FZ100)";
        QTest::newRow("pt") << "pt"
                            << "Baterias extra (NP-FZ100)";
    }

    void haveThisAddsInTheCurrentLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, name);
        // The language is set first; the name of the item made from the suggestion is expected in
        // this language.
        Preferences::instance().setAppLanguage(language);
        insert({"memoryCards|Cards||", "camera|Body||"});
        KitViewLogic logic(context());
        KitSuggestionList *list = logic.suggestionList();
        QAbstractItemModelTester tester(list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The spies exist before addSuggestion, so the later counts of one removal and one
        // insertion cover both steps: the add took the batteries row out, and the delete brought
        // it back.
        QSignalSpy resets(list, &QAbstractItemModel::modelReset);
        QSignalSpy removed(list, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(list, &QAbstractItemModel::rowsInserted);

        logic.addSuggestion(QStringLiteral("batteries"));
        // Unlinked even though a name could match, not main, last in the power section.
        QCOMPARE(state().last(), name + QStringLiteral("||"));
        // The new item is stored with the raw kind "spareBatteries", the kind behind the batteries
        // suggestion.
        QCOMPARE(gear().last()->kindRaw(), QStringLiteral("spareBatteries"));
        // Power is the last section built for this kit, and the new item is the last entry in it,
        // being the newest.
        const KitSection &power = logic.currentSections().last();
        QCOMPARE(power.category, GearCategory::power);
        QCOMPARE(power.items.last()->name(), name);
        QVERIFY(!ids(list->suggestions()).contains(QStringLiteral("batteries")));

        // Rows leave and come back one by one, so the others keep their state on screen.
        context()->remove(gear().last());
        // Once the item is deleted, batteries is back at the head of the list; only that one row
        // moved, with no reset.
        QCOMPARE(ids(list->suggestions()).first(), QStringLiteral("batteries"));
        QCOMPARE(resets.count(), 0);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(inserted.count(), 1);
        // Row 0 is batteries again, and its PriorityTextRole is the "essential" label in the
        // chosen language.
        QCOMPARE(list->data(list->index(0), KitSuggestionList::PriorityTextRole).toString(),
                 language == QLatin1String("pt") ? QStringLiteral("Essencial") : QStringLiteral("Essential"));
    }

    void priorityTexts()
    {
        // The pt member of the result is read directly, so this check needs no change of the app
        // language.
        QCOMPARE(KitViewLogic::priorityText(SuggestedGear::Priority::recommended).pt, QStringLiteral("Recomendado"));
        QCOMPARE(KitViewLogic::priorityText(SuggestedGear::Priority::niceToHave).pt, QStringLiteral("Extra"));
    }

    void quickSpecs_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<GearModel>("model");
        QTest::addColumn<QStringList>("rows");

        // Builds a camera GearModel that carries only the given body spec; lensModel does the same
        // for a given kind and lens spec.
        const auto bodyModel = [](const BodySpec &bodySpec) {
            GearModel m;
            m.kind = GearKind::camera;
            m.body = bodySpec;
            return m;
        };
        const auto lensModel = [](GearKind kind, const LensSpec &lensSpec) {
            GearModel m;
            m.kind = kind;
            m.lens = lensSpec;
            return m;
        };
        // plain sets only a 1.5 crop and a log ISO, and every other field keeps its default. With
        // no logName, the log row reads "—" even though logMinISO is set, and an unset 4K rate
        // reads "—" while Full HD reads "0p".
        BodySpec plain;
        plain.sensorCrop = 1.5;
        plain.logMinISO = 100;
        BodySpec full;
        full.fullWidthFPS = 60;
        full.highFPS = BodySpec::HighFPS{120, 1.56};
        full.fhdMaxFPS = 240;
        full.logMinISO = 800;
        full.logName = QStringLiteral("S-Log3");
        full.hasIBIS = true;
        // In the rows below, crop 2.7 shows as "1-inch" and crop 1.5 as "APS-C / Super 35".
        full.sensorCrop = 2.7;
        // Built-in 8.8–36.8mm f/1.8 lens. The "≈" range is the focal range times the 2.7 crop: 8.8
        // × 2.7 = 23.76 ≈ 24 and 36.8 × 2.7 = 99.36 ≈ 99, hence "≈ 24-99mm".
        full.fixedLens = LensSpec{8.8, 36.8, 1.8, false, std::nullopt};
        full.builtInND = 3;

        QTest::newRow("bare body") << "en" << bodyModel(plain)
                                   << QStringList{"4K full width up to=—", "Full HD up to=0p", "Log profile=—",
                                                  "Sensor=APS-C / Super 35", "In-body stabilisation=—"};
        // The high-rate crop of 1.56 is shown to one decimal, as "1.6× crop". The log row joins
        // the name and the ISO as "S-Log3, ISO 800+". The built-in lens and ND rows appear only
        // when those fields are set, which is why "bare body" lacks them.
        QTest::newRow("every body row") << "en" << bodyModel(full)
                                        << QStringList{
                                               "4K full width up to=60p", "4K high frame rate=120p (1.6× crop)",
                                               "Full HD up to=240p",      "Log profile=S-Log3, ISO 800+",
                                               "Sensor=1-inch",           "Built-in lens=8.8-36.8mm f/1.8 (≈ 24-99mm)",
                                               "Built-in ND=3 stops",     "In-body stabilisation=✓"};
        BodySpec ptBody = plain;
        // In the Portuguese row the 1.1 crop shows as "1.1× recorte", while ND 2 is still written
        // "2 stops".
        ptBody.highFPS = BodySpec::HighFPS{100, 1.1};
        ptBody.builtInND = 2;
        QTest::newRow("portuguese titles") << "pt" << bodyModel(ptBody)
                                           << QStringList{"4K em largura total até=—",
                                                          "4K alta cadência=100p (1.1× recorte)",
                                                          "Full HD até=0p",
                                                          "Perfil log=—",
                                                          "Sensor=APS-C / Super 35",
                                                          "ND integrado=2 stops",
                                                          "Estabilização no corpo=—"};
        BodySpec noCrop = plain;
        // A crop just above 1 gets no note, so "120p" stands alone, while the 1.1 crop in the
        // Portuguese row does get one.
        noCrop.highFPS = BodySpec::HighFPS{120, 1.05};
        QTest::newRow("a crop of 1.05 is no crop")
            << "en" << bodyModel(noCrop)
            << QStringList{"4K full width up to=—", "4K high frame rate=120p", "Full HD up to=0p",
                           "Log profile=—",         "Sensor=APS-C / Super 35", "In-body stabilisation=—"};
        // A 50–50mm prime prints a single focal length. The filter thread 67 prints as "67mm", and
        // no stabilisation prints "—".
        QTest::newRow("prime lens") << "en" << lensModel(GearKind::primeLens, LensSpec{50, 50, 1.4, false, 67})
                                    << QStringList{"Focal length=50mm", "Widest aperture=f/1.4",
                                                   "Optical stabilisation=—", "Filter thread=67mm"};
        // The 16.5–70.9 zoom prints "16-70mm": fractions are cut off, not rounded, since 70.9
        // would round to 71. With no filter thread, no thread row appears.
        QTest::newRow("zoom with fractions")
            << "pt" << lensModel(GearKind::zoomLens, LensSpec{16.5, 70.9, 2.8, true, std::nullopt})
            << QStringList{"Distância focal=16-70mm", "Abertura máxima=f/2.8", "Estabilização ótica=✓"};
        // A model that carries both specs gets only the body rows.
        GearModel both = bodyModel(plain);
        both.lens = LensSpec{50, 50, 1.4, false, std::nullopt};
        QTest::newRow("a body wins over a lens")
            << "en" << both
            << QStringList{"4K full width up to=—", "Full HD up to=0p", "Log profile=—", "Sensor=APS-C / Super 35",
                           "In-body stabilisation=—"};
        // A tripod carries neither spec and gets no rows.
        GearModel accessory;
        accessory.kind = GearKind::tripod;
        QTest::newRow("accessory") << "en" << accessory << QStringList{};
    }

    void quickSpecs()
    {
        QFETCH(QString, language);
        QFETCH(GearModel, model);
        QFETCH(QStringList, rows);
        Preferences::instance().setAppLanguage(language);
        QStringList got;
        // Each row is flattened to "title=value" so the expected strings read as they would on
        // screen; a null model must yield an empty list.
        for (const GearDetailLogic::SpecRow &row : GearDetailLogic::quickSpecs(&model))
            got << row.title + QLatin1Char('=') + row.value;
        QCOMPARE(got, rows);
        QVERIFY(GearDetailLogic::quickSpecs(nullptr).isEmpty());
    }

    void detailLinkAndUnlink()
    {
        // The mystery item's id names no catalogue model, so it counts as unlinked and keeps kind
        // other.
        insert({"camera|My body|sony-a7v|*", "other|Mystery box|no-such-model|"});
        GearItem *body = gear().at(0);
        GearItem *mystery = gear().at(1);
        // Notes and a main flag are set beforehand so the test can show that linking keeps both.
        mystery->setNotes(QStringLiteral("keep me"));
        mystery->setIsPrimary(true);

        GearDetailLogic detail;
        detail.setItem(mystery);
        // An id the catalogue lacks is no link: general tips of its kind, no specs.
        QVERIFY(!detail.linked());
        QVERIFY(!detail.canBeMain());
        QCOMPARE(detail.factsHeader(), QStringLiteral("Tips for this type of gear"));
        // Unlinked, the fact list is the generic list for kind other; the two are compared by
        // size.
        QCOMPARE(detail.factList().size(), qsizetype(GearCatalog::genericFacts(GearKind::other).size()));
        QVERIFY(detail.quickSpecList().isEmpty());
        QCOMPARE(detail.linkButtonText(), QStringLiteral("Match to a known model"));

        // Picking a body changes id, kind and name, but not notes or the main flag.
        QSignalSpy changed(&detail, &GearDetailLogic::changed);
        // Linking to sony-fx3 turns the other item into a camera. It keeps its main flag, so the
        // kit now has two main bodies, as the body check below confirms.
        detail.link(QStringLiteral("sony-fx3"));
        QVERIFY(changed.count() > 0);
        QCOMPARE(mystery->modelIDText(), QStringLiteral("sony-fx3"));
        QCOMPARE(mystery->kindRaw(), QStringLiteral("camera"));
        QCOMPARE(mystery->name(), QStringLiteral("Sony FX3"));
        QCOMPARE(mystery->notes(), QStringLiteral("keep me"));
        QVERIFY(mystery->isPrimary());
        QVERIFY(body->isPrimary());
        QVERIFY(detail.canBeMain());
        QCOMPARE(detail.mainSwitchLabel(), QStringLiteral("Main body"));
        QCOMPARE(detail.factsHeader(), QStringLiteral("What matters for video"));
        QCOMPARE(detail.linkButtonText(), QStringLiteral("Change matched model"));
        QVERIFY(!detail.quickSpecList().isEmpty());

        // The switch makes it the only main body.
        detail.setPrimary(true);
        // Switching FX3 on takes the flag away from "My body", leaving one main body.
        QCOMPARE(state(), (QStringList{"My body|sony-a7v|", "Sony FX3|sony-fx3|*"}));

        // Unlinking keeps what linking wrote; an unknown id changes nothing.
        detail.unlink();
        // "Sony-FX3" differs from a known id only in case and is rejected, so ids are matched
        // case-sensitively. The name and kind written by the earlier link are left in place.
        detail.link(QStringLiteral("Sony-FX3"));
        QCOMPARE(state().last(), QStringLiteral("Sony FX3||*"));
        QCOMPARE(mystery->kindRaw(), QStringLiteral("camera"));

        // Deleted from the list beside it, the page knows the record is gone.
        QVERIFY(detail.present());
        context()->remove(mystery);
        // present() follows the record itself: removing it through the context, not through the
        // page, turns it false.
        QVERIFY(!detail.present());
    }

    void matchingToAnotherKind_data()
    {
        QTest::addColumn<QStringList>("kit");
        QTest::addColumn<QString>("model"); // picked for the first item
        QTest::addColumn<QStringList>("after");
        // The main A7 V becomes a microphone; the row expects the FX3, not the unlinked "Old
        // body", to take the body flag.
        QTest::newRow("main body to a microphone: the other body is main")
            << QStringList{"camera|Sony A7 V|sony-a7v|*", "camera|Old body||", "camera|Sony FX3|sony-fx3|"}
            << "rode-videomic-ntg"
            << QStringList{"RØDE VideoMic NTG|rode-videomic-ntg|", "Old body||", "Sony FX3|sony-fx3|*"};
        // The zoom was the only lens, so once it becomes a body it loses its flag and no lens is
        // left to take it; the A7 V stays the main body.
        QTest::newRow("main lens to a body: no lens left to be main")
            << QStringList{"zoomLens|Zoom||*", "camera|Sony A7 V|sony-a7v|*"} << "sony-fx3"
            << QStringList{"Sony FX3|sony-fx3|", "Sony A7 V|sony-a7v|*"};
        // Moving within the lens group, the item keeps its flag and takes the catalogue model's
        // name.
        QTest::newRow("main zoom to another lens: still the main lens")
            << QStringList{"zoomLens|Zoom||*", "primeLens|Prime||"} << "sony-24-70-gm2"
            << QStringList{"Sony FE 24-70mm f/2.8 GM II|sony-24-70-gm2|*", "Prime||"};
        // Spare was not main, so matching it to another group moves no flag anywhere.
        QTest::newRow("a body that is not main: nothing else changes")
            << QStringList{"camera|Spare||", "camera|Sony A7 V|sony-a7v|*"} << "rode-videomic-ntg"
            << QStringList{"RØDE VideoMic NTG|rode-videomic-ntg|", "Sony A7 V|sony-a7v|*"};
    }
    // A main body or lens matched to a model of another group is main no
    // more, and the group it left has its main item at once.
    void matchingToAnotherKind()
    {
        QFETCH(QStringList, kit);
        QFETCH(QString, model);
        QFETCH(QStringList, after);
        insert(kit);
        GearDetailLogic detail;
        // Only the first item is linked, through the detail logic; the other items change only
        // through the main-flag rule.
        detail.setItem(gear().first());
        detail.link(model);
        QCOMPARE(state(), after);
    }

    void addGearResults_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("wholeCatalogue");
        QTest::addColumn<bool>("showsCustom");
        QTest::addColumn<QString>("customName");
        // Empty and spaces-only queries both list the whole catalogue and offer no custom entry.
        QTest::newRow("empty") << "" << true << false << "";
        QTest::newRow("spaces only") << "   " << true << false << "";
        QTest::newRow("padded") << "  Tripod " << false << true << "Tripod";
        // The leading tab is cut, but the expected name "Rig\n" keeps its trailing line break,
        // unlike QString::trimmed, which would drop it.
        QTest::newRow("tab and line break") << "\tRig\n" << false << true << "Rig\n";
    }

    void addGearResults()
    {
        QFETCH(QString, query);
        QFETCH(bool, wholeCatalogue);
        QFETCH(bool, showsCustom);
        QFETCH(QString, customName);
        // The data's bool says whether the results must equal the full list of catalogue ids.
        QCOMPARE(ids(AddGearLogic::results(query)) == allCatalogueIds(), wholeCatalogue);
        QCOMPARE(AddGearLogic::trimmed(query), customName);

        AddGearLogic logic(context());
        logic.setQuery(query);
        QCOMPARE(logic.showsCustom(), showsCustom);
        // The sections partition the results in category order.
        QStringList sectioned;
        // Section categories may not go down from one section to the next; starting at camera and
        // comparing with >= checks that order.
        GearCategory last = GearCategory::camera;
        for (const AddGearLogic::Section &s : AddGearLogic::sections(query)) {
            QVERIFY(s.category >= last);
            last = s.category;
            for (const GearModel *m : s.entries) {
                // Every entry must belong to its section's category, and the entries of all
                // sections together must match the number of results.
                QCOMPARE(category(m->kind), s.category);
                sectioned << m->id;
            }
        }
        QCOMPARE(sectioned.size(), qsizetype(AddGearLogic::results(query).size()));
        if (!showsCustom)
            return;
        // Only queries that offer a custom entry go on to add it. The item gets the trimmed name
        // and kind other.
        QVERIFY(logic.addCustom());
        QCOMPARE(gear().last()->name(), customName);
        QCOMPARE(gear().last()->kindRaw(), QStringLiteral("other"));
    }

    void customTitle_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("title");
        // The title quotes the query exactly as typed, surrounding spaces included, unlike the
        // trimmed custom name.
        QTest::newRow("en") << "en"
                            << "FX3"
                            << "Add \"FX3\" as custom gear";
        QTest::newRow("pt untrimmed") << "pt"
                                      << "  Tripod "
                                      << "Adicionar \"  Tripod \" como material próprio";
    }

    void customTitle()
    {
        QFETCH(QString, language);
        QFETCH(QString, query);
        QFETCH(QString, title);
        Preferences::instance().setAppLanguage(language);
        QCOMPARE(AddGearLogic::customTitle(query), title);
    }

    void addingLinksTheKit()
    {
        AddGearLogic logic(context());
        // The first body becomes the main one through linking; a second leaves it.
        QVERIFY(logic.addEntry(QStringLiteral("sony-a7iv")));
        QVERIFY(logic.addEntry(QStringLiteral("sony-a7iv")));
        // An id the catalogue lacks adds nothing and returns false.
        QVERIFY(!logic.addEntry(QStringLiteral("no-such-model")));
        // A custom name that the catalogue knows is linked whatever kind was picked.
        logic.setQuery(QStringLiteral("Sony FX3"));
        // The custom kind index is the GearKind value cast to int.
        logic.setCustomKindIndex(int(GearKind::tripod));
        QVERIFY(logic.addCustom());
        QCOMPARE(state(), (QStringList{"Sony A7 IV|sony-a7iv|*", "Sony A7 IV|sony-a7iv|", "Sony FX3|sony-fx3|"}));
        QCOMPARE(gear().last()->kindRaw(), QStringLiteral("tripod"));

        // reset clears the query and puts the kind picker back on other.
        logic.reset();
        QCOMPARE(logic.query(), QString());
        QCOMPARE(logic.customKindIndex(), int(GearKind::other));
        // Choices read "Category: Kind", such as "Camera: Camera body"; the Portuguese line checks
        // that kindChoice follows the current language.
        QCOMPARE(logic.kindChoices().size(), 30);
        QCOMPARE(logic.kindChoices().first(), QStringLiteral("Camera: Camera body"));
        Preferences::instance().setAppLanguage(QStringLiteral("pt"));
        QCOMPARE(AddGearLogic::kindChoice(GearKind::camera), QStringLiteral("Câmara: Corpo de câmara"));
    }

    void pickerList_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("expect"); // "group" (only the item's group, non-empty) or "all"
        QTest::newRow("zoom, no search: every lens") << "zoomLens"
                                                     << ""
                                                     << "group";
        QTest::newRow("one letter stays in the group") << "zoomLens"
                                                       << "s"
                                                       << "group";
        // "e" followed by a combining acute accent is two QChars but one visible character, so it
        // stays under the two-character mark and keeps the group list.
        QTest::newRow("accented letter is one character") << "zoomLens"
                                                          << "e\u0301"
                                                          << "group";
        // Two spaces count as two characters and open the whole catalogue; they are not trimmed
        // away first.
        QTest::newRow("two spaces: whole catalogue") << "camera"
                                                     << "  "
                                                     << "all";
        // "spaceship" is not a known kind, so it is read as other and the picker lists other's
        // group.
        QTest::newRow("unknown kind is the other group") << "spaceship"
                                                         << ""
                                                         << "group";
    }

    void pickerList()
    {
        QFETCH(QString, kind);
        QFETCH(QString, query);
        QFETCH(QString, expect);
        // gearKindOrOther turns a raw kind string into a GearKind, giving other for any string it
        // does not know.
        const GearKind k = gearKindOrOther(kind);
        const std::vector<const GearModel *> models = CatalogPickerLogic::models(k, query);
        if (expect == QLatin1String("all")) {
            QCOMPARE(ids(models), allCatalogueIds());
            return;
        }
        // Group results are checked by category, not by kind, so a zoom's picker may also list
        // other kinds in the lens category.
        for (const GearModel *m : models)
            QCOMPARE(category(m->kind), category(k));
        // With no query the list must hold the whole group, counted from the catalogue by
        // category.
        if (query.isEmpty()) {
            qsizetype inGroup = 0;
            for (const GearModel &m : GearCatalog::all())
                inGroup += category(m.kind) == category(k);
            QCOMPARE(qsizetype(models.size()), inGroup);
        }
    }

    void pickerWidensAtTwoCharacters()
    {
        // One letter keeps the zoom's group, so it lists fewer models than a full search for "s".
        // Two letters switch to GearCatalog::search over every group, cameras included, in the
        // same order.
        const auto oneGroup = CatalogPickerLogic::models(GearKind::zoomLens, QStringLiteral("s"));
        const auto everyGroup = CatalogPickerLogic::models(GearKind::zoomLens, QStringLiteral("so"));
        QVERIFY(std::any_of(everyGroup.begin(), everyGroup.end(),
                            [](const GearModel *m) { return m->kind == GearKind::camera; }));
        QCOMPARE(ids(everyGroup), ids(GearCatalog::search(u"so")));
        QVERIFY(oneGroup.size() < GearCatalog::search(u"s").size());
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication; this test loads no QML.
QTEST_GUILESS_MAIN(TestKitLogic)
#include "tst_kitlogic.moc"
