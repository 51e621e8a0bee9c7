/*
 * Tests the motion and face checks of ReviewGrader: shake, smoothness and holds, which are judged
 * from the motion samples through ReviewMath::motionSummary, and horizon, framing and face focus,
 * which are judged from per-frame horizon angles and face samples. Local helpers build a
 * locked-off clip that wobbles sideways, or a clip with a chosen number of identical faces over
 * ten checked frames. Each test compares the check's status, displayed value and advice with fixed
 * figures and texts for several camera contexts. Where a threshold matters, the test recomputes
 * the summary the grader uses, so its expectations follow the measured jitter or speed variation.
 */
#include "GraderFixtures.h"

#include "NumberFormat.h"
#include "core/review/ReviewMath.h"

#include <QTest>
#include <limits>
#include <span>

using namespace GraderFixtures;

// QtTest runs each private slot as a test; a slot ending in _data feeds rows to the slot with the
// same base name.
class TestGraderMotion : public QObject {
    Q_OBJECT

private slots:
    void shakeStatus_data();
    void shakeStatus();
    void shakeFixes();
    void tripodClipHasNoMoveChecks();
    void smoothness();
    void holds_data();
    void holds();
    void horizon_data();
    void horizon();
    void framing_data();
    void framing();
    void faceFocus_data();
    void faceFocus();
    void faceFocusTexts();
};

namespace {

std::optional<ReviewMath::MotionSummary> summaryOf(const ClipMetrics &m)
{
    // Summarises every motion sample over the clip's duration; it yields nothing when there are
    // too few samples, which the three-sample cases below depend on.
    return ReviewMath::motionSummary(std::span(m.motion.constData(), size_t(m.motion.size())), m.media.duration);
}

// A locked-off clip whose samples wobble sideways by `amplitude`.
ClipMetrics jittery(double amplitude)
{
    ClipMetrics m = video();
    // Forty samples 0.1 s apart alternate between +amplitude and -amplitude sideways with a zero
    // third component, giving fast back-and-forth motion but no net move.
    for (int i = 1; i <= 40; ++i)
        m.motion.append({i * 0.1, i % 2 ? amplitude : -amplitude, 0});
    return m;
}

ClipMetrics withFaces(int count, const QRectF &rect, std::optional<double> quality = 0.8,
                      std::optional<double> ratio = 1.0)
{
    ClipMetrics m = video();
    // Ten checked frames need three faces, so a count of three is judged and two is not, as the
    // framing rows show.
    m.faceFramesChecked = 10;
    for (int i = 0; i < count; ++i)
        m.faces.append(FaceSample{double(i), rect, quality, ratio});
    return m;
}

} // namespace

void TestGraderMotion::shakeStatus_data()
{
    // Amplitudes chosen to land in each band: jitter at most 0.05 passes, above that up to 0.12
    // warns, and above 0.12 fails.
    QTest::addColumn<double>("amplitude");
    QTest::addColumn<CheckStatus>("status");
    QTest::newRow("steady") << 0.02 << CheckStatus::pass;
    QTest::newRow("visible") << 0.08 << CheckStatus::warn;
    QTest::newRow("strong") << 0.2 << CheckStatus::fail;
}

void TestGraderMotion::shakeStatus()
{
    QFETCH(double, amplitude);
    QFETCH(CheckStatus, status);
    const ClipMetrics m = jittery(amplitude);
    const auto summary = summaryOf(m);
    QVERIFY(summary);
    const auto c = grader(m).shake();
    QVERIFY(c);
    // The status follows the jitter measured for the clip.
    const double j = summary->jitter;
    QCOMPARE(c->status, j > 0.12 ? CheckStatus::fail : j > 0.05 ? CheckStatus::warn : CheckStatus::pass);
    QCOMPARE(c->status, status);
    // The index is the jitter times 100 with one decimal, shown against a steady limit of 5 that
    // matches the 0.05 warn threshold; a jitter of 0.083 would read 8.3.
    const QString index = NumberFormat::fixed(j * 100, 1);
    QCOMPARE(c->value,
             L("Shake index " + index + " · steady below 5", "Índice de tremor " + index + " · estável abaixo de 5"));
    // Advice is attached exactly when the status is not a pass.
    QCOMPARE(c->fix.has_value(), status != CheckStatus::pass);

    // Photos get no shake check, and neither do clips whose motion is too short to summarise.
    ClipMetrics still = m;
    still.media.kind = ReviewKind::photo;
    QVERIFY(!grader(still).shake());
    still = video();
    still.motion = m.motion.mid(0, 3); // too few samples for a summary
    QVERIFY(!grader(still).shake());
}

