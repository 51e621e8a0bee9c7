/*
 * Checks the camera tip generator `text(tip, context)`: given a topic and a camera context, it
 * must return the expected English and Portuguese sentences together in one value. Contexts come
 * from catalogue IDs through `kit`, which goes through `CameraContext::from` as the lesson screen
 * does, or from `camera`, which edits fields directly to reach one rule at a time. Three
 * data-driven tests compare whole texts, fragments that must be present or absent, and wording
 * that follows the app language. A fourth sweeps every catalogue body and checks every tip for
 * basic soundness. The app language lives in the `Preferences` singleton, so `initTestCase` points
 * preferences at a throwaway file once, and `init` resets the language to English before each row.
 */
#include "BrandTerms.h"
#include "CameraContext.h"
#include "CameraTips.h"
#include "GearCatalog.h"
#include "GearItem.h"
#include "Preferences.h"

#include <QTemporaryDir>
#include <QTest>

// Registers `CameraTip` with the meta-type system so it can be a `QTest::addColumn` type and be
// read back with `QFETCH`; without this the data columns using it would not compile.
Q_DECLARE_METATYPE(CameraTip)

class TestCameraTips : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before any test function, so every later preference write lands in the temporary
    // file.
    void initTestCase();
    // QTest calls this before every row of a data-driven test, so a row that switches to
    // Portuguese cannot leak that language into the next row.
    void init();
    // Each `_data` function fills a table that QTest then runs through the test slot of the same
    // name, one row at a time.
    void fullTexts_data();
    void fullTexts();
    void branches_data();
    void branches();
    void wordsFollowLanguageForPhonesAndUnknownMakers_data();
    void wordsFollowLanguageForPhonesAndUnknownMakers();
    // Not data-driven: it loops over the catalogue itself, so bodies added later are covered
    // without new rows.
    void everyCatalogueBodyGetsEveryTip();

private:
    // Owns the directory that holds `prefs.ini`; it is a member so it outlives every test.
    // `QTemporaryDir` removes it when the test object is destroyed.
    QTemporaryDir m_dir;
};

namespace {

// The choice goes into the process-wide `Preferences` instance, so it stays in force until the
// next call or the next `init`.
void setLanguage(const char *raw) { Preferences::instance().setAppLanguage(QString::fromLatin1(raw)); }

// The context the lesson screen builds for a kit of one main camera and, when
// given, one main lens. An empty camera id leaves the camera unlinked.
CameraContext kit(const QString &cameraID, const QString &lensID = {}, const QString &cameraName = {})
{
    // With no display name the camera ID doubles as the item name. An empty ID becomes
    // `std::nullopt`, which is what "unlinked" means for the camera here.
    GearItem camera(cameraName.isEmpty() ? cameraID : cameraName, GearKind::camera, {},
                    cameraID.isEmpty() ? std::nullopt : std::optional(cameraID), true);
    // The lens item is built even when there is no lens ID, but only the branch below adds it, so
    // a lens-free kit passes just the camera.
    GearItem lens(lensID, GearKind::zoomLens, {}, std::optional(lensID), true);
    // The list holds addresses of the local items, and those items are destroyed when `kit`
    // returns, so only the returned context outlives this call.
    QList<GearItem *> items{&camera};
    if (!lensID.isEmpty())
        items.append(&lens);
    // The context is returned by value and is the only thing the tests keep.
    return CameraContext::from(items);
}

// Cameras the catalogue does not hold, or variations that isolate one rule.
CameraContext camera(const QString &key)
{
    // GoPro and phone are built field by field because the tests use no catalogue entry for them.
    // Every field the tips read for these rows is set explicitly.
    if (key == u"gopro" || key == u"phone") {
        const bool phone = key == u"phone";
        CameraContext c;
        // `bodyName` is the name the expected texts open with, for example "GoPro HERO13 Black:"
        // in the autofocus branch row.
        c.bodyName = phone ? QStringLiteral("iPhone 16 Pro") : QStringLiteral("GoPro HERO13 Black");
        c.brand = phone ? CameraBrand::apple : CameraBrand::gopro;
        c.isPhone = phone;
        // 60 for the phone gives the branch row's "4K up to 60p uses the full sensor width".
        // `highFPS` is left unset, so that row expects no crop sentence.
        c.body.fullWidthFPS = phone ? 60 : 120;
        // Both hand-built bodies share 240, which the phone row expects as "Full HD goes up to
        // 240p".
        c.body.fhdMaxFPS = 240;
        c.body.logName = phone ? QStringLiteral("Apple Log") : QStringLiteral("Log");
        c.body.hasIBIS = true;
        // The crop factor turns the fixed lens into a full-frame equivalent. For the GoPro, 2.7mm
        // × 5.6 = 15.12, which the focal branch row expects as "~15mm".
        c.body.sensorCrop = phone ? 3.5 : 5.6;
        // The last `LensSpec` field is the filter thread; it is left empty for both, while the
        // "fixed lens with thread" variant below sets 49 and the text then says "takes 49mm
        // filters".
        c.body.fixedLens =
            phone ? LensSpec{6.8, 6.8, 1.8, false, std::nullopt} : LensSpec{2.7, 2.7, 2.5, false, std::nullopt};
        return c;
    }
    // Every other key starts from the A7 V kit with no lens ID and changes one field, so each
    // branch row isolates a single rule against otherwise reference values.
    CameraContext c = kit(QStringLiteral("sony-a7v"));
    // A high rate of 100p with a crop of exactly 1.05 is expected to read as "available", while
    // 1.06 is expected to read as a crop. The cut-off lies between these two values.
    if (key == u"crop 1.05")
        c.body.highFPS = BodySpec::HighFPS{100, 1.05};
    else if (key == u"crop 1.06")
        c.body.highFPS = BodySpec::HighFPS{100, 1.06};
    else if (key == u"sony without log")
        c.body.logName.clear();
    else if (key == u"35.9mm prime")
        c.lens = LensSpec{35.9, 35.9, 1.4, false, 67};
    else if (key == u"fixed lens with thread")
        c.body.fixedLens = LensSpec{23, 23, 2, false, 49};
    else if (key == u"lens with OIS")
        c.lens.hasOIS = true;
    // Any key not matched above returns the unchanged A7 V kit.
    return c;
}

} // namespace

