#include "Theme.h"

#include <QFile>
#include <QSettings>
#include <QTest>

// Text must stay readable for everyone: each text colour of the theme against every
// background it is drawn on reaches the 4.5:1 contrast of WCAG AA, in the light
// screens and the dark ones.
class TestTheme : public QObject {
    Q_OBJECT

private slots:
    void contrastOfKnownPairs_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("same colour") << QColor(0x77, 0x77, 0x77) << QColor(0x77, 0x77, 0x77) << 1.0;
        // The old amber of "Doable…", unreadable on white.
        QTest::newRow("amber on white") << QColor(0xE0, 0x9A, 0x12) << QColor(Qt::white) << 2.39;
        QTest::newRow("order does not matter") << QColor(Qt::white) << QColor(0x6C, 0x6C, 0x70) << 5.23;
    }
    void contrastOfKnownPairs()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY2(qAbs(Theme::contrast(a, b) - ratio) < 0.01, qPrintable(QString::number(Theme::contrast(a, b))));
    }

    void everyTextPairMeetsAA_data()
    {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");
        const auto pairs = Theme::textPairs();
        QVERIFY(!pairs.isEmpty());
        for (const Theme::TextPair &p : pairs)
            QTest::addRow("%s on %s", p.text, p.background) << p.foreground << p.behind;
    }
    void everyTextPairMeetsAA()
    {
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        const double ratio = Theme::contrast(text, background);
        QVERIFY2(ratio >= 4.5,
                 qPrintable(QStringLiteral("%1 on %2: %3:1").arg(text.name(), background.name()).arg(ratio)));
    }

    // The controls' own accent (highlighted buttons, switches, focus lines) is the theme's,
    // so white words on it read as well as on the theme's filled buttons.
    void controlsShareTheAccent()
    {
        QVERIFY(QFile::exists(QStringLiteral(":/qtquickcontrols2.conf")));
        QSettings conf(QStringLiteral(":/qtquickcontrols2.conf"), QSettings::IniFormat);
        QCOMPARE(QColor(conf.value(QStringLiteral("Material/Accent")).toString()), Theme().accent());
    }
};

QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
