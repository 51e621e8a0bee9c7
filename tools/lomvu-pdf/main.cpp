/*
 * Renders a plan file to the client PDF from the command line. It parses the plan and inserts it
 * into a fresh store inside a temporary directory whose language preference is the document's. It
 * then builds the client HTML with the chosen checklists and hands it to the web-engine PDF maker.
 * The maker works asynchronously, so a local event loop runs until it reports finished or failed;
 * the bytes are then written to the output path and the page count printed. A failure prints a
 * message to stderr and exits with 1; bad arguments show the help and exit with 2.
 */
#include "ClientShare.h"
#include "PDFMakerWebEngine.h"
#include "PlanFile.h"
#include "Preferences.h"
#include "WholeFile.h"
#include "store/ModelContainer.h"

#include <QCommandLineParser>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

namespace {
// Prefixes the tool's name and returns 1, so each caller can return its result straight from main.
int fail(const QString &message)
{
    std::fprintf(stderr, "lomvu-pdf: %s\n", qPrintable(message));
    return 1;
}
} // namespace

int main(int argc, char *argv[])
{
    // Runs without a display: nothing is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Called before the application object is created.
    PDFMakerWebEngine::prepareProcess();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("lomvu-pdf"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders a Lomvu plan file to the client PDF."));
    parser.addPositionalArgument(QStringLiteral("plan"), QStringLiteral("the plan file (.lomvu.json)"));
    parser.addPositionalArgument(QStringLiteral("out"), QStringLiteral("the PDF to write"));
    parser.addOption({QStringLiteral("lang"), QStringLiteral("document language: en or pt"), QStringLiteral("lang"),
                      QStringLiteral("en")});
    parser.addOption({QStringLiteral("gear"), QStringLiteral("add the gear checklist")});
    parser.addOption({QStringLiteral("onset"), QStringLiteral("add the on-the-day checklist")});
    parser.addHelpOption();
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    const QString lang = parser.value(QStringLiteral("lang"));
    if (args.size() != 2 || (lang != QLatin1String("en") && lang != QLatin1String("pt")))
        parser.showHelp(2);
    const bool portuguese = lang == QLatin1String("pt");

    // Read as the application imports it: a pipe, a device or an oversized
    // file is refused before it is read.
    PlanFile::Failure failure;
    const std::optional<PlanFile::Plan> plan = PlanFile::parseFile(args.at(0), &failure);
    if (!plan)
        return fail(failure.message.in(portuguese));

    // The document is made from stored records, as in the application: a
    // throwaway store whose language is the document's.
    QTemporaryDir profile;
    Preferences::useFile(profile.filePath(QStringLiteral("prefs.ini")));
    Preferences::instance().setAppLanguage(lang);
    QString error;
    const auto container = ModelContainer::open(profile.filePath(QStringLiteral("default.store")), &error);
    if (!container)
        return fail(error);
    // Only the returned shoot is used; the document is built from it.
    const Shoot *shoot = plan->insert(container->mainContext());
    ClientShare::Options options;
    options.portuguese = portuguese;
    options.includeGear = parser.isSet(QStringLiteral("gear"));
    options.includeOnSet = parser.isSet(QStringLiteral("onset"));

    PDFMakerWebEngine maker;
    QByteArray pdf;
    QString reason;
    QEventLoop loop;
    // The lambdas capture locals by reference, which holds because loop.exec below does not return
    // until one of them has quit it.
    QObject::connect(&maker, &PDFMaker::finished, &loop, [&](const QByteArray &bytes) {
        pdf = bytes;
        loop.quit();
    });
    QObject::connect(&maker, &PDFMaker::failed, &loop, [&](const QString &why) {
        reason = why;
        loop.quit();
    });
    maker.start(ClientShare::html(shoot, options));
    loop.exec();
    // An empty result counts as failure whichever signal ended the loop; reason is then whatever
    // failed reported, possibly empty.
    if (pdf.isEmpty())
        return fail(reason);

    // out.error goes to strerror to name why the file could not be placed.
    if (const WholeFile::Outcome out = WholeFile::write(args.at(1), pdf); !out.placed())
        return fail(
            QStringLiteral("cannot write %1: %2").arg(args.at(1), QString::fromLocal8Bit(std::strerror(out.error))));
    std::printf("%s: %d pages\n", qPrintable(args.at(1)), PDFMaker::pageCount(pdf));
    return 0;
}