void TestGraderMotion::shakeFixes()
{
    const ClipMetrics m = jittery(0.2);
    // The advice depends on the camera context: the Sony body adds gyro-based stabilisation in
    // post, the Canon body points to editor stabilisers with a crop, and the phone gets
    // phone-specific steps.
    QCOMPARE(grader(m, sony()).shake()->fix,
             L("Use the tripod or slider if the shot doesn't need to move. Handheld: turn on SteadyShot (Active for "
               "walking), go wider, elbows in, and walk heel-to-toe. Sony bodies record gyro data, so Gyroflow or "
               "Catalyst Browse can stabilise this clip in post.",
               "Usa o tripé ou o slider se o plano não precisa de se mexer. À mão: liga SteadyShot (Active for "
               "walking), usa mais grande angular, cotovelos junto ao corpo e caminha do calcanhar para a ponta. As "
               "Sony gravam dados do giroscópio, por isso o Gyroflow ou o Catalyst Browse estabilizam este clip na "
               "pós-produção."));
    QCOMPARE(grader(m, canon()).shake()->fix,
             L("Use the tripod or slider if the shot doesn't need to move. Handheld: turn on IBIS + Movie Digital IS, "
               "go wider, elbows in, and walk heel-to-toe. Warp Stabilizer (Premiere) or Stabilization (Resolve) can "
               "rescue mild cases at the cost of a crop.",
               "Usa o tripé ou o slider se o plano não precisa de se mexer. À mão: liga IBIS + Movie Digital IS, usa "
               "mais grande angular, cotovelos junto ao corpo e caminha do calcanhar para a ponta. O Warp Stabilizer "
               "(Premiere) ou a Estabilização (Resolve) salvam casos ligeiros, à custa de algum recorte."));
    QCOMPARE(grader(m, phone()).shake()->fix->en,
             "Turn on Action mode for walking shots, stay on the 0.5× or 1× lens (3× and 5× magnify every wobble), "
             "hold with both hands and elbows in. A phone gimbal makes moves glide.");
    // The description does not vary with the camera.
    QCOMPARE(grader(m).shake()->what,
             L("The image has visible high-frequency shake.", "A imagem tem tremor rápido visível."));
}

void TestGraderMotion::tripodClipHasNoMoveChecks()
{
    ClipMetrics m = video();
    // Ten seconds with no move: shake is still judged, but smoothness and holds are only produced
    // when the camera actually moves.
    m.motion = move(10, 0, 0);
    QVERIFY(grader(m).shake());
    QVERIFY(!grader(m).smoothness());
    QVERIFY(!grader(m).holds());
}

