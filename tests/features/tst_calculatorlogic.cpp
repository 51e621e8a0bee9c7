// The video and photo calculators' screen logic without QML: option lists,
// the on-appearance corrections, the texts of a result, and following the
// kit and the region preference live.
#include "CalculatorLogic.h"
#include "GearItem.h"
#include "NumberFormat.h"
#include "Preferences.h"
#include "StoredPreference.h"
#include "store/ModelContainer.h"

#include "TempProfile.h"
#include <QSignalSpy>
#include <QTemporaryDir>

#include <QTest>
#include <memory>

using Doubles = QList<double>;

// Every test gets a fresh TempProfile from init and drops it in cleanup, so gear added by one test
// is gone before the next; the Preferences instance, by contrast, is shared by all of them.
class TestCalculatorLogic : public QObject {
    Q_OBJECT

    std::unique_ptr<TempProfile> m_profile;

    ModelContext *context() const { return m_profile->context(); }

    // Builds a gear item whose name and model ID are both the given ID and whose kind is set from
    // the raw string, and marks it primary when asked. It is then inserted into the profile's
    // context, and that insertion is what the live-following test waits to see reported.
    GearItem *add(const QString &kind, const QString &modelID, bool main = false)
    {
        auto *item = new GearItem();
        item->setKindRaw(kind);
        item->setName(modelID);
        item->setModelIDText(modelID);
        item->setIsPrimary(main);
        context()->insert(item);
        return item;
    }
    // A kit of the default body and the given lens (none: an empty kit).
    void kitWithLens(const QString &lensID)
    {
        // An empty ID adds nothing at all, not even the body, so the logic sees an empty kit.
        if (lensID.isEmpty())
            return;
        add(QStringLiteral("camera"), QStringLiteral("sony-a7v"));
        // Neither the body nor the lens is marked primary here.
        add(QStringLiteral("zoomLens"), lensID);
    }
    // QList::value returns a default for an out-of-range index, so a missing tile reads as an
    // empty string.
    static QString tileValue(const QVariantList &tiles, int i)
    {
        return tiles.value(i).toMap().value("value").toString();
    }

private slots:
    void init()
    {
        m_profile = std::make_unique<TempProfile>();
        // The profile's own error text is the failure message.
        QVERIFY2(m_profile->isOpen(), qPrintable(m_profile->error()));
    }
    void cleanup() { m_profile.reset(); }

    void optionLists_data()
    {
        // The aperture list starts at the first offered stop the lens can reach and ends at f/11:
        // f/3.5 starts at f/4, f/4.5 at f/5.6 and f/0.95 at f/1.4, and a fast lens stops at five
        // entries. The focal list holds both ends of a zoom, or the one focal of a prime.
        QTest::addColumn<double>("focalMin");
        QTest::addColumn<double>("focalMax");
        QTest::addColumn<double>("maxAperture");
        QTest::addColumn<Doubles>("apertures");
        QTest::addColumn<Doubles>("focals");
        QTest::newRow("24-70 f/2.8") << 24.0 << 70.0 << 2.8 << Doubles{2.8, 4, 5.6, 8, 11} << Doubles{24, 35, 50, 70};
        QTest::newRow("35 f/1.4") << 35.0 << 35.0 << 1.4 << Doubles{1.4, 1.8, 2, 2.8, 4} << Doubles{35};
        QTest::newRow("24-105 f/4") << 24.0 << 105.0 << 4.0 << Doubles{4, 5.6, 8, 11}
                                    << Doubles{24, 35, 50, 70, 85, 105};
        QTest::newRow("16-50 f/3.5") << 16.0 << 50.0 << 3.5 << Doubles{4, 5.6, 8, 11} << Doubles{16, 35, 50};
        QTest::newRow("70-200") << 70.0 << 200.0 << 2.8 << Doubles{2.8, 4, 5.6, 8, 11} << Doubles{70, 85, 135, 200};
        QTest::newRow("100-400") << 100.0 << 400.0 << 5.6 << Doubles{5.6, 8, 11} << Doubles{100, 135, 400};
        QTest::newRow("10-18") << 10.0 << 18.0 << 4.5 << Doubles{5.6, 8, 11} << Doubles{10, 18};
        QTest::newRow("17.5 prime") << 17.5 << 17.5 << 0.95 << Doubles{1.4, 1.8, 2, 2.8, 4} << Doubles{17.5};
    }
    void optionLists()
    {
        QFETCH(double, focalMin);
        QFETCH(double, focalMax);
        QFETCH(double, maxAperture);
        QFETCH(Doubles, apertures);
        QFETCH(Doubles, focals);
        // Only the focal range and the maximum aperture vary between rows.
        const LensSpec lens{focalMin, focalMax, maxAperture, false, std::nullopt};
        QCOMPARE(CalculatorTexts::apertureOptions(lens), apertures);
        QCOMPARE(CalculatorTexts::focalOptions(lens), focals);
    }

