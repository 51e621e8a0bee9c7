#include "EngineSetup.h"
#include "FieldGuide.h"
#include "IconProvider.h"
#include "KitViewLogic.h"
#include "LessonLibrary.h"
#include "MovementLibrary.h"
#include "ShootTexts.h"
#include "Symbols.h"
#include "Technique.h"
#include "TechniqueDetailLogic.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <thread>

Q_IMPORT_QML_PLUGIN(LomvuPlugin)

class TestSymbols : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { EngineSetup::prepareProcess(); }

    // Every symbol the shell uses draws something: an icon of the theme or one of ours.
    void shellSymbolsResolve()
    {
        // The tabs, the placeholders of the split tabs and the home screen's two buttons.
        const QStringList symbols{"house",
                                  "book",
                                  "movieclapper",
                                  "viewfinder",
                                  "camera",
                                  "graduationcap",
                                  "film",
                                  "waveform.path.ecg.rectangle",
                                  "bag",
                                  "gearshape",
                                  "person.crop.circle"};
        for (const QString &s : symbols) {
            QVERIFY2(Symbols::isKnown(s), qPrintable(s));
            const QString own = Symbols::ownFile(s);
            if (!own.isEmpty())
                QVERIFY2(QFile::exists(own), qPrintable(own));
            else
                QVERIFY2(QIcon::hasThemeIcon(Symbols::iconName(s)), qPrintable(s));
        }
    }

    // The whole table: a name the theme lacks would draw the fallback instead of the icon meant.
    void everyMappedIconExists()
    {
        for (const QString &s : Symbols::knownSymbols()) {
            const QString own = Symbols::ownFile(s);
            if (!own.isEmpty())
                QVERIFY2(QFile::exists(own), qPrintable(own));
            else
                QVERIFY2(QIcon::hasThemeIcon(Symbols::iconName(s)), qPrintable(s + " -> " + Symbols::iconName(s)));
        }
    }

    // Symbols named by the built-in content and the screens' logic: an unknown one draws the neutral
    // fallback in place of what the row stands for.
    void contentSymbolsAreKnown()
    {
        QStringList used;
        for (const Lesson &lesson : LessonLibrary::all())
            used << lesson.symbol;
        for (const FieldGuideCard &card : FieldGuide::all())
            used << card.symbol;
        for (const CameraMove &move : MovementLibrary::all())
            used << move.symbol;
        for (TechniqueCategory c : EnumTraits<TechniqueCategory>::all)
            used << symbol(c);
        for (GearCategory c : EnumTraits<GearCategory>::all)
            used << KitViewLogic::symbol(c);
        for (ShootType t : EnumTraits<ShootType>::all)
            used << ShootTexts::typeSymbol(t) << TechniqueDetailLogic::symbol(t);
        for (int a = 0; a <= int(TechniqueDetailLogic::Anchor::drill); ++a)
            used << TechniqueDetailLogic::symbol(TechniqueDetailLogic::Anchor(a));
        used.removeAll(QString());
        used.removeDuplicates();
        for (const QString &s : used)
            QVERIFY2(Symbols::isKnown(s), qPrintable(s));
    }

    // Our own drawings are tinted like theme icons: a mark drawn in white inside a filled shape
    // would vanish into it, so marks are cut out and show the background through the shape.
    void ownFilledIconsKeepTheirMarkWhenTinted_data()
    {
        QTest::addColumn<QString>("symbol");
        for (const char *s : {"checkmark.circle.fill", "checkmark.square.fill", "xmark.circle.fill",
                              "xmark.octagon.fill", "exclamationmark.triangle.fill", "camera.fill", "info.circle.fill"})
            QTest::newRow(s) << QString::fromLatin1(s);
    }
    void ownFilledIconsKeepTheirMarkWhenTinted()
    {
        QFETCH(QString, symbol);
        const QString own = Symbols::ownFile(symbol);
        QVERIFY2(!own.isEmpty(), qPrintable(symbol));
        const QImage image = QIcon(own).pixmap(48, 48).toImage();
        QVERIFY(!image.isNull());
        // Along the middle row, a filled shape with a cut-out mark goes opaque, clear, opaque.
        int runs = 0;
        bool inside = false;
        for (int x = 0; x < image.width(); ++x) {
            const bool opaque = qAlpha(image.pixel(x, image.height() / 2 + 2)) > 128;
            if (opaque && !inside)
                ++runs;
            inside = opaque;
        }
        QVERIFY2(runs >= 2, qPrintable(symbol));
    }

    // The provider draws our own drawings and the theme's icons at the size asked
    // for; a drawing that is missing shows the fallback rather than nothing.
    void providerDrawsEverySource_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::newRow("own") << "house";
        QTest::newRow("theme") << "gearshape";
    }
    void providerDrawsEverySource()
    {
        QFETCH(QString, symbol);
        const QString prefix = QStringLiteral("image://icon/");
        const QString source = Symbols::source(symbol);
        QVERIFY(source.startsWith(prefix));
        IconProvider provider;
        QSize size;
        const QImage image = provider.requestPixmap(source.mid(prefix.size()), &size, QSize(40, 40)).toImage();
        QCOMPARE(size, QSize(40, 40));
        QCOMPARE(image.size(), QSize(40, 40));
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                opaque += qAlpha(image.pixel(x, y)) > 128;
        QVERIFY2(opaque > 20, qPrintable(symbol));

        const QPixmap missing = provider.requestPixmap(QStringLiteral("own/no-such-drawing"), &size, QSize(40, 40));
        QVERIFY(!missing.isNull());
        QCOMPARE(missing.toImage(), QIcon::fromTheme(Symbols::fallbackIcon()).pixmap(QSize(40, 40)).toImage());
    }

    void unknownSymbolFallsBack()
    {
        QCOMPARE(Symbols::iconName(QStringLiteral("no.such.symbol")), Symbols::fallbackIcon());
        QVERIFY(QIcon::hasThemeIcon(Symbols::fallbackIcon()));
    }
};

QTEST_MAIN(TestSymbols)
#include "tst_symbols.moc"