void TestCameraTips::initTestCase()
{
    // Fails the whole run early if the temporary directory could not be made, before any
    // preference file path is derived from it.
    QVERIFY(m_dir.isValid());
    // Must run before anything reads or writes a preference, so the tests never use the default
    // preference file.
    Preferences::useFile(m_dir.filePath(QStringLiteral("prefs.ini")));
}

// Every row starts in English. Tests that need Portuguese switch inside their own body.
void TestCameraTips::init() { setLanguage("en"); }

// Each row pairs a catalogue camera and optional lens with one topic and the exact expected
// sentence in both languages. An empty lens ID means a body with a built-in lens.
void TestCameraTips::fullTexts_data()
{
    QTest::addColumn<QString>("cameraID");
    QTest::addColumn<QString>("lensID");
    QTest::addColumn<CameraTip>("tip");
    QTest::addColumn<QString>("en");
    QTest::addColumn<QString>("pt");

    // The reference pair used for the full A7 V set. `sigma` is the 24-70mm zoom that most of the
    // A7 V worked numbers below come from.
    const QString a7v = QStringLiteral("sony-a7v");
    const QString sigma = QStringLiteral("sigma-24-70-dgdn-art");
    // Captures the two IDs by reference, so it must only be called while they are in scope. For
    // example, the frame-rate row expects "~36-105mm" because 24 × 1.5 = 36 and 70 × 1.5 = 105.
    auto a7vRow = [&](const char *name, CameraTip tip, const char *en, const char *pt) {
        QTest::newRow(name) << a7v << sigma << tip << QString::fromUtf8(en) << QString::fromUtf8(pt);
    };

    // The reference camera and lens: every topic.
    a7vRow("A7 V frameRates", CameraTip::frameRates,
           "Sony A7 V: 4K up to 60p uses the full sensor width. 120p crops 1.5×, so your lens frames like ~36-105mm. "
           "Full HD goes up to 240p. For full-width 50p, turn on Angle of View Priority. In Portugal, record "
           "25p/50p/100p.",
           "Sony A7 V: 4K até 60p usa a largura total do sensor. 120p recorta 1.5×, e a objetiva enquadra como "
           "~36-105mm. Full HD vai até 240p. Para 50p em largura total, ativa a Prioridade ao Ângulo de Visão. Em "
           "Portugal, grava 25p/50p/100p.");
    // The lens has no optical stabilisation, so the expected text adds that the body does all the
    // work. Compare the OIS branch row, which swaps this for "also has".
    a7vRow("A7 V stabilisation", CameraTip::stabilisation,
           "A7 V: use SteadyShot Standard for handheld, Active for walking (slight crop), and OFF on a tripod. Your "
           "lens has no optical stabilisation, so the body does all the work.",
           "A7 V: usa SteadyShot Normal na mão, Ativo a andar (pequeno recorte) e DESLIGADO no tripé. A tua objetiva "
           "não tem estabilização ótica, o corpo faz tudo.");
    // The S-Log3 base ISO and exposure offset are fixed words for this body. The unlinked rows
    // show that other Sony-looking contexts do not get this A7 V phrasing.
    a7vRow("A7 V profiles", CameraTip::profiles,
           "A7 V: start with S-Cinetone (ISO 100+). Move to HLG for high contrast. S-Log3 starts at ISO 800: expose "
           "+1 to +1.7 stops and monitor with Gamma Display Assist or an M-LUT.",
           "A7 V: começa com S-Cinetone (ISO 100+). Passa para HLG em alto contraste. O S-Log3 começa em ISO 800: "
           "sobre-expõe +1 a +1,7 stops e monitoriza com Gamma Display Assist ou uma M-LUT.");
    a7vRow("A7 V exposureTools", CameraTip::exposureTools,
           "Sony: set Zebra to 70% (skin) on one custom button and 100% (clipping) on another. Keep the histogram "
           "on. In S-Log3, judge exposure with a LUT on.",
           "Sony: põe Zebra a 70% (pele) num botão personalizado e a 100% (saturação) noutro. Mantém o histograma "
           "ligado. Em S-Log3, avalia a exposição com LUT ligada.");
    a7vRow("A7 V autofocus", CameraTip::autofocus,
           "A7 V: AF-C with Tracking + Eye AF (human/animal). For interviews, set AF Transition Speed to 3–4 and "
           "Subject Shift Sensitivity to 2 so focus doesn't jump to the background.",
           "A7 V: AF-C com Tracking + AF de Olho (humano/animal). Em entrevistas, põe a Velocidade de Transição AF "
           "em 3–4 e a Sensibilidade à Troca de Sujeito em 2 para o foco não saltar para o fundo.");
    a7vRow("A7 V whiteBalance", CameraTip::whiteBalance,
           "Set white balance in Kelvin (Daylight 5600K, Tungsten 3200K), or do a custom WB on a grey card. Assign "
           "WB to a custom button on your Sony A7 V.",
           "Define o WB em Kelvin (Luz do dia 5600K, Tungsténio 3200K), ou faz um WB personalizado num cartão "
           "cinza. Atribui o WB a um botão personalizado na tua Sony A7 V.");
    // The filter size and the lens name both come from the linked lens, so both appear twice
    // across the two languages.
    a7vRow("A7 V ndFilter", CameraTip::ndFilter,
           "Your Sigma 24-70mm f/2.8 DG DN Art takes 82mm filters. A 82mm variable ND (2–8 stops) covers most "
           "outdoor shoots.",
           "A tua Sigma 24-70mm f/2.8 DG DN Art usa filtros de 82mm. Um ND variável de 82mm (2–8 stops) cobre a "
           "maioria das filmagens no exterior.");
    a7vRow("A7 V focal", CameraTip::focal,
           "Your Sigma 24-70mm f/2.8 DG DN Art covers 24-70mm on full frame: wide for space and movement, long for "
           "faces and compression.",
           "A tua Sigma 24-70mm f/2.8 DG DN Art cobre 24-70mm em full-frame: largo para espaço e movimento, longo "
           "para rostos e compressão.");
    // The wide-open value is the lens's maximum aperture. The "stop down to f/4–5.6" advice is the
    // same for every lens, including the R50's f/4.5 zoom.
    a7vRow("A7 V aperture", CameraTip::aperture,
           "Your lens opens to f/2.8. Use it wide open for low light and soft backgrounds, and stop down to f/4–5.6 "
           "for groups or moving subjects.",
           "A tua objetiva abre até f/2.8. Usa-a toda aberta com pouca luz e para fundos suaves, e fecha para "
           "f/4–5,6 em grupos ou sujeitos em movimento.");
    // On full frame the printed and equivalent focal lengths match, so 24-70mm gives 1/24 and
    // 1/70. The V1 and R50 rows show the equivalent being used when they differ.
    a7vRow("A7 V photoShutter", CameraTip::photoShutter,
           "Handheld rule: shutter at least 1/focal length (1/24 at the wide end, 1/70 at the long end). "
           "Stabilisation lets you go about 2–3 stops slower for still subjects, not moving ones.",
           "Regra da mão: obturador pelo menos a 1/distância focal (1/24 no lado largo, 1/70 no lado longo). A "
           "estabilização permite ir 2–3 stops mais lento com sujeitos parados, não com os que se mexem.");
    a7vRow("A7 V photoFormats", CameraTip::photoFormats,
           "Shoot RAW (or RAW+JPEG) for client work. The Creative Look only changes the JPEG and preview; RAW keeps "
           "everything for editing.",
           "Fotografa em RAW (ou RAW+JPEG) para clientes. O Creative Look só muda o JPEG e a pré-visualização; o "
           "RAW guarda tudo para editar.");
    a7vRow("A7 V photoAF", CameraTip::photoAF,
           "Sony: AF-C + Tracking + Eye AF for people. Try back-button focus: set AF On to the AF-ON button and turn "
           "shutter-half-press AF off.",
           "Sony: AF-C + Tracking + AF de Olho para pessoas. Experimenta o foco pelo botão traseiro: AF-ON no botão "
           "AF-ON e desliga o AF ao meio-premir o disparador.");
    a7vRow("A7 V audioInput", CameraTip::audioInput,
           "Sony: set Audio Rec Level manually so peaks sit around −12 dB. Digital Multi Interface shoe mics (e.g. "
           "ECM-B10) send clean digital audio with no cable.",
           "Sony: ajusta o Nível de Gravação de Áudio manualmente para os picos ficarem perto de −12 dB. Microfones "
           "na sapata Multi Interface digital (ex.: ECM-B10) enviam áudio digital limpo sem cabo.");

    // Same shape as `a7vRow`, but it takes both IDs per row. An empty `lensID` is turned into an
    // empty `QString`, so `kit` adds no lens.
    auto row = [](const char *name, const char *cameraID, const char *lensID, CameraTip tip, const char *en,
                  const char *pt) {
        QTest::newRow(name) << QString::fromLatin1(cameraID) << QString::fromLatin1(lensID) << tip
                            << QString::fromUtf8(en) << QString::fromUtf8(pt);
    };

    // A compact with a built-in stabilised zoom, a built-in ND and no filter thread.
    const char *v1 = "canon-powershot-v1";
    // The 1.4× crop applies to the built-in zoom's full-frame equivalent (~16-50mm in the focal
    // row), not to its printed 8.2-25.6mm.
    row("V1 frameRates", v1, "", CameraTip::frameRates,
        "Canon PowerShot V1: 4K up to 30p uses the full sensor width. 60p crops 1.4×, so your lens frames like "
        "~22-70mm. Full HD goes up to 120p.",
        "Canon PowerShot V1: 4K até 30p usa a largura total do sensor. 60p recorta 1.4×, e a objetiva enquadra como "
        "~22-70mm. Full HD vai até 120p.");
    // No lens note is added for a fixed lens. The body stabilises optically, so the text speaks of
    // the camera rather than "your lens".
    row("V1 stabilisation", v1, "", CameraTip::stabilisation,
        "Canon PowerShot V1 stabilises optically in its lens. Add electronic stabilisation for walking shots (it "
        "crops), and use a tripod or gimbal for moves.",
        "A Canon PowerShot V1 estabiliza oticamente na objetiva. Junta estabilização eletrónica em planos a andar "
        "(recorta) e usa tripé ou gimbal para movimentos.");
    row("V1 profiles", v1, "", CameraTip::profiles,
        "Canon PowerShot V1: start with Picture Style Neutral/Standard. Then HLG, then C-Log3 (from ISO 800), "
        "monitored with View Assist.",
        "Canon PowerShot V1: começa com Picture Style Neutral/Standard. Depois HLG e depois C-Log3 (a partir de ISO "
        "800), monitorizado com View Assist.");
    row("V1 exposureTools", v1, "", CameraTip::exposureTools,
        "Turn on zebras (70% for skin, 100% for clipping) and the histogram. In C-Log3, use View Assist.",
        "Liga as zebras (70% para pele, 100% para saturação) e o histograma. Em C-Log3, usa View Assist.");
    row("V1 autofocus", v1, "", CameraTip::autofocus,
        "Canon PowerShot V1: use Dual Pixel AF + Eye Detection. Slow the AF transition for video so focus pulls look "
        "smooth.",
        "Canon PowerShot V1: usa Dual Pixel AF + Eye Detection. Abranda a transição do AF em vídeo para as mudanças "
        "de foco serem suaves.");
    // A built-in ND with no filter thread gives the ND sentence alone, with no filter-size advice.
    // The X100VI row shows the case where both are present.
    row("V1 ndFilter", v1, "", CameraTip::ndFilter,
        "Your Canon PowerShot V1 has a built-in 3-stop ND: turn it on outdoors so the shutter can stay at double the "
        "frame rate.",
        "A tua Canon PowerShot V1 tem um ND integrado de 3 stops: liga-o no exterior para o obturador ficar no dobro "
        "da cadência.");
    row("V1 focal", v1, "", CameraTip::focal,
        "Your Canon PowerShot V1 has a built-in 8.2-25.6mm zoom that frames like ~16-50mm on full frame. Zoom "
        "between shots, not during them.",
        "A tua Canon PowerShot V1 tem uma zoom integrada de 8.2-25.6mm que enquadra como ~16-50mm em full-frame. Faz "
        "zoom entre planos, não durante.");
    // 1/16 and 1/50 match the equivalent range from the focal row, not the printed 8.2mm and
    // 25.6mm.
    row("V1 photoShutter", v1, "", CameraTip::photoShutter,
        "Handheld rule: shutter at least 1/focal length (1/16 at the wide end, 1/50 at the long end). Stabilisation "
        "lets you go about 2–3 stops slower for still subjects, not moving ones.",
        "Regra da mão: obturador pelo menos a 1/distância focal (1/16 no lado largo, 1/50 no lado longo). A "
        "estabilização permite ir 2–3 stops mais lento com sujeitos parados, não com os que se mexem.");
    row("V1 photoFormats", v1, "", CameraTip::photoFormats,
        "Shoot RAW (or RAW+JPEG) for client work. The Picture Style only changes the JPEG and preview; RAW keeps "
        "everything for editing.",
        "Fotografa em RAW (ou RAW+JPEG) para clientes. O Picture Style só muda o JPEG e a pré-visualização; o RAW "
        "guarda tudo para editar.");
    row("V1 photoAF", v1, "", CameraTip::photoAF,
        "Use continuous AF with Dual Pixel AF + Eye Detection for people. Back-button focus separates focusing from "
        "taking the picture.",
        "Usa AF contínuo com Dual Pixel AF + Eye Detection para pessoas. O foco pelo botão traseiro separa focar de "
        "fotografar.");
    row("V1 audioInput", v1, "", CameraTip::audioInput,
        "Set audio levels manually on your Canon PowerShot V1 so peaks sit around −12 dB, and turn auto gain off.",
        "Ajusta os níveis de áudio manualmente na tua Canon PowerShot V1 para os picos ficarem perto de −12 dB, e "
        "desliga o ganho automático.");

    // A pocket gimbal camera: a prime with no thread, a high rate without crop.
    const char *pocket = "dji-osmo-pocket-3";
    // The high rate carries no crop, so it reads "120p is available" with no framing sentence.
    // This is the same wording the 1.05 branch row expects.
    row("Pocket 3 frameRates", pocket, "", CameraTip::frameRates,
        "DJI Osmo Pocket 3: 4K up to 60p uses the full sensor width. 120p is available. Full HD goes up to 240p.",
        "DJI Osmo Pocket 3: 4K até 60p usa a largura total do sensor. 120p está disponível. Full HD vai até 240p.");
    row("Pocket 3 stabilisation", pocket, "", CameraTip::stabilisation,
        "DJI Osmo Pocket 3: Gimbal / RockSteady does the work, so walk smoothly and keep the horizon level. Mount it "
        "on a stick or tripod for steady locked-off shots.",
        "DJI Osmo Pocket 3: Gimbal / RockSteady faz o trabalho, por isso anda com suavidade e mantém o horizonte "
        "direito. Põe num bastão ou tripé para planos fixos estáveis.");
    row("Pocket 3 autofocus", pocket, "", CameraTip::autofocus,
        "DJI Osmo Pocket 3: use ActiveTrack. Slow the AF transition for video so focus pulls look smooth.",
        "DJI Osmo Pocket 3: usa ActiveTrack. Abranda a transição do AF em vídeo para as mudanças de foco serem "
        "suaves.");
    // No thread and no built-in ND leads to clip-on filters rather than a filter size.
    row("Pocket 3 ndFilter", pocket, "", CameraTip::ndFilter,
        "Your DJI Osmo Pocket 3 has no filter thread: use the clip-on or magnetic ND filters made for it to keep "
        "motion blur natural in sunlight.",
        "A tua DJI Osmo Pocket 3 não tem rosca de filtro: usa os filtros ND de encaixe ou magnéticos feitos para ela "
        "para manter o arrastamento natural ao sol.");
    // A single focal length gives one equivalent and the "move your feet" advice instead of zoom
    // advice.
    row("Pocket 3 focal", pocket, "", CameraTip::focal,
        "Your DJI Osmo Pocket 3 has a fixed 7.4mm lens that frames like ~20mm on full frame: move your feet to "
        "change the shot size.",
        "A tua DJI Osmo Pocket 3 tem uma objetiva fixa de 7.4mm que enquadra como ~20mm em full-frame: mexe-te para "
        "mudar o tamanho do plano.");
    row("Pocket 3 aperture", pocket, "", CameraTip::aperture,
        "Your lens opens to f/2. Use it wide open for low light and soft backgrounds, and stop down to f/4–5.6 for "
        "groups or moving subjects.",
        "A tua objetiva abre até f/2. Usa-a toda aberta com pouca luz e para fundos suaves, e fecha para f/4–5,6 em "
        "grupos ou sujeitos em movimento.");
    row("Pocket 3 photoFormats", pocket, "", CameraTip::photoFormats,
        "Shoot RAW (or RAW+JPEG) for client work. The colour profile only changes the JPEG and preview; RAW keeps "
        "everything for editing.",
        "Fotografa em RAW (ou RAW+JPEG) para clientes. O perfil de cor só muda o JPEG e a pré-visualização; o RAW "
        "guarda tudo para editar.");

    // A body without log, without IBIS, with a stabilised kit zoom on APS-C.
    const char *r50 = "canon-r50";
    // The kit zoom linked as the body's lens. Its 49mm thread and f/4.5 aperture feed the ND and
    // aperture rows.
    const char *kitZoom = "canon-rfs-18-45";
    // With no high-rate entry the crop sentence disappears entirely, leaving only the full-width
    // and Full HD limits.
    row("R50 frameRates", r50, kitZoom, CameraTip::frameRates,
        "Canon EOS R50: 4K up to 30p uses the full sensor width. Full HD goes up to 120p.",
        "Canon EOS R50: 4K até 30p usa a largura total do sensor. Full HD vai até 120p.");
    // With no IBIS but an IS lens, the text credits the lens and goes straight to electronic
    // stabilisation.
    row("R50 stabilisation", r50, kitZoom, CameraTip::stabilisation,
        "Canon EOS R50 has no in-body stabilisation, but your lens's optical stabilisation helps. Add electronic "
        "stabilisation for walking shots (it crops), and use a tripod or gimbal for moves.",
        "A Canon EOS R50 não tem estabilização no corpo, mas a estabilização ótica da objetiva ajuda. Junta "
        "estabilização eletrónica em planos a andar (recorta) e usa tripé ou gimbal para movimentos.");
    // The body has no log name, so the profiles tip changes to advice for a standard picture
    // style.
    row("R50 profiles", r50, kitZoom, CameraTip::profiles,
        "Canon EOS R50 has no log profile. Use Picture Style Neutral/Standard with contrast and sharpness turned "
        "down, expose for skin and keep highlights off 100% zebras.",
        "A Canon EOS R50 não tem perfil log. Usa Picture Style Neutral/Standard com contraste e nitidez em baixo, "
        "expõe para a pele e evita altas luzes nas zebras de 100%.");
    row("R50 exposureTools", r50, kitZoom, CameraTip::exposureTools,
        "Turn on zebras (70% for skin, 100% for clipping) and the histogram, and lock exposure so it doesn't drift "
        "between shots.",
        "Liga as zebras (70% para pele, 100% para saturação) e o histograma, e bloqueia a exposição para não variar "
        "entre planos.");
    row("R50 ndFilter", r50, kitZoom, CameraTip::ndFilter,
        "Your Canon RF-S 18-45mm f/4.5-6.3 IS STM takes 49mm filters. A 49mm variable ND (2–8 stops) covers most "
        "outdoor shoots.",
        "A tua Canon RF-S 18-45mm f/4.5-6.3 IS STM usa filtros de 49mm. Um ND variável de 49mm (2–8 stops) cobre a "
        "maioria das filmagens no exterior.");
    // A zoom on a crop body gets only the equivalent range: 18 × 1.6 = 28.8 gives ~29 and 45 × 1.6
    // = 72. It lacks the "wide for space" sentence of the full-frame rows.
    row("R50 focal", r50, kitZoom, CameraTip::focal,
        "Your 18-45mm on an APS-C / Super 35 body frames like ~29-72mm on full frame.",
        "A tua 18-45mm num corpo APS-C / Super 35 enquadra como ~29-72mm em full-frame.");
    row("R50 aperture", r50, kitZoom, CameraTip::aperture,
        "Your lens opens to f/4.5. Use it wide open for low light and soft backgrounds, and stop down to f/4–5.6 for "
        "groups or moving subjects.",
        "A tua objetiva abre até f/4.5. Usa-a toda aberta com pouca luz e para fundos suaves, e fecha para f/4–5,6 "
        "em grupos ou sujeitos em movimento.");
    // The shutter limits reuse that equivalent range, 1/29 and 1/72.
    row("R50 photoShutter", r50, kitZoom, CameraTip::photoShutter,
        "Handheld rule: shutter at least 1/focal length (1/29 at the wide end, 1/72 at the long end). Stabilisation "
        "lets you go about 2–3 stops slower for still subjects, not moving ones.",
        "Regra da mão: obturador pelo menos a 1/distância focal (1/29 no lado largo, 1/72 no lado longo). A "
        "estabilização permite ir 2–3 stops mais lento com sujeitos parados, não com os que se mexem.");

    // A Sony that is not the A7 V: 4K always cropped, no stabilisation anywhere.
    const char *zv1 = "sony-zv-1-ii";
    // Because full width is never reached in 4K, the opening changes to "always crops". The crop
    // is then applied to the built-in zoom's equivalent range.
    row("ZV-1 II frameRates", zv1, "", CameraTip::frameRates,
        "Sony ZV-1 II: 4K always crops the sensor a little. 30p crops 1.1×, so your lens frames like ~20-55mm. Full "
        "HD goes up to 120p.",
        "Sony ZV-1 II: o 4K recorta sempre um pouco o sensor. 30p recorta 1.1×, e a objetiva enquadra como "
        "~20-55mm. Full HD vai até 120p.");
    // Only electronic stabilisation, so the advice turns to grip and support.
    row("ZV-1 II stabilisation", zv1, "", CameraTip::stabilisation,
        "Sony ZV-1 II only has electronic stabilisation (it crops): hold it with both hands, or use a small gimbal "
        "or tripod.",
        "A Sony ZV-1 II só tem estabilização eletrónica (recorta): segura com as duas mãos, ou usa um gimbal pequeno "
        "ou tripé.");
    row("ZV-1 II profiles", zv1, "", CameraTip::profiles,
        "Sony ZV-1 II: start with S-Cinetone. Then HLG, then S-Log3 (from ISO 800), monitored with Gamma Display "
        "Assist / LUT.",
        "Sony ZV-1 II: começa com S-Cinetone. Depois HLG e depois S-Log3 (a partir de ISO 800), monitorizado com "
        "Gamma Display Assist / LUT.");
    row("ZV-1 II autofocus", zv1, "", CameraTip::autofocus,
        "Sony ZV-1 II: use Real-time Tracking + Eye AF. Slow the AF transition for video so focus pulls look smooth.",
        "Sony ZV-1 II: usa Real-time Tracking + Eye AF. Abranda a transição do AF em vídeo para as mudanças de foco "
        "serem suaves.");
    // Unlike the A7 V, V1 and R50 shutter rows, this text ends without the sentence about
    // stabilisation allowing slower shutters.
    row("ZV-1 II photoShutter", zv1, "", CameraTip::photoShutter,
        "Handheld rule: shutter at least 1/focal length (1/19 at the wide end, 1/50 at the long end).",
        "Regra da mão: obturador pelo menos a 1/distância focal (1/19 no lado largo, 1/50 no lado longo).");

    // A fixed prime with IBIS, a built-in ND and a filter thread.
    const char *x100 = "fujifilm-x100vi";
    // A single focal length, so the crop gives one figure (~39mm) rather than a range.
    row("X100VI frameRates", x100, "", CameraTip::frameRates,
        "Fujifilm X100VI: 4K up to 30p uses the full sensor width. 60p crops 1.1×, so your lens frames like ~39mm. "
        "Full HD goes up to 240p.",
        "Fujifilm X100VI: 4K até 30p usa a largura total do sensor. 60p recorta 1.1×, e a objetiva enquadra como "
        "~39mm. Full HD vai até 240p.");
    row("X100VI stabilisation", x100, "", CameraTip::stabilisation,
        "Fujifilm X100VI: IBIS + IS Mode Boost. Turn stabilisation off on a tripod.",
        "Fujifilm X100VI: IBIS + IS Mode Boost. Desliga a estabilização no tripé.");
    // A built-in ND and a thread both present: the ND sentence comes first, then the filter size
    // with a hedge about adapter rings.
    row("X100VI ndFilter", x100, "", CameraTip::ndFilter,
        "Your Fujifilm X100VI has a built-in 4-stop ND: turn it on outdoors so the shutter can stay at double the "
        "frame rate. For brighter scenes, add a 49mm variable ND (check whether it needs an adapter ring).",
        "A tua Fujifilm X100VI tem um ND integrado de 4 stops: liga-o no exterior para o obturador ficar no dobro da "
        "cadência. Com mais luz, junta um ND variável de 49mm (confirma se precisa de anel adaptador).");

    // Interchangeable lenses around the other stabilisation and focal cases.
    row("R6 II with an IS lens", "canon-r6ii", "canon-rf-24-105-f4l", CameraTip::stabilisation,
        "Canon EOS R6 Mark II: IBIS + Movie Digital IS. Turn stabilisation off on a tripod. Your lens also has "
        "optical stabilisation.",
        "Canon EOS R6 Mark II: IBIS + Movie Digital IS. Desliga a estabilização no tripé. A tua objetiva também tem "
        "estabilização ótica.");
    // Neither body nor lens stabilises, so the advice lists external support and warns that
    // electronic stabilisation crops.
    row("ZV-E10 with no stabilisation", "sony-zv-e10", "sigma-24-70-dgdn-art", CameraTip::stabilisation,
        "Sony ZV-E10 has no in-body stabilisation and your lens has none either: use a tripod, gimbal or slider, or "
        "a lens with OIS. Electronic stabilisation helps a little but crops.",
        "A Sony ZV-E10 não tem estabilização no corpo e a objetiva também não: usa tripé, gimbal ou slider, ou uma "
        "objetiva com OIS. A estabilização eletrónica ajuda um pouco, mas recorta.");
    // Micro Four Thirds doubles the range: 12 × 2 = 24 and 60 × 2 = 120.
    row("GH7 on Micro Four Thirds", "panasonic-gh7", "panasonic-12-60", CameraTip::focal,
        "Your 12-60mm on a Micro Four Thirds body frames like ~24-120mm on full frame.",
        "A tua 12-60mm num corpo Micro Quatro Terços enquadra como ~24-120mm em full-frame.");
    // The lens has no known filter size, so the ND tip falls back to a generic sentence that names
    // no size.
    row("lens without a filter thread", "nikon-z6iii", "nikon-z-26-f28", CameraTip::ndFilter,
        "Check your lens's filter thread and buy a variable ND to match.",
        "Confirma a rosca de filtro da objetiva e compra um ND variável igual.");
    // A prime on full frame keeps the "covers … wide … long" sentence, with a single value instead
    // of a range.
    row("prime on full frame", "nikon-z6iii", "nikon-z-26-f28", CameraTip::focal,
        "Your Nikon NIKKOR Z 26mm f/2.8 covers 26mm on full frame: wide for space and movement, long for faces and "
        "compression.",
        "A tua Nikon NIKKOR Z 26mm f/2.8 cobre 26mm em full-frame: largo para espaço e movimento, longo para rostos "
        "e compressão.");
}