    // The first appearance fits the aperture to the main lens.
    void videoAppearance_data()
    {
        // Index -1 means the fitted aperture is not among the labels: the f/3.5 lens forces 3.5,
        // which is not an offered stop. The f/1.4 lens keeps the default 2.8, found at index 3,
        // and an empty kit keeps 2.8 at index 0.
        QTest::addColumn<QString>("lens");
        QTest::addColumn<double>("aperture");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("empty kit") << "" << 2.8 << 0 << QStringList{"f/2.8", "f/4", "f/5.6", "f/8", "f/11"};
        QTest::newRow("f/4") << "sony-pz-16-35-f4" << 4.0 << 0 << QStringList{"f/4", "f/5.6", "f/8", "f/11"};
        QTest::newRow("f/3.5") << "sony-16-50-pz" << 3.5 << -1 << QStringList{"f/4", "f/5.6", "f/8", "f/11"};
        QTest::newRow("f/1.4") << "sony-35-gm" << 2.8 << 3 << QStringList{"f/1.4", "f/1.8", "f/2", "f/2.8", "f/4"};
    }
    void videoAppearance()
    {
        QFETCH(QString, lens);
        QFETCH(double, aperture);
        QFETCH(int, index);
        QFETCH(QStringList, labels);
        kitWithLens(lens);
        VideoCalculatorLogic logic(context());
        // appear applies the fit to the lens, so the aperture is checked only after it.
        logic.appear();
        QCOMPARE(logic.aperture(), aperture);
        QCOMPARE(logic.apertureIndex(), index);
        QCOMPARE(logic.apertureLabels(), labels);
        // Tile 3 shows the aperture formatted by NumberFormat::g.
        QCOMPARE(tileValue(logic.tiles(), 3), QStringLiteral("f/") + NumberFormat::g(aperture));
        // Picking an offered value replaces the one the lens forced.
        logic.pickAperture(1);
        // The expected value is read from the options of the setup's lens, so the same check holds
        // for every row's kit.
        QCOMPARE(logic.aperture(), CalculatorTexts::apertureOptions(logic.setup().lens).at(1));
        QCOMPARE(logic.apertureIndex(), 1);
    }