void TestGraderMotion::smoothness()
{
    ClipMetrics even = video();
    // A held, steady move, the same shape that everything() uses, gives an even speed and a pass.
    even.motion = move(2, 6, 2);
    const auto evenCheck = grader(even).smoothness();
    QVERIFY(evenCheck);
    QCOMPARE(evenCheck->status, CheckStatus::pass);
    QCOMPARE(evenCheck->what, L("The camera move has an even speed.", "O movimento de câmara tem velocidade regular."));

    // Bursts of speed between near stops.
    ClipMetrics uneven = video();
    // i / 10 changes every ten samples, so speeds sit at 0.04 for i from 1 to 9, then 0.9 for 10
    // to 19, 0.04 for 20 to 29, and so on over ten seconds.
    for (int i = 1; i <= 100; ++i)
        uneven.motion.append({i * 0.1, (i / 10) % 2 ? 0.9 : 0.04, 0});
    const auto summary = summaryOf(uneven);
    // The test first confirms this clip's variation is above 0.65 before it expects a warning.
    QVERIFY(summary && summary->speedVariation && *summary->speedVariation > 0.65);
    const auto c = grader(uneven, canon()).smoothness();
    QCOMPARE(c->status, CheckStatus::warn);
    // The value prints the measured variation with the same formatter pct_data pins down.
    QCOMPARE(c->value, L("Speed variation " + ReviewGrader::pct(*summary->speedVariation),
                         "Variação de velocidade " + ReviewGrader::pct(*summary->speedVariation)));
    QCOMPARE(c->fix, L("Rehearse the move twice before rolling. On the fluid head add a little drag; on the slider "
                       "pull from your body, not your wrist; count the move in seconds.",
                       "Ensaia o movimento duas vezes antes de gravar. Na cabeça fluida põe um pouco de resistência; "
                       "no slider puxa com o corpo, não com o pulso; conta o movimento em segundos."));
    // Only the Portuguese text is compared for the phone, which gets body-movement and gimbal
    // advice instead of the tripod and slider steps.
    QCOMPARE(grader(uneven, phone()).smoothness()->fix->pt,
             "Move-te com o corpo todo, não com os pulsos: segura o telemóvel com as duas mãos junto ao peito e roda "
             "pela cintura. Um gimbal para telemóvel ou o Modo Ação tornam a velocidade regular.");
}

void TestGraderMotion::holds_data()
{
    // Each row keeps the clip at ten seconds, with the move filling whatever the holds leave. A 2
    // s hold at an end counts as a hold and none does not; the value and the description name
    // whichever ends lack one.
    QTest::addColumn<double>("before");
    QTest::addColumn<double>("after");
    QTest::addColumn<CheckStatus>("status");
    QTest::addColumn<L>("value");
    QTest::addColumn<L>("what");
    QTest::newRow("both") << 2.0 << 2.0 << CheckStatus::pass << L("Held at both ends", "Parado nas duas pontas")
                          << L("The move starts and ends on a still frame.",
                               "O movimento começa e acaba num plano parado.");
    QTest::newRow("held at the end only")
        << 0.0 << 2.0 << CheckStatus::warn << L("No hold at the start", "Sem pausa no início")
        << L("The camera is already moving at the start of the clip.",
             "A câmara já está em movimento no início do clip.");
    QTest::newRow("held at the start only")
        << 2.0 << 0.0 << CheckStatus::warn << L("No hold at the end", "Sem pausa no fim")
        << L("The camera is already moving at the end of the clip.", "A câmara já está em movimento no fim do clip.");
    QTest::newRow("neither") << 0.0 << 0.0 << CheckStatus::warn
                             << L("No hold at the start and end", "Sem pausa no início e fim")
                             << L("The camera is already moving at the start and end of the clip.",
                                  "A câmara já está em movimento no início e fim do clip.");
}

void TestGraderMotion::holds()
{
    QFETCH(double, before);
    QFETCH(double, after);
    QFETCH(CheckStatus, status);
    QFETCH(L, value);
    QFETCH(L, what);
    ClipMetrics m = video();
    m.motion = move(before, 10 - before - after, after);
    const auto c = grader(m).holds();
    QVERIFY(c);
    QCOMPARE(c->status, status);
    QCOMPARE(c->value, value);
    QCOMPARE(c->what, what);
    // Advice is given only with a warning, and the same text serves every missing-end case.
    if (status == CheckStatus::warn)
        QCOMPARE(c->fix, L("Roll, wait 2–3 seconds, move, then hold 2–3 seconds before you stop recording.",
                           "Grava, espera 2–3 segundos, move, e segura 2–3 segundos antes de parar a gravação."));
    else
        QVERIFY(!c->fix);
}