void TestCameraTips::fullTexts()
{
    QFETCH(QString, cameraID);
    QFETCH(QString, lensID);
    QFETCH(CameraTip, tip);
    QFETCH(QString, en);
    QFETCH(QString, pt);

    // `lensID` may be empty here, in which case `kit` links only the body.
    const CameraContext context = kit(cameraID, lensID);
    // Confirms the context carries the row's camera ID as its model ID before any text is
    // compared.
    QCOMPARE(context.modelID.value_or(QString()), cameraID);
    // `L` holds both translations at once, so one call yields the English and the Portuguese side
    // regardless of the app language.
    const L tipText = text(tip, context);
    QCOMPARE(tipText.en, en);
    QCOMPARE(tipText.pt, pt);

    // Makers with their own words give the same text whatever the app language.
    setLanguage("pt");
    // Compares the whole `L`, so both sides must match the English-language result exactly.
    QCOMPARE(text(tip, context), tipText);
}

// Rows here name a `camera` key rather than an ID and check fragments, so each row pins one rule
// without restating the whole sentence.
void TestCameraTips::branches_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<CameraTip>("tip");
    QTest::addColumn<QString>("en");     // the English side contains it
    QTest::addColumn<QString>("pt");     // the Portuguese side contains it
    QTest::addColumn<QString>("absent"); // the English side lacks it

    auto row = [](const char *name, const char *camera, CameraTip tip, const char *en, const char *pt,
                  const char *absent) {
        QTest::newRow(name) << QString::fromLatin1(camera) << tip << QString::fromUtf8(en) << QString::fromUtf8(pt)
                            << QString::fromUtf8(absent);
    };

    // 1.05 is treated as no crop at all, so the "crops" wording must not appear.
    row("crop of exactly 1.05 is no crop", "crop 1.05", CameraTip::frameRates, " 100p is available. Full HD",
        " 100p está disponível.", "crops");
    // The shown crop is rounded to 1.1, but the range uses the raw 1.06: 24 × 1.06 = 25.44 and 70
    // × 1.06 = 74.2 give ~25-74, whereas 1.1 would give ~26-77.
    row("crop just above is rounded, range is not", "crop 1.06", CameraTip::frameRates,
        " 100p crops 1.1×, so your lens frames like ~25-74mm.",
        " 100p recorta 1.1×, e a objetiva enquadra como ~25-74mm.", "is available");
    // Once the log name is cleared, the tip drops the Sony-specific opening and falls back to the
    // lock-exposure wording.
    row("Sony without log locks exposure", "sony without log", CameraTip::exposureTools,
        "and lock exposure so it doesn't drift between shots.", "e bloqueia a exposição", "Sony");
    // The focal sentence truncates 35.9 to 35, so "36" must not appear.
    row("focal length is truncated", "35.9mm prime", CameraTip::focal,
        " covers 35mm on full frame:", " cobre 35mm em full-frame:", "36");
    // The shutter sentence rounds the same 35.9 to 36, so "1/35" must not appear. A prime gives
    // the same value at both ends.
    row("shutter focal length is rounded", "35.9mm prime", CameraTip::photoShutter,
        "(1/36 at the wide end, 1/36 at the long end).", "(1/36 no lado largo, 1/36 no lado longo).", "1/35");
    // With a fixed lens that has a thread, the body's name replaces any lens name, and an
    // adapter-ring hedge is added.
    row("fixed lens with thread names the body", "fixed lens with thread", CameraTip::ndFilter,
        "Your Sony A7 V takes 49mm filters (some need an adapter ring). A 49mm variable ND (2–8 stops)",
        "A tua Sony A7 V usa filtros de 49mm (alguns precisam de anel adaptador). Um ND variável de 49mm", "Sigma");
    // The fixed lens suppresses the "Your lens" stabilisation note that the reference kit would
    // add.
    row("fixed lens has no lens note", "fixed lens with thread", CameraTip::stabilisation, "OFF on a tripod.",
        "DESLIGADO no tripé.", "Your lens");
    // Setting `hasOIS` on the context's lens swaps the "no optical stabilisation" note for "also
    // has".
    row("lens note with OIS", "lens with OIS", CameraTip::stabilisation,
        "and OFF on a tripod. Your lens also has optical stabilisation.",
        "DESLIGADO no tripé. A tua objetiva também tem estabilização ótica.", "no optical");
    // A fixed-focus body gets a sentence about depth rather than any "use …" focus mode advice.
    row("GoPro focus is fixed", "gopro", CameraTip::autofocus,
        "GoPro HERO13 Black: focus is fixed, so everything from about 30 cm to infinity is sharp.",
        "GoPro HERO13 Black: o foco é fixo, por isso tudo a partir de ~30 cm fica nítido.", "use");
    row("GoPro stabilisation does the work", "gopro", CameraTip::stabilisation,
        "GoPro HERO13 Black: HyperSmooth does the work, so walk smoothly",
        "GoPro HERO13 Black: HyperSmooth faz o trabalho,", "Your lens");
    row("GoPro picture look", "gopro", CameraTip::photoFormats, "The colour profile only", "O perfil de cor só",
        "Style");
    // 2.7 × 5.6 = 15.12 is shown as ~15mm. No aperture figure appears, even though the lens spec
    // carries 2.5.
    row("small sensor takes a", "gopro", CameraTip::focal,
        "Your GoPro HERO13 Black has a fixed 2.7mm lens that frames like ~15mm on full frame:",
        "A tua GoPro HERO13 Black tem uma objetiva fixa de 2.7mm que enquadra como ~15mm", "f/");
    // The phone body has a 60p full width and no `highFPS`, so there is no crop sentence. The
    // Portugal frame-rate advice given for the A7 V is also absent.
    row("phone without high rate", "phone", CameraTip::frameRates,
        "iPhone 16 Pro: 4K up to 60p uses the full sensor width. Full HD goes up to 240p.", "Full HD vai até 240p.",
        "Portugal");
}