    void videoTexts_data()
    {
        // Rows pair a region and a look with the frame rate and shutter of tiles 0 and 1, for
        // example 50p with 1/100 and 60p with 1/125. An empty region text and one that is not a
        // stored name give the same 25p and 1/50. An empty mode skips that check, while empty
        // timeline and frames-like texts are expected to be empty.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("region");
        QTest::addColumn<int>("look");
        QTest::addColumn<QStringList>("tiles");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("timeline");
        QTest::addColumn<QString>("framesLike");
        const int cinematic = int(Look::cinematic), standard = int(Look::standard), slow2 = int(Look::slowMo2x),
                  slow4 = int(Look::slowMo4x);
        QTest::newRow("pal 2x") << "en"
                                << "pal50Hz" << slow2 << QStringList{"50p", "1/100"} << "4K 50p, full width"
                                << "25fps → 2× slower"
                                << "";
        QTest::newRow("pal 2x pt") << "pt"
                                   << "pal50Hz" << slow2 << QStringList{"50p", "1/100"} << "4K 50p, largura total"
                                   << "25fps → 2× mais lento"
                                   << "";
        QTest::newRow("ntsc 2x") << "en"
                                 << "ntsc60Hz" << slow2 << QStringList{"60p", "1/125"} << "4K 60p, full width"
                                 << "24fps → 2× slower"
                                 << "";
        QTest::newRow("ntsc standard") << "en"
                                       << "ntsc60Hz" << standard << QStringList{"30p", "1/60"} << "4K 30p, full width"
                                       << ""
                                       << "";
        QTest::newRow("empty region") << "en"
                                      << "" << cinematic << QStringList{"25p", "1/50"} << "4K 25p, full width"
                                      << ""
                                      << "";
        QTest::newRow("other region") << "en"
                                      << "NTSC" << cinematic << QStringList{"25p", "1/50"} << "4K 25p, full width"
                                      << ""
                                      << "";
        QTest::newRow("pal 4x cropped") << "en"
                                        << "pal50Hz" << slow4 << QStringList{"100p", "1/200"} << ""
                                        << "25fps → 4× slower"
                                        << "~36-105mm";
    }
    void videoTexts()
    {
        QFETCH(QString, language);
        QFETCH(QString, region);
        QFETCH(int, look);
        QFETCH(QStringList, tiles);
        QFETCH(QString, mode);
        QFETCH(QString, timeline);
        QFETCH(QString, framesLike);
        Preferences::instance().setAppLanguage(language);
        // The region goes in as raw stored text, so the empty and the unrecognised rows can be
        // written.
        storePreferenceText(QStringLiteral("region"), region);
        VideoCalculatorLogic logic(context());
        logic.setLookIndex(look);
        const QVariantList t = logic.tiles();
        // Six tiles, of which only the first two are compared.
        QCOMPARE(t.size(), 6);
        QCOMPARE(tileValue(t, 0), tiles[0]);
        QCOMPARE(tileValue(t, 1), tiles[1]);
        if (!mode.isEmpty())
            QCOMPARE(logic.modeText(), mode);
        QCOMPARE(logic.timelineText(), timeline);
        QCOMPARE(logic.framesLikeText(), framesLike);
        QCOMPARE(logic.input().region, Region::pal50Hz); // the screen never writes the input's region
        QVERIFY(logic.notes().size() >= 2);
    }

    // ND is the one highlighted tile, only when a filter is needed.
    void ndTile()
    {
        // Tile 5 is ND: the default light needs a filter, dim interior needs none, and the label
        // stays ND in Portuguese too.
        Preferences::instance().setAppLanguage(QStringLiteral("pt"));
        VideoCalculatorLogic logic(context());
        const QVariantMap sunny = logic.tiles().at(5).toMap();
        QVERIFY(sunny.value("highlight").toBool());
        QVERIFY(sunny.value("value").toString().startsWith("ND"));
        logic.setLightIndex(int(LightCondition::dimInterior));
        const QVariantMap dim = logic.tiles().at(5).toMap();
        QCOMPARE(dim.value("value").toString(), QStringLiteral("Nenhum"));
        QVERIFY(!dim.value("highlight").toBool());
        QCOMPARE(dim.value("label").toString(), QStringLiteral("ND"));
        QCOMPARE(logic.tiles().at(1).toMap().value("label").toString(), QStringLiteral("Obturador"));
    }

    // The kit and the region are read live; the choices stay as they were.
    void videoFollowsKitAndRegion()
    {
        VideoCalculatorLogic logic(context());
        QSignalSpy spy(&logic, &VideoCalculatorLogic::changed);
        logic.setLookIndex(int(Look::slowMo2x));
        logic.setLookIndex(99); // out of range: ignored
        QCOMPARE(logic.input().look, Look::slowMo2x);
        QCOMPARE(tileValue(logic.tiles(), 0), QStringLiteral("50p"));
        // Changing the region preference updates the tiles of the existing logic without touching
        // the chosen look.
        Preferences::instance().setRegion(Region::ntsc60Hz);
        QCOMPARE(tileValue(logic.tiles(), 0), QStringLiteral("60p"));
        QCOMPARE(logic.input().look, Look::slowMo2x);

        const int before = spy.size();
        // Inserting a primary camera body emits changed and switches the body name and the profile
        // list.
        add(QStringLiteral("camera"), QStringLiteral("sony-fx30"), true);
        QVERIFY(spy.size() > before);
        QCOMPARE(logic.bodyName(), QStringLiteral("Sony FX30"));
        QCOMPARE(logic.profileLabels().size(), 3);
    }

