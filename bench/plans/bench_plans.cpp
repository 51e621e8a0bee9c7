// Times PlanFile::parse on plan files past the limits of a list or a text,
// against a real plan (200 shots with notes, a checklist of 40 lines and 5
// deliverables) read in the same run, and prints one line per figure:
//   <figure>  <value>  goal <goal>  ok|MISS
#include "PlanFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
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
    QCoreApplication app(argc, argv);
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
    return status;
}