void TestGraderMotion::horizon_data()
{
    // Status is stored as an int so -1 can mean no check. A video needs more than two angles and a
    // photo needs one. The shown tilt drops the sign and keeps one decimal, and the rows fit a
    // median: {-2.4, -2.4, 0} gives 2.4 where the mean would be 1.6. 1 degree passes, 2.4 and 3
    // warn, and 3.5 fails.
    QTest::addColumn<bool>("isPhoto");
    QTest::addColumn<QList<double>>("angles");
    QTest::addColumn<int>("status"); // -1: not judged
    QTest::addColumn<QString>("value");
    QTest::newRow("video with two angles") << false << QList<double>{5, 5} << -1 << QString();
    QTest::newRow("photo with none") << true << QList<double>{} << -1 << QString();
    QTest::newRow("photo with one") << true << QList<double>{0.5} << int(CheckStatus::pass) << "Tilted 0.5°";
    QTest::newRow("1 degree passes") << false << QList<double>{1, 1, -1} << int(CheckStatus::pass) << "Tilted 1.0°";
    QTest::newRow("sign not shown") << false << QList<double>{-2.4, -2.4, 0} << int(CheckStatus::warn) << "Tilted 2.4°";
    QTest::newRow("3 degrees warns") << false << QList<double>{3, 3, 3} << int(CheckStatus::warn) << "Tilted 3.0°";
    QTest::newRow("-3.5 fails") << false << QList<double>{-3.5, -3.5, -3.5} << int(CheckStatus::fail) << "Tilted 3.5°";
}

void TestGraderMotion::horizon()
{
    QFETCH(bool, isPhoto);
    QFETCH(QList<double>, angles);
    QFETCH(int, status);
    QFETCH(QString, value);
    ClipMetrics m = isPhoto ? photo() : video();
    m.horizonDegrees = angles;
    const auto c = grader(m, canon()).horizon();
    QCOMPARE(c.has_value(), status >= 0);
    if (!c)
        return;
    QCOMPARE(int(c->status), status);
    QCOMPARE(c->value.en, value);
    // The Portuguese value differs from the English only in its leading word.
    QCOMPARE(c->value.pt, QString(value).replace("Tilted", "Inclinado"));
    // Passing rows have no description or advice to compare.
    if (c->status == CheckStatus::pass)
        return;
    QCOMPARE(c->what, L("The frame is tilted, unless this was a deliberate Dutch angle.",
                        "O enquadramento está inclinado, a não ser que fosse um plano holandês intencional."));
    QCOMPARE(c->fix, L("Turn on the grid and the digital level gauge, and level the tripod's bowl before the head. "
                       "You can rotate in the edit, but it costs a crop.",
                       "Liga a grelha e o nível digital e nivela a taça do tripé antes da cabeça. Podes rodar na "
                       "edição, mas custa um recorte."));
    // The phone context gets menu-path advice for the grid and level instead of the
    // tripod-levelling advice.
    QCOMPARE(grader(m, phone()).horizon()->fix,
             L("Turn on Settings › Camera › Grid and Level, and line up the level before you press record.",
               "Liga Definições › Câmara › Grelha e Nível e alinha o nível antes de gravar."));
}