    void photoAppearance_data()
    {
        // The focal is fitted to the main lens: an empty kit keeps 50, the 70-180 zoom, which does
        // not reach 50, takes 70, and a prime takes its only focal.
        QTest::addColumn<QString>("lens");
        QTest::addColumn<double>("focal");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("empty kit keeps 50") << "" << 50.0 << QStringList{"24mm", "35mm", "50mm", "70mm"};
        QTest::newRow("70-180 takes 70") << "tamron-70-180-g2" << 70.0 << QStringList{"70mm", "85mm", "135mm", "180mm"};
        QTest::newRow("prime") << "sony-35-gm" << 35.0 << QStringList{"35mm"};
    }
    void photoAppearance()
    {
        QFETCH(QString, lens);
        QFETCH(double, focal);
        QFETCH(QStringList, labels);
        kitWithLens(lens);
        PhotoCalculatorLogic logic(context());
        // Open shade is already the light before appear runs.
        QCOMPARE(logic.input().light, LightCondition::openShade);
        logic.appear();
        QCOMPARE(logic.focal(), focal);
        QCOMPARE(logic.focalLabels(), labels);
        // The index is where the fitted focal's label sits; for the zoom, 70 gives 70mm at index
        // 0.
        QCOMPARE(logic.focalIndex(), labels.indexOf(NumberFormat::integer(qint64(focal)) + "mm"));
    }

    void photoTexts()
    {
        PhotoCalculatorLogic logic(context());
        QCOMPARE(logic.subjectLabels().first(), QStringLiteral("Portrait / still person"));
        QCOMPARE(logic.depthLabels().last(), QStringLiteral("Everything sharp"));
        QCOMPARE(logic.lightLabels().at(2), QStringLiteral("Open shade"));
        const PhotoResult r = logic.result();
        const QVariantList tiles = logic.tiles();
        QCOMPARE(tiles.size(), 3);
        // The tiles are aperture, shutter and ISO, each built from the result with the same
        // formatters the screen uses.
        QCOMPARE(tileValue(tiles, 0), QStringLiteral("f/") + NumberFormat::g(r.aperture));
        QCOMPARE(tileValue(tiles, 1), PhotoCalculator::label(r.shutter));
        QCOMPARE(tileValue(tiles, 2), NumberFormat::integer(r.iso));

        // A dark handheld night scene runs out of ISO: no grouping in the number.
        logic.setSubjectIndex(int(PhotoSubject::nightHandheld));
        // Subject, depth and light are set by passing their enum values as indices.
        logic.setDepthIndex(int(DepthChoice::deep));
        logic.setLightIndex(int(LightCondition::streetNight));
        QCOMPARE(tileValue(logic.tiles(), 2), NumberFormat::integer(logic.result().iso));
        QVERIFY(!tileValue(logic.tiles(), 2).contains(QLatin1Char(',')));

        // A tripod landscape in good light has nothing to warn about.
        logic.setSubjectIndex(int(PhotoSubject::landscapeTripod));
        logic.setDepthIndex(int(DepthChoice::medium));
        logic.setLightIndex(int(LightCondition::brightSun));
        QVERIFY(logic.notes().isEmpty());
        // The language switch reaches the same logic object at once: its labels read Portuguese
        // without it being rebuilt.
        Preferences::instance().setAppLanguage(QStringLiteral("pt"));
        QCOMPARE(logic.subjectLabels().at(2), QStringLiteral("Crianças, dança, desporto"));
        QCOMPARE(logic.tiles().at(1).toMap().value("label").toString(), QStringLiteral("Obturador"));
    }
};

// A main without a GUI, since the logic is tested without QML.
QTEST_GUILESS_MAIN(TestCalculatorLogic)
#include "tst_calculatorlogic.moc"
