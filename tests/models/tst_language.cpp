/*
 * Qt Test cases for the bilingual text type and the app language. Which language and locale apply
 * comes from the stored preference together with a device override that stands in for the system
 * languages and locale. A text pair shows its Portuguese or English side from that result at each
 * read. The tests also cover plurals with grouped counts, thousands grouping per language, JSON
 * decoding and round trips, joining, and hashing. Preferences are pointed at a file in a temporary
 * directory before any test, and the device override is cleared once all have run.
 */
#include "AppLanguage.h"
#include "L.h"
#include "NumberFormat.h"
#include "Preferences.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

// The temporary directory is a member so the preferences file outlives every test in the class.
class TestLanguage : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // Runs once before all tests, so no test reads or writes the real preferences.
    void initTestCase() { Preferences::useFile(m_dir.filePath(QStringLiteral("prefs.ini"))); }
    // Drops the device override so later code sees the real device again.
    void cleanupTestCase() { AppLanguage::setDeviceOverride(std::nullopt); }

    void resolves_data()
    {
        QTest::addColumn<QString>("stored"); // empty: no preference
        QTest::addColumn<QStringList>("deviceLanguages");
        QTest::addColumn<QString>("deviceLocale");
        QTest::addColumn<bool>("portuguese");
        QTest::addColumn<QString>("locale");

        // With no preference, a Portuguese device language gives Portuguese but always with the
        // pt_PT locale. English gets en_GB unless the device locale is itself English, as the
        // en_US rows show.
        QTest::newRow("none, pt-BR") << QString() << QStringList{"pt-BR"} << "pt_BR" << true << "pt_PT";
        QTest::newRow("system, fr-FR") << "system" << QStringList{"fr-FR"} << "fr_FR" << false << "en_GB";
        QTest::newRow("pt on en-US") << "pt" << QStringList{"en-US"} << "en_US" << true << "pt_PT";
        QTest::newRow("en on pt-PT") << "en" << QStringList{"pt-PT"} << "pt_PT" << false << "en_GB";
        QTest::newRow("en on en-US") << "en" << QStringList{"en-US"} << "en_US" << false << "en_US";
        QTest::newRow("system on en-US") << "system" << QStringList{"en-US"} << "en_US" << false << "en_US";
        // An unknown stored value acts as "system" and follows the device.
        QTest::newRow("unknown value") << "klingon" << QStringList{"pt"} << "pt_PT" << true << "pt_PT";
        QTest::newRow("no languages") << QString() << QStringList{} << "C" << false << "en_GB";
        // "PT" is not a known value and "PT-pt" is not read as Portuguese, so matching is
        // case-sensitive and this row falls back to English with en_GB.
        QTest::newRow("case matters") << "PT" << QStringList{"PT-pt"} << "en_GB" << false << "en_GB";
    }

    void resolves()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, deviceLanguages);
        QFETCH(QString, deviceLocale);
        QFETCH(bool, portuguese);
        QFETCH(QString, locale);

        // A null row removes the key, so "no preference" differs from any written text.
        if (stored.isNull())
            Preferences::instance().remove(QStringLiteral("appLanguage"));
        else
            Preferences::instance().setAppLanguage(stored);
        // The override replaces the device's languages and locale for everything resolved after
        // it.
        AppLanguage::setDeviceOverride(AppLanguage::Device{deviceLanguages, QLocale(deviceLocale)});

        QCOMPARE(AppLanguage::resolved() == AppLanguage::pt, portuguese);
        QCOMPARE(AppLanguage::locale().name(), locale);
        const L pair("Kit", "Kit pt");
        // A pair's text follows whichever language resolved.
        QCOMPARE(pair.text(), portuguese ? QStringLiteral("Kit pt") : QStringLiteral("Kit"));
    }

    void changeTakesEffectAtOnce()
    {
        AppLanguage::setDeviceOverride(AppLanguage::Device{{"en-GB"}, QLocale(QStringLiteral("en_GB"))});
        const L pair("Home", "Início");
        // The language is resolved again at each read, so a changed preference shows at once
        // without rebuilding the pair.
        Preferences::instance().setAppLanguage(QStringLiteral("en"));
        QCOMPARE(pair.text(), QStringLiteral("Home"));
        Preferences::instance().setAppLanguage(QStringLiteral("pt"));
        QCOMPARE(pair.text(), QStringLiteral("Início"));
        // A pair made from one text gives that text in Portuguese too.
        QCOMPARE(L("Kit").text(), QStringLiteral("Kit"));
    }

    void plural_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("pt");
        // Zero and minus one take the plural in both languages; only exactly 1 is singular.
        QTest::newRow("none is plural") << qint64(0) << "0 clips were skipped"
                                        << "foram ignorados 0 clips";
        QTest::newRow("one") << qint64(1) << "1 clip was skipped"
                             << "foi ignorado 1 clip";
        QTest::newRow("two") << qint64(2) << "2 clips were skipped"
                             << "foram ignorados 2 clips";
        QTest::newRow("eleven") << qint64(11) << "11 clips were skipped"
                                << "foram ignorados 11 clips";
        QTest::newRow("twenty-one") << qint64(21) << "21 clips were skipped"
                                    << "foram ignorados 21 clips";
        QTest::newRow("minus one") << qint64(-1) << "-1 clips were skipped"
                                   << "foram ignorados -1 clips";
        // The count is grouped per language: 2000 becomes "2,000" in English but stays whole in
        // Portuguese, while 19500 gets a no-break space.
        QTest::newRow("two thousand") << qint64(2000) << "2,000 clips were skipped"
                                      << "foram ignorados 2000 clips";
        QTest::newRow("nineteen thousand five hundred") << qint64(19500) << "19,500 clips were skipped"
                                                        << "foram ignorados 19\u00a0500 clips";
    }

    void plural()
    {
        QFETCH(qint64, count);
        QFETCH(QString, en);
        QFETCH(QString, pt);
        // Picks the singular or the plural pair by count and puts the grouped count where "%n"
        // stands.
        const L text = L::plural(count, L("%n clip was skipped", "foi ignorado %n clip"),
                                 L("%n clips were skipped", "foram ignorados %n clips"));
        QCOMPARE(text.en, en);
        QCOMPARE(text.pt, pt);
    }

    // Counts in texts: thousands grouped as each language writes them, the
    // Portuguese with a no-break space and four digits left whole.
    void groupsCounts_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("pt");
        QTest::newRow("none") << qint64(0) << "0"
                              << "0";
        QTest::newRow("three digits") << qint64(999) << "999"
                                      << "999";
        QTest::newRow("four digits") << qint64(2000) << "2,000"
                                     << "2000";
        QTest::newRow("five digits") << qint64(19500) << "19,500"
                                     << "19\u00a0500";
        QTest::newRow("six digits") << qint64(250000) << "250,000"
                                    << "250\u00a0000";
        QTest::newRow("seven digits") << qint64(1048576) << "1,048,576"
                                      << "1\u00a0048\u00a0576";
        // The minus sign is left out of the rule: -2000 stays whole in Portuguese because its
        // digits number four, not its characters.
        QTest::newRow("negative, four digits") << qint64(-2000) << "-2,000"
                                               << "-2000";
        QTest::newRow("negative, six digits") << qint64(-250000) << "-250,000"
                                              << "-250\u00a0000";
    }
    void groupsCounts()
    {
        QFETCH(qint64, count);
        QFETCH(QString, en);
        QFETCH(QString, pt);
        // The Boolean chooses Portuguese grouping.
        QCOMPARE(NumberFormat::grouped(count, false), en);
        QCOMPARE(NumberFormat::grouped(count, true), pt);
        // Without it, both forms come back as one pair.
        QCOMPARE(NumberFormat::grouped(count), L(en, pt));
    }

    void pluralLeavesOtherPlaceholders()
    {
        // "%1" stays for the caller's own arg(); only "%n" is the count.
        const L text = L::plural(3, L("%n of %1"), L("%n of %1 photos", "%n de %1 fotografias"));
        // arg(5) fills "%1" once the plural has filled "%n".
        QCOMPARE(text.en.arg(5), QStringLiteral("3 of 5 photos"));
        QCOMPARE(text.pt.arg(5), QStringLiteral("3 de 5 fotografias"));
    }

    void joins()
    {
        // Joining appends the English texts to each other and the Portuguese texts to each other.
        const L joined = L("Drill · ", "Exercício · ") + L("Focus", "Foco");
        QCOMPARE(joined, L("Drill · Focus", "Exercício · Foco"));
    }

    void decodes_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        // Extra keys are ignored, but en and pt must both be strings. A missing key, a null, a
        // number or a non-object gives an empty optional.
        QTest::newRow("both and an extra key") << QByteArray(R"({"en":"a","pt":"b","x":1})") << true;
        QTest::newRow("no pt") << QByteArray(R"({"en":"a"})") << false;
        QTest::newRow("null pt") << QByteArray(R"({"en":"a","pt":null})") << false;
        QTest::newRow("number en") << QByteArray(R"({"en":1,"pt":"b"})") << false;
        QTest::newRow("not an object") << QByteArray(R"(["a","b"])") << false;
    }

    void decodes()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, ok);
        const auto l = L::fromJsonBytes(json);
        QCOMPARE(l.has_value(), ok);
        if (ok)
            QCOMPARE(*l, L("a", "b"));
    }

    void roundTripsAndCompares()
    {
        const L pair("Pick a shoot", "Escolhe uma filmagem");
        // Encoding and decoding again yields an equal pair.
        QCOMPARE(L::fromJsonBytes(pair.toJsonBytes()).value(), pair);
        QVERIFY(L("a", "b") != L("a", "c"));
        // The test expects a pair and its swapped pair to hash differently here, so the hash
        // depends on which text is which language.
        QVERIFY(qHash(L("a", "b")) != qHash(L("b", "a")));
    }

    void rawValues()
    {
        // Raw language values are matched case-sensitively.
        QCOMPARE(AppLanguage::fromRaw(QStringLiteral("pt")), AppLanguage::pt);
        QVERIFY(!AppLanguage::fromRaw(QStringLiteral("Pt")));
        QCOMPARE(AppLanguage::rawValue(AppLanguage::system), QStringLiteral("system"));
    }
};

// A core application is created, but no GUI.
QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
