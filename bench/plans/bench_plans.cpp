// Times PlanFile::parse on plan files past the limits of a list or a text,
// against a real plan (200 shots with notes, a checklist of 40 lines and 5
// deliverables) read in the same run, and the client PDF of a plan with every
// list and text at its limit against the PDF of that real plan. Prints one
// line per figure:
//   <figure>  <value>  goal <goal>  ok|MISS
#include "ClientShare.h"
#include "PDFMakerWebEngine.h"
#include "PlanFile.h"
#include "Preferences.h"
#include "Shoot.h"
#include "store/ModelContainer.h"
#include "store/ModelContext.h"

#include <QBuffer>
#include <QByteArray>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

QByteArray plan(const QByteArray &shoot)
{
    return R"({"format": "lomvu.shoot", "version": 1, "shoot": {"title": "Gala", )" + shoot + "}}";
}

QByteArray realPlan()
{
    QByteArray shots, checklist, deliverables;
    for (int i = 0; i < 200; ++i)
        shots += QByteArray(i ? "," : "") + R"({"order": )" + QByteArray::number(i) +
                 R"(, "segment": {"en": "Ceremony", "pt": "Cerimónia"}, "title": {"en": "Rings and vows",
                 "pt": "Alianças e votos"}, "size": "closeUp", "angle": "eye", "moveID": "pushIn", "lens": "85mm",
                 "priority": "mustHave", "minutes": 5, "isVertical": false, "done": false,
                 "notes": "Wait for the crowd to settle before rolling; keep the light behind the couple."})";
    for (int i = 0; i < 40; ++i)
        checklist += QByteArray(i ? "," : "") +
                     R"({"phase": "gear", "text": {"en": "Charge every battery", "pt": "Carrega as baterias"},
                     "done": false, "order": )" +
                     QByteArray::number(i) + "}";
    for (int i = 0; i < 5; ++i)
        deliverables += QByteArray(i ? "," : "") +
                        R"({"title": {"en": "Highlights", "pt": "Destaques"}, "length": "3–5 min",
                        "aspect": "16:9", "delivered": false})";
    return plan(R"("shots": [)" + shots + R"(], "checklist": [)" + checklist + R"(], "deliverables": [)" +
                deliverables + "]");
}

