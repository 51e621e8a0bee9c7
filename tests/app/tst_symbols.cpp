#include "EngineSetup.h"
#include "Symbols.h"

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
            const QString source = Symbols::source(s);
            if (source.startsWith(QLatin1String("qrc:")))
                QVERIFY2(QFile::exists(source.mid(3)), qPrintable(source));
            else
                QVERIFY2(QIcon::hasThemeIcon(Symbols::iconName(s)), qPrintable(s));
        }
    }

    // The whole table: a name the theme lacks would draw the fallback instead of the icon meant.
    void everyMappedIconExists()
    {
        for (const QString &s : Symbols::knownSymbols()) {
            const QString source = Symbols::source(s);
            if (source.startsWith(QLatin1String("qrc:")))
                QVERIFY2(QFile::exists(source.mid(3)), qPrintable(source));
            else
                QVERIFY2(QIcon::hasThemeIcon(Symbols::iconName(s)), qPrintable(s + " -> " + Symbols::iconName(s)));
        }
    }

    void unknownSymbolFallsBack()
    {
        QCOMPARE(Symbols::iconName(QStringLiteral("no.such.symbol")), Symbols::fallbackIcon());
        QVERIFY(QIcon::hasThemeIcon(Symbols::fallbackIcon()));
    }
};

QTEST_MAIN(TestSymbols)
#include "tst_symbols.moc"