void TestGraderMotion::framing_data()
{
    // Each row places a 0.2-wide face at the given top and height; the expected value puts the
    // eyes at top + 0.4 × height and the headroom at top - 0.45 × height. For the close-up rows
    // (height 0.5), eyes at 0.25 + 0.2 = 0.45 pass and at 0.55 warn. For the medium rows (height
    // 0.3), a headroom of 0.115 - 0.135 = -0.02 is a cut head, while -0.005 still passes.
    QTest::addColumn<int>("faces");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("status"); // -1: not judged
    QTest::addColumn<QString>("what");
    const QString right = "Headroom and eye line look right for this shot size.";
    const QString low = "In this close-up the eyes sit low in the frame.";
    const QString cut = "The top of the head is cut off in a medium shot.";
    const QString sinking = "Too much empty space above the head: the person sinks in the frame.";
    QTest::newRow("too few faces") << 2 << 0.2 << 0.3 << -1 << QString();
    QTest::newRow("small face anywhere") << 3 << 0.8 << 0.1 << int(CheckStatus::pass) << right;
    QTest::newRow("close-up, eyes at 0.45") << 3 << 0.25 << 0.5 << int(CheckStatus::pass) << right;
    QTest::newRow("close-up, eyes at 0.55") << 3 << 0.35 << 0.5 << int(CheckStatus::warn) << low;
    QTest::newRow("medium, right") << 3 << 0.2 << 0.3 << int(CheckStatus::pass) << right;
    QTest::newRow("medium, head cut") << 3 << 0.115 << 0.3 << int(CheckStatus::warn) << cut;
    QTest::newRow("headroom -0.005 is fine") << 3 << 0.13 << 0.3 << int(CheckStatus::pass) << right;
    QTest::newRow("medium, too much headroom") << 3 << 0.4 << 0.3 << int(CheckStatus::warn) << sinking;
    QTest::newRow("medium, eyes too low") << 3 << 0.33 << 0.45 << int(CheckStatus::warn) << sinking;
}

void TestGraderMotion::framing()
{
    QFETCH(int, faces);
    QFETCH(double, top);
    QFETCH(double, height);
    QFETCH(int, status);
    QFETCH(QString, what);
    // Three faces over ten checked frames meets the face threshold; the row with two does not.
    const ClipMetrics m = withFaces(faces, QRectF(0.4, top, 0.2, height));
    const auto c = grader(m).framing();
    QCOMPARE(c.has_value(), status >= 0);
    if (!c)
        return;
    QCOMPARE(int(c->status), status);
    QCOMPARE(c->what.en, what);
    QCOMPARE(c->fix.has_value(), c->status != CheckStatus::pass);
    // Recomputes the displayed figures so the text check follows the row's geometry; headroom is
    // clamped at zero, so a cut head shows 0%.
    const QString eyes = ReviewGrader::pct(top + 0.4 * height);
    const QString air = ReviewGrader::pct(std::max(0.0, top - 0.45 * height));
    QCOMPARE(c->value,
             L("Eyes " + eyes + " from the top · headroom " + air, "Olhos a " + eyes + " do topo · espaço " + air));
}

void TestGraderMotion::faceFocus_data()
{
    // Quality below zero becomes no recorded quality. Faces 0.07 wide are too narrow to judge and
    // 0.08 is enough; a ratio of 0.6 and a quality of 0.3 still pass, and dropping either just
    // below warns. Both at 0.34 fails, but a quality of 0.35 lifts that to a warning. With no
    // quality, a sharp ratio can only warn and a soft one fails.
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("quality"); // below 0: none recorded
    QTest::addColumn<int>("status");     // -1: not judged
    QTest::newRow("narrow faces are ignored") << 0.07 << 0.2 << 0.1 << -1;
    QTest::newRow("at both limits") << 0.08 << 0.6 << 0.3 << int(CheckStatus::pass);
    QTest::newRow("ratio just low") << 0.2 << 0.59 << 0.9 << int(CheckStatus::warn);
    QTest::newRow("quality just low") << 0.2 << 0.9 << 0.29 << int(CheckStatus::warn);
    QTest::newRow("both low") << 0.2 << 0.34 << 0.34 << int(CheckStatus::fail);
    QTest::newRow("quality 0.35 saves it") << 0.2 << 0.34 << 0.35 << int(CheckStatus::warn);
    QTest::newRow("no quality, sharp") << 0.2 << 2.0 << -1.0 << int(CheckStatus::warn);
    QTest::newRow("no quality, soft") << 0.2 << 0.3 << -1.0 << int(CheckStatus::fail);
}

void TestGraderMotion::faceFocus()
{
    QFETCH(double, width);
    QFETCH(double, ratio);
    QFETCH(double, quality);
    QFETCH(int, status);
    const ClipMetrics m =
        withFaces(3, QRectF(0.4, 0.2, width, 0.3), quality < 0 ? std::nullopt : std::optional(quality), ratio);
    const auto c = grader(m).faceFocus();
    QCOMPARE(c.has_value(), status >= 0);
    if (!c)
        return;
    QCOMPARE(int(c->status), status);
    QCOMPARE(c->fix.has_value(), c->status != CheckStatus::pass);
}