void TestCameraTips::branches()
{
    QFETCH(QString, camera);
    QFETCH(CameraTip, tip);
    QFETCH(QString, en);
    QFETCH(QString, pt);
    QFETCH(QString, absent);

    // `camera` here is the fetched string, which hides the helper of the same name; `::camera`
    // reaches the helper through the unnamed namespace.
    const L tipText = text(tip, ::camera(camera));
    // The failure message prints the whole generated text, so a mismatch shows what was actually
    // produced.
    QVERIFY2(tipText.en.contains(en), qPrintable(tipText.en));
    QVERIFY2(tipText.pt.contains(pt), qPrintable(tipText.pt));
    // Only the English side is checked for the absent fragment.
    QVERIFY2(!tipText.en.contains(absent), qPrintable(tipText.en));
}

// Phone and unlinked contexts mix fixed words with words that follow the app language, so the
// language is a column here and both sides are compared in full.
void TestCameraTips::wordsFollowLanguageForPhonesAndUnknownMakers_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<CameraTip>("tip");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("en");
    QTest::addColumn<QString>("pt");

    auto row = [](const char *name, const char *camera, CameraTip tip, const char *language, const char *en,
                  const char *pt) {
        QTest::newRow(name) << QString::fromLatin1(camera) << tip << QString::fromLatin1(language)
                            << QString::fromUtf8(en) << QString::fromUtf8(pt);
    };

    // In English the phone-specific phrases stay English even on the Portuguese side, giving a
    // mixed sentence by design of the expected text.
    row("phone profiles, English", "phone", CameraTip::profiles, "en",
        "iPhone 16 Pro: start with the standard video look. Then HLG, then Apple Log (from ISO 100), monitored with "
        "the LUT preview in Blackmagic Camera.",
        "iPhone 16 Pro: começa com the standard video look. Depois HLG e depois Apple Log (a partir de ISO 100), "
        "monitorizado com the LUT preview in Blackmagic Camera.");
    // In Portuguese those same phrases turn Portuguese on both sides, while the surrounding
    // English sentence is unchanged.
    row("phone profiles, Portuguese", "phone", CameraTip::profiles, "pt",
        "iPhone 16 Pro: start with o aspeto de vídeo normal. Then HLG, then Apple Log (from ISO 100), monitored with "
        "a pré-visualização com LUT no Blackmagic Camera.",
        "iPhone 16 Pro: começa com o aspeto de vídeo normal. Depois HLG e depois Apple Log (a partir de ISO 100), "
        "monitorizado com a pré-visualização com LUT no Blackmagic Camera.");
    row("phone photoAF, Portuguese", "phone", CameraTip::photoAF, "pt",
        "Use continuous AF with toque para focar com Bloqueio AE/AF for people. Back-button focus separates focusing "
        "from taking the picture.",
        "Usa AF contínuo com toque para focar com Bloqueio AE/AF para pessoas. O foco pelo botão traseiro separa "
        "focar de fotografar.");
    // These stabilisation mode names are the same in both languages, so only the generic second
    // sentence differs.
    row("phone stabilisation", "phone", CameraTip::stabilisation, "pt",
        "iPhone 16 Pro: Action mode / Enhanced stabilisation. Turn stabilisation off on a tripod.",
        "iPhone 16 Pro: Action mode / Enhanced stabilisation. Desliga a estabilização no tripé.");
    row("phone photoFormats", "phone", CameraTip::photoFormats, "pt",
        "Shoot RAW (or RAW+JPEG) for client work. The Photographic Style only changes the JPEG and preview; RAW "
        "keeps everything for editing.",
        "Fotografa em RAW (ou RAW+JPEG) para clientes. O Photographic Style só muda o JPEG e a pré-visualização; o "
        "RAW guarda tudo para editar.");

    // An unlinked camera keeps the reference body but is neither the A7 V nor a Sony.
    row("unknown maker stabilisation, Portuguese", "unlinked", CameraTip::stabilisation, "pt",
        "Sony A7 V: estabilização no corpo. Turn stabilisation off on a tripod. Your lens has no optical "
        "stabilisation, so the body does all the work.",
        "Sony A7 V: estabilização no corpo. Desliga a estabilização no tripé. A tua objetiva não tem estabilização "
        "ótica, o corpo faz tudo.");
    // The unlinked kit keeps the reference body's numbers, but not the Angle of View Priority and
    // Portugal advice that the linked A7 V row includes.
    row("unknown maker frameRates has no A7 V advice", "unlinked", CameraTip::frameRates, "en",
        "Sony A7 V: 4K up to 60p uses the full sensor width. 120p crops 1.5×, so your lens frames like ~36-105mm. "
        "Full HD goes up to 240p.",
        "Sony A7 V: 4K até 60p usa a largura total do sensor. 120p recorta 1.5×, e a objetiva enquadra como "
        "~36-105mm. Full HD vai até 240p.");
    // The generic exposure text still mentions S-Log3 (the reference log name), but without the
    // Sony custom-button wording.
    row("unknown maker exposureTools", "unlinked", CameraTip::exposureTools, "en",
        "Turn on zebras (70% for skin, 100% for clipping) and the histogram. In S-Log3, use a LUT / view assist.",
        "Liga as zebras (70% para pele, 100% para saturação) e o histograma. Em S-Log3, usa a LUT / view assist.");
    row("unknown maker picture look", "unlinked", CameraTip::photoFormats, "en",
        "Shoot RAW (or RAW+JPEG) for client work. The picture style only changes the JPEG and preview; RAW keeps "
        "everything for editing.",
        "Fotografa em RAW (ou RAW+JPEG) para clientes. O estilo de imagem só muda o JPEG e a pré-visualização; o RAW "
        "guarda tudo para editar.");
}