// A plan with every list and text at its limit, within the file's size
// limit: 2,000 shots whose one-line texts have 200 characters and whose notes
// have 20,000, each with a small storyboard, 500 checklist lines of 2,000
// characters and 200 deliverables.
QByteArray planAtEveryLimit()
{
    const auto text = [](char c, qsizetype n) { return '"' + QByteArray(n, c) + '"'; };
    QImage image(96, 171, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    const QByteArray board = R"({"mimeType": "image/jpeg", "data": ")" + jpeg.toBase64() + R"("})";
    const QByteArray name = text('n', PlanFile::maxNameLength);
    QByteArray shots, checklist, deliverables;
    for (int i = 0; i < PlanFile::maxShots; ++i)
        shots += QByteArray(i ? "," : "") + R"({"order": )" + QByteArray::number(i) + R"(, "segment": )" +
                 // Every shot a segment of its own: a heading each.
                 text(char('a' + i % 2), PlanFile::maxNameLength) + R"(, "title": )" + name + R"(, "lens": )" + name +
                 R"(, "minutes": 5, "notes": )" + text('x', PlanFile::maxNotesLength) + R"(, "storyboard": )" + board +
                 "}";
    for (int i = 0; i < PlanFile::maxChecklistItems; ++i)
        checklist += QByteArray(i ? "," : "") + R"({"phase": )" + (i % 2 ? R"("client")" : R"("gear")") +
                     R"(, "text": )" + text('c', PlanFile::maxTextLength) + R"(, "order": )" + QByteArray::number(i) +
                     "}";
    for (int i = 0; i < PlanFile::maxDeliverables; ++i)
        deliverables += QByteArray(i ? "," : "") + R"({"title": )" + name + R"(, "length": )" + name +
                        R"(, "aspect": )" + name + "}";
    return R"({"format": "lomvu.shoot", "version": 1, "shoot": {"title": )" + name + R"(, "client": )" + name +
           R"(, "locationName": )" + name + R"(, "goal": )" + text('g', PlanFile::maxTextLength) + R"(, "audience": )" +
           text('a', PlanFile::maxTextLength) + R"(, "notes": )" + text('s', PlanFile::maxNotesLength) +
           R"(, "shots": [)" + shots + R"(], "checklist": [)" + checklist + R"(], "deliverables": [)" + deliverables +
           "]}}";
}

// Seconds from the stored shoot to its client PDF, as the share sheet makes it
// (document with both extra checklists, then the renderer); negative on failure.
double pdfSeconds(PDFMaker &maker, ModelContext *context, const QByteArray &file, int *pages)
{
    PlanFile::Failure failure;
    const std::optional<PlanFile::Plan> plan = PlanFile::parse(file, &failure);
    if (!plan) {
        std::fprintf(stderr, "plan refused: %s\n", qPrintable(failure.message.en));
        return -1;
    }
    Shoot *shoot = plan->insert(context);
    context->save();
    QEventLoop loop;
    QByteArray pdf;
    bool ok = false;
    auto done = QObject::connect(&maker, &PDFMaker::finished, &loop, [&](const QByteArray &bytes) {
        pdf = bytes;
        ok = true;
        loop.quit();
    });
    auto failed = QObject::connect(&maker, &PDFMaker::failed, &loop, [&](const QString &why) {
        std::fprintf(stderr, "pdf failed: %s\n", qPrintable(why));
        loop.quit();
    });
    QElapsedTimer clock;
    clock.start();
    maker.start(ClientShare::html(ClientShare::content(shoot, {false, true, true})));
    loop.exec();
    const double seconds = clock.nsecsElapsed() / 1e9;
    QObject::disconnect(done);
    QObject::disconnect(failed);
    context->remove(shoot);
    context->save();
    *pages = PDFMaker::pageCount(pdf);
    return ok ? seconds : -1;
}

// The median time of `runs` reads of `bytes`, in ms; whether each ended as expected.
double medianMs(const QByteArray &bytes, int runs, bool refused, bool *asExpected)
{
    QList<double> times;
    *asExpected = true;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        PlanFile::Failure failure;
        const bool read = PlanFile::parse(bytes, &failure).has_value();
        times.append(clock.nsecsElapsed() / 1e6);
        *asExpected = *asExpected && read != refused;
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    PDFMakerWebEngine::prepareProcess();
    QGuiApplication app(argc, argv);
    const int runs = std::max(1, QCoreApplication::arguments().value(1).toInt());
    bool fine = true;
    const double reference = medianMs(realPlan(), runs, false, &fine);
    if (!fine)
        return 2;

    struct Kind {
        const char *name;
        QByteArray bytes;
    };
    const Kind kinds[] = {
        {"20,000 deliverables (1 MB)",
         plan(R"("deliverables": [)" +
              QByteArray(R"({"title": "Cut", "length": "1 min", "aspect": "16:9", "delivered": false},)")
                  .repeated(20000)
                  .chopped(1) +
              "]")},
        {"3,500,000 checklist items (45 MB)",
         plan(R"("checklist": [)" + QByteArray(R"({"text":"x"},)").repeated(3500000).chopped(1) + "]")},
        {"a 40 MB title", R"({"format": "lomvu.shoot", "version": 1, "shoot": {"title": ")" +
                              QByteArray(40 * 1024 * 1024, 'T') + R"("}})"},
        {"1 MB of a shot's notes", plan(R"("shots": [{"notes": ")" + QByteArray(1 << 20, 'n') + R"("}])")},
        {"2,001 shots", plan(R"("shots": [)" + QByteArray(R"({"title": "Shot"},)").repeated(2001).chopped(1) + "]")},
    };
    int status = 0;
    for (const Kind &kind : kinds) {
        bool refused = false;
        const double ms = medianMs(kind.bytes, runs, true, &refused);
        if (!refused)
            return 2;
        const bool ok = ms < 2000;
        status |= ok ? 0 : 1;
        std::printf("plan refused: %s, %.1f x reading a real plan (%.1f ms / %.2f ms) (ms)  %.1f  goal 2000  %s\n",
                    kind.name, ms / reference, ms, reference, ms, ok ? "ok" : "MISS");
    }

    // The client PDF of a plan at every limit, against the real plan's.
    QTemporaryDir profile;
    Preferences::useFile(profile.filePath(QStringLiteral("prefs.ini")));
    Preferences::instance().setAppLanguage(QStringLiteral("en"));
    QString error;
    const auto container = ModelContainer::open(profile.filePath(QStringLiteral("default.store")), &error);
    if (!container) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    PDFMakerWebEngine maker;
    int realPages = 0;
    int limitPages = 0;
    const double real = pdfSeconds(maker, container->mainContext(), realPlan(), &realPages);
    const double limits = pdfSeconds(maker, container->mainContext(), planAtEveryLimit(), &limitPages);
    if (real < 0 || limits < 0)
        return 2;
    // The renderer gives up after a minute; a plan at every limit stays well inside it.
    const bool ok = limits < 30;
    status |= ok ? 0 : 1;
    std::printf("client PDF of a plan at every limit, %.1f x a real plan's (%.1f s, %d pages / %.2f s, %d pages) (s)  "
                "%.1f  goal 30  %s\n",
                limits / real, limits, limitPages, real, realPages, limits, ok ? "ok" : "MISS");
    return status;
}