void TestGraderMotion::faceFocusTexts()
{
    // A ratio of 0.2 is shown as 20% and, paired with a low quality, draws the soft-face
    // description and the Canon autofocus advice.
    const auto c = grader(withFaces(3, QRectF(0.4, 0.2, 0.2, 0.3), 0.1, 0.2), canon()).faceFocus();
    QCOMPARE(c->value, L("Face sharpness 20% of the frame's", "Nitidez do rosto 20% da do enquadramento"));
    QCOMPARE(c->what, L("The face looks soft while other parts of the frame are sharper: focus probably landed "
                        "behind or in front.",
                        "O rosto parece desfocado e outras partes estão mais nítidas: o foco provavelmente ficou "
                        "atrás ou à frente."));
    QCOMPARE(c->fix, L("Use Dual Pixel AF + Eye Detection and check with focus magnifier. At f/1.8 depth of field is "
                       "thin: stop down to f/4 for a seated interview, or keep the subject at a steady distance.",
                       "Usa Dual Pixel AF + Eye Detection e confirma com a ampliação de foco. A f/1.8 a profundidade "
                       "de campo é curta: fecha para f/4 numa entrevista sentada ou mantém o sujeito a uma distância "
                       "constante."));
    QCOMPARE(grader(withFaces(3, QRectF(0.4, 0.2, 0.2, 0.3), 0.1, 0.2), phone()).faceFocus()->fix,
             L("Tap the face to focus, or tap and hold to lock it. In Cinematic mode, check focus didn't jump to the "
               "background.",
               "Toca no rosto para focar, ou toca sem largar para bloquear. No modo Cinematográfico confirma que o "
               "foco não saltou para o fundo."));
    // A ratio of 0.5 gives the milder description that the face may be slightly soft.
    QCOMPARE(grader(withFaces(3, QRectF(0.4, 0.2, 0.2, 0.3), 0.1, 0.5)).faceFocus()->what,
             L("The face may be slightly soft. Check it at 100% before delivering.",
               "O rosto pode estar ligeiramente desfocado. Confirma a 100% antes de entregar."));

    // A ratio far above the frame is capped in the text.
    QCOMPARE(grader(withFaces(3, QRectF(0.4, 0.2, 0.2, 0.3), 0.9, 12)).faceFocus()->value.en,
             "Face sharpness 999% of the frame's");
    const auto pass = grader(withFaces(3, QRectF(0.4, 0.2, 0.2, 0.3), 0.9, 1.0)).faceFocus();
    QCOMPARE(pass->what, L("The face is among the sharpest parts of the frame.",
                           "O rosto está entre as zonas mais nítidas do enquadramento."));
    QCOMPARE(pass->why, L("A soft face is the one mistake clients always notice, even when they can't name it.",
                          "Um rosto desfocado é o erro que os clientes notam sempre, mesmo sem saber explicar."));
    // Faces without a usable sharpness ratio cannot be judged.
    QVERIFY(!grader(withFaces(3, QRectF(0.4, 0.2, 0.2, 0.3), 0.9, std::nullopt)).faceFocus());
    QVERIFY(
        !grader(withFaces(3, QRectF(0.4, 0.2, 0.2, 0.3), 0.9, std::numeric_limits<double>::quiet_NaN())).faceFocus());
    // Unlike NaN, an infinite ratio is still judged and shows the same 999% cap.
    QCOMPARE(grader(withFaces(3, QRectF(0.4, 0.2, 0.2, 0.3), 0.9, std::numeric_limits<double>::infinity()))
                 .faceFocus()
                 ->value.en,
             "Face sharpness 999% of the frame's");
}

QTEST_GUILESS_MAIN(TestGraderMotion)
#include "tst_gradermotion.moc"