void TestCameraTips::wordsFollowLanguageForPhonesAndUnknownMakers()
{
    QFETCH(QString, camera);
    QFETCH(CameraTip, tip);
    QFETCH(QString, language);
    QFETCH(QString, en);
    QFETCH(QString, pt);

    // The language must be set before building the context and calling `text`, because it picks
    // the words for these makers.
    setLanguage(language.toLatin1().constData());
    // The unlinked kit is given a display name, yet the expected texts still say "Sony A7 V", so
    // the name passed here is not what the tips print.
    CameraContext context =
        camera == u"unlinked" ? kit(QString(), QString(), QStringLiteral("My cinema camera")) : ::camera(camera);
    const L tipText = text(tip, context);
    QCOMPARE(tipText.en, en);
    QCOMPARE(tipText.pt, pt);

    // Being a phone changes nothing in the wording.
    context.isPhone = !context.isPhone;
    QCOMPARE(text(tip, context), tipText);
}

void TestCameraTips::everyCatalogueBodyGetsEveryTip()
{
    // Whatever the catalogue holds, each topic gives a finished sentence in both languages.
    for (const GearModel &model : GearCatalog::all()) {
        // Catalogue entries without a body, such as lenses, cannot form a kit on their own and are
        // skipped.
        if (!model.body)
            continue;
        // Each body is linked alone, with no lens ID, so every lens-dependent tip must still
        // produce a sentence from the body alone.
        const CameraContext context = kit(model.id);
        // Iterates every topic value, so a newly added tip is checked here for each catalogue body
        // at once.
        for (const CameraTip tip : EnumTraits<CameraTip>::all) {
            const L tipText = text(tip, context);
            // The label joins the model ID and the topic's integer value, so a failure names
            // exactly which pair broke.
            const QString where = model.id + u' ' + QString::number(int(tip));
            // Both sides must end with a full stop, which rejects text that was cut off or left
            // empty.
            QVERIFY2(tipText.en.endsWith(u'.') && tipText.pt.endsWith(u'.'), qPrintable(where));
            // Every sentence must differ between the languages, including the mixed-language phone
            // texts.
            QVERIFY2(tipText.en != tipText.pt, qPrintable(where));
            // Rejects English text that contains "nan" or "inf", which is how a non-finite number
            // would appear once formatted.
            QVERIFY2(!tipText.en.contains(u"nan") && !tipText.en.contains(u"inf"), qPrintable(where));
        }
    }
}

// Builds `main` with a `QCoreApplication`, since nothing here needs a GUI.
QTEST_GUILESS_MAIN(TestCameraTips)
#include "tst_cameratips.moc"
