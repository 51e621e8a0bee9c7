/*
 * Writes English and Portuguese advice for each camera tip from one camera description. text()
 * builds a single Tip bundle and passes it to one function per tip. Each function joins the two
 * languages side by side from body and lens specs and the maker's terms. The sony-a7v model gets
 * its own hand-written lines in several tips. Other cameras branch on brand, log support,
 * stabilisation, filter thread and whether the lens is built in.
 */
#include "CameraTips.h"

#include "BrandTerms.h"
#include "ExposureCalculator.h"
#include "NumberFormat.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Everything a tip is worded from, worked out once per call.
struct Tip {
    // These are references into the CameraContext passed in, so a Tip must not outlive it; text()
    // creates and uses one within a single call.
    const CameraContext &camera;
    const BodySpec &body;
    const LensSpec &lens; // the built-in lens when the body has one
    bool fixedLens;
    bool a7v;
    bool hasLog;
    BrandTerms terms;

    // lens binds to the value inside body.fixedLens when there is one, so every tip reads the lens
    // actually on the camera. a7v is false when modelID is empty, because an empty optional never
    // equals a string.
    explicit Tip(const CameraContext &c)
        : camera(c), body(c.body), lens(c.body.fixedLens ? *c.body.fixedLens : c.lens),
          fixedLens(c.body.fixedLens.has_value()), a7v(c.modelID == u"sony-a7v"_s), hasLog(!c.body.logName.isEmpty()),
          terms(BrandTerms::forBrand(c.brand))
    {}

    const QString &bodyName() const { return camera.bodyName; }
};

// Every whole number in a tip goes through NumberFormat::integer, so counts look the same in every
// tip.
QString num(long long value) { return NumberFormat::integer(value); }

// Half away from zero, as std::round does.
long long rounded(double value) { return static_cast<long long>(std::round(value)); }

// fullWidthFPS of 1 or more means some 4K rate uses the full sensor width; 0 gives the
// always-crops sentence.
L frameRates(const Tip &t)
{
    const BodySpec &b = t.body;
    L s = b.fullWidthFPS >= 1
              ? L(t.bodyName() + u": 4K up to "_s + num(b.fullWidthFPS) + u"p uses the full sensor width."_s,
                  t.bodyName() + u": 4K até "_s + num(b.fullWidthFPS) + u"p usa a largura total do sensor."_s)
              : L(t.bodyName() + u": 4K always crops the sensor a little."_s,
                  t.bodyName() + u": o 4K recorta sempre um pouco o sensor."_s);

    if (b.highFPS) {
        const QString fps = num(b.highFPS->fps);
        const double crop = b.highFPS->crop;
        // Crops up to 1.05 count as no crop. c1 keeps one decimal: 1.13 becomes 11.3, which rounds
        // to 11, giving 1.1. The range uses the combined crop, so on a 1.5 sensor a 1.1 crop
        // frames at 1.65 times.
        if (crop > 1.05) {
            const QString c1 = NumberFormat::g(std::round(crop * 10) / 10);
            const QString range = ExposureCalculator::focalRange(t.lens, b.sensorCrop * crop);
            s.en += u" "_s + fps + u"p crops "_s + c1 + u"×, so your lens frames like "_s + range + u"."_s;
            s.pt += u" "_s + fps + u"p recorta "_s + c1 + u"×, e a objetiva enquadra como "_s + range + u"."_s;
        } else {
            s.en += u" "_s + fps + u"p is available."_s;
            s.pt += u" "_s + fps + u"p está disponível."_s;
        }
    }

    s.en += u" Full HD goes up to "_s + num(b.fhdMaxFPS) + u"p."_s;
    s.pt += u" Full HD vai até "_s + num(b.fhdMaxFPS) + u"p."_s;

    // Extra wording only for the sony-a7v model id, added after the general sentences.
    if (t.a7v) {
        s.en += u" For full-width 50p, turn on Angle of View Priority. In Portugal, record 25p/50p/100p."_s;
        s.pt += u" Para 50p em largura total, ativa a Prioridade ao Ângulo de Visão. Em Portugal, grava "
                u"25p/50p/100p."_s;
    }
    return s;
}

L stabilisation(const Tip &t)
{
    const QString &name = t.bodyName();
    // With a built-in lens the note is empty, so the sentences below gain nothing extra.
    const bool ois = t.lens.hasOIS;
    // A built-in lens is part of the body's own story, so it gets no separate note.
    const L note =
        t.fixedLens ? L(QString(), QString())
        : ois ? L(" Your lens also has optical stabilisation.", " A tua objetiva também tem estabilização ótica.")
              : L(" Your lens has no optical stabilisation, so the body does all the work.",
                  " A tua objetiva não tem estabilização ótica, o corpo faz tudo.");

    // The sony-a7v wording replaces every other branch, but it still gets the lens note.
    if (t.a7v)
        return L(
            u"A7 V: use SteadyShot Standard for handheld, Active for walking (slight crop), and OFF on a tripod."_s +
                note.en,
            u"A7 V: usa SteadyShot Normal na mão, Ativo a andar (pequeno recorte) e DESLIGADO no tripé."_s + note.pt);

    // The no-IBIS branches run from most to least specific. An interchangeable lens with OIS
    // returns here and one without returns next. So the two after that are reached only with a
    // built-in lens. The Portuguese text puts the article "A " before the name.
    if (!t.body.hasIBIS && !t.fixedLens && ois)
        return L(name + u" has no in-body stabilisation, but your lens's optical stabilisation helps. Add electronic "
                        u"stabilisation for walking shots (it crops), and use a tripod or gimbal for moves."_s,
                 u"A "_s + name +
                     u" não tem estabilização no corpo, mas a estabilização ótica da objetiva ajuda. Junta "
                     u"estabilização eletrónica em planos a andar (recorta) e usa tripé ou gimbal para movimentos."_s);
    if (!t.body.hasIBIS && !t.fixedLens)
        return L(name + u" has no in-body stabilisation and your lens has none either: use a tripod, gimbal or "
                        u"slider, or a lens with OIS. Electronic stabilisation helps a little but crops."_s,
                 u"A "_s + name +
                     u" não tem estabilização no corpo e a objetiva também não: usa tripé, gimbal ou slider, ou uma "
                     u"objetiva com OIS. A estabilização eletrónica ajuda um pouco, mas recorta."_s);
    // No IBIS, with a built-in lens that has OIS.
    if (!t.body.hasIBIS && ois)
        return L(name + u" stabilises optically in its lens. Add electronic stabilisation for walking shots (it "
                        u"crops), and use a tripod or gimbal for moves."_s,
                 u"A "_s + name +
                     u" estabiliza oticamente na objetiva. Junta estabilização eletrónica em planos a andar (recorta) "
                     u"e usa tripé ou gimbal para movimentos."_s);
    // No IBIS and a built-in lens without OIS: only electronic stabilisation is left.
    if (!t.body.hasIBIS)
        return L(name + u" only has electronic stabilisation (it crops): hold it with both hands, or use a small "
                        u"gimbal or tripod."_s,
                 u"A "_s + name +
                     u" só tem estabilização eletrónica (recorta): segura com as duas mãos, ou usa um gimbal pequeno "
                     u"ou tripé."_s);

    // Reached only when the body has IBIS; DJI and GoPro get gimbal-style handling advice and no
    // lens note.
    if (t.camera.brand == CameraBrand::dji || t.camera.brand == CameraBrand::gopro)
        return L(name + u": "_s + t.terms.stabilisation +
                     u" does the work, so walk smoothly and keep the horizon level. Mount it on a stick or tripod "
                     u"for steady locked-off shots."_s,
                 name + u": "_s + t.terms.stabilisation +
                     u" faz o trabalho, por isso anda com suavidade e mantém o horizonte direito. Põe num bastão ou "
                     u"tripé para planos fixos estáveis."_s);

    // The generic line names the maker's stabilisation term and then adds the lens note.
    return L(name + u": "_s + t.terms.stabilisation + u". Turn stabilisation off on a tripod."_s + note.en,
             name + u": "_s + t.terms.stabilisation + u". Desliga a estabilização no tripé."_s + note.pt);
}

L profiles(const Tip &t)
{
    const QString &name = t.bodyName();
    // iso is used only by the sony-a7v and log branches below.
    const QString iso = num(t.body.logMinISO);
    if (t.a7v)
        return L(
            u"A7 V: start with S-Cinetone (ISO 100+). Move to HLG for high contrast. S-Log3 starts at ISO "_s + iso +
                u": expose +1 to +1.7 stops and monitor with Gamma Display Assist or an M-LUT."_s,
            u"A7 V: começa com S-Cinetone (ISO 100+). Passa para HLG em alto contraste. O S-Log3 começa em ISO "_s +
                iso + u": sobre-expõe +1 a +1,7 stops e monitoriza com Gamma Display Assist ou uma M-LUT."_s);
    // Order of profiles: the finished-looking one first, then HLG, then the body's log profile
    // with its lowest ISO.
    if (t.hasLog)
        return L(name + u": start with "_s + t.terms.cleanProfile + u". Then HLG, then "_s + t.body.logName +
                     u" (from ISO "_s + iso + u"), monitored with "_s + t.terms.logMonitor + u"."_s,
                 name + u": começa com "_s + t.terms.cleanProfile + u". Depois HLG e depois "_s + t.body.logName +
                     u" (a partir de ISO "_s + iso + u"), monitorizado com "_s + t.terms.logMonitor + u"."_s);
    return L(name + u" has no log profile. Use "_s + t.terms.cleanProfile +
                 u" with contrast and sharpness turned down, expose for skin and keep highlights off 100% zebras."_s,
             u"A "_s + name + u" não tem perfil log. Usa "_s + t.terms.cleanProfile +
                 u" com contraste e nitidez em baixo, expõe para a pele e evita altas luzes nas zebras de 100%."_s);
}

L exposureTools(const Tip &t)
{
    // The Sony wording needs both the brand and a log profile; a Sony body without log gets the
    // generic text at the end.
    if (t.camera.brand == CameraBrand::sony && t.hasLog)
        return L("Sony: set Zebra to 70% (skin) on one custom button and 100% (clipping) on another. Keep the "
                 "histogram on. In S-Log3, judge exposure with a LUT on.",
                 "Sony: põe Zebra a 70% (pele) num botão personalizado e a 100% (saturação) noutro. Mantém o "
                 "histograma ligado. Em S-Log3, avalia a exposição com LUT ligada.");
    if (t.hasLog)
        return L(u"Turn on zebras (70% for skin, 100% for clipping) and the histogram. In "_s + t.body.logName +
                     u", use "_s + t.terms.logMonitor + u"."_s,
                 u"Liga as zebras (70% para pele, 100% para saturação) e o histograma. Em "_s + t.body.logName +
                     u", usa "_s + t.terms.logMonitor + u"."_s);
    return L("Turn on zebras (70% for skin, 100% for clipping) and the histogram, and lock exposure so it doesn't "
             "drift between shots.",
             "Liga as zebras (70% para pele, 100% para saturação) e o histograma, e bloqueia a exposição para não "
             "variar entre planos.");
}

L autofocus(const Tip &t)
{
    const QString &name = t.bodyName();
    if (t.a7v)
        return L("A7 V: AF-C with Tracking + Eye AF (human/animal). For interviews, set AF Transition Speed to 3–4 "
                 "and Subject Shift Sensitivity to 2 so focus doesn't jump to the background.",
                 "A7 V: AF-C com Tracking + AF de Olho (humano/animal). Em entrevistas, põe a Velocidade de Transição "
                 "AF em 3–4 e a Sensibilidade à Troca de Sujeito em 2 para o foco não saltar para o fundo.");
    // GoPro is treated as fixed focus, so it gets no AF term.
    if (t.camera.brand == CameraBrand::gopro)
        return L(name + u": focus is fixed, so everything from about 30 cm to infinity is sharp. Think about "
                        u"framing and distance, not focus."_s,
                 name + u": o foco é fixo, por isso tudo a partir de ~30 cm fica nítido. Pensa no enquadramento e na "
                        u"distância, não no foco."_s);
    return L(name + u": use "_s + t.terms.subjectAF +
                 u". Slow the AF transition for video so focus pulls look smooth."_s,
             name + u": usa "_s + t.terms.subjectAF +
                 u". Abranda a transição do AF em vídeo para as mudanças de foco serem suaves."_s);
}

L whiteBalance(const Tip &t)
{
    return L(u"Set white balance in Kelvin (Daylight 5600K, Tungsten 3200K), or do a custom WB on a grey card. "
             u"Assign WB to a custom button on your "_s +
                 t.bodyName() + u"."_s,
             u"Define o WB em Kelvin (Luz do dia 5600K, Tungsténio 3200K), ou faz um WB personalizado num cartão "
             u"cinza. Atribui o WB a um botão personalizado na tua "_s +
                 t.bodyName() + u"."_s);
}

L ndFilter(const Tip &t)
{
    const QString &name = t.bodyName();
    const std::optional<int> thread = t.lens.filterThread;
    // mm stays empty without a thread, but every branch that prints it has a thread.
    const QString mm = thread ? num(*thread) : QString();

    // A built-in ND is checked first, whatever the lens. The thread advice is added only when the
    // filter size is known.
    if (t.body.builtInND) {
        const QString stops = num(*t.body.builtInND);
        L s(u"Your "_s + name + u" has a built-in "_s + stops +
                u"-stop ND: turn it on outdoors so the shutter can stay at double the frame rate."_s,
            u"A tua "_s + name + u" tem um ND integrado de "_s + stops +
                u" stops: liga-o no exterior para o obturador ficar no dobro da cadência."_s);
        if (thread) {
            s.en +=
                u" For brighter scenes, add a "_s + mm + u"mm variable ND (check whether it needs an adapter ring)."_s;
            s.pt +=
                u" Com mais luz, junta um ND variável de "_s + mm + u"mm (confirma se precisa de anel adaptador)."_s;
        }
        return s;
    }
    // Interchangeable lens with unknown thread size: general advice only.
    if (!t.fixedLens && !thread)
        return L("Check your lens's filter thread and buy a variable ND to match.",
                 "Confirma a rosca de filtro da objetiva e compra um ND variável igual.");
    // Interchangeable lens with a known thread names the kit lens, not the body.
    if (!t.fixedLens)
        return L(u"Your "_s + t.camera.lensName + u" takes "_s + mm + u"mm filters. A "_s + mm +
                     u"mm variable ND (2–8 stops) covers most outdoor shoots."_s,
                 u"A tua "_s + t.camera.lensName + u" usa filtros de "_s + mm + u"mm. Um ND variável de "_s + mm +
                     u"mm (2–8 stops) cobre a maioria das filmagens no exterior."_s);
    // From here on the lens is built in. Without a thread, clip-on or magnetic filters are the
    // only option offered.
    if (!thread)
        return L(u"Your "_s + name +
                     u" has no filter thread: use the clip-on or magnetic ND filters made for it to keep motion blur "
                     u"natural in sunlight."_s,
                 u"A tua "_s + name +
                     u" não tem rosca de filtro: usa os filtros ND de encaixe ou magnéticos feitos para ela para "
                     u"manter o arrastamento natural ao sol."_s);
    return L(u"Your "_s + name + u" takes "_s + mm + u"mm filters (some need an adapter ring). A "_s + mm +
                 u"mm variable ND (2–8 stops) covers most outdoor shoots."_s,
             u"A tua "_s + name + u" usa filtros de "_s + mm +
                 u"mm (alguns precisam de anel adaptador). Um ND variável de "_s + mm +
                 u"mm (2–8 stops) cobre a maioria das filmagens no exterior."_s);
}

L focal(const Tip &t)
{
    // The range applies the body's sensor crop to the lens's focal lengths, for comparison with
    // full frame.
    const QString range = ExposureCalculator::focalRange(t.lens, t.body.sensorCrop);

    if (!t.fixedLens) {
        // Whole millimetres as printed on the barrel, so 35.9 reads 35.
        const auto wide = static_cast<long long>(t.lens.focalMin);
        const auto tele = static_cast<long long>(t.lens.focalMax);
        // A prime prints one number, and a zoom prints both ends, such as "24-70mm".
        const QString f = (wide == tele ? num(wide) : num(wide) + u"-"_s + num(tele)) + u"mm"_s;
        // Sensors with a crop above 1.05 get the crop-sensor wording; values up to that count as
        // full frame.
        if (t.body.sensorCrop > 1.05) {
            const L sensor = t.body.sensorName();
            // The article depends only on a capital A, so "APS-C" gives "an APS-C"; the Portuguese
            // text needs no article.
            const QString article = sensor.en.startsWith(u'A') ? u"an"_s : u"a"_s;
            return L(u"Your "_s + f + u" on "_s + article + u" "_s + sensor.en + u" body frames like "_s + range +
                         u" on full frame."_s,
                     u"A tua "_s + f + u" num corpo "_s + sensor.pt + u" enquadra como "_s + range +
                         u" em full-frame."_s);
        }
        return L(u"Your "_s + t.camera.lensName + u" covers "_s + f +
                     u" on full frame: wide for space and movement, long for faces and compression."_s,
                 u"A tua "_s + t.camera.lensName + u" cobre "_s + f +
                     u" em full-frame: largo para espaço e movimento, longo para rostos e compressão."_s);
    }

    const QString shortName = t.lens.shortName();
    // part is the short name up to its first space. If there is no space, indexOf gives -1 and
    // left(-1) returns the whole name.
    const QString part = shortName.left(shortName.indexOf(u' '));
    // Equal focal ends mean a built-in prime, so the advice is to move rather than zoom.
    if (t.lens.focalMin == t.lens.focalMax)
        return L(u"Your "_s + t.bodyName() + u" has a fixed "_s + part + u" lens that frames like "_s + range +
                     u" on full frame: move your feet to change the shot size."_s,
                 u"A tua "_s + t.bodyName() + u" tem uma objetiva fixa de "_s + part + u" que enquadra como "_s +
                     range + u" em full-frame: mexe-te para mudar o tamanho do plano."_s);
    return L(u"Your "_s + t.bodyName() + u" has a built-in "_s + part + u" zoom that frames like "_s + range +
                 u" on full frame. Zoom between shots, not during them."_s,
             u"A tua "_s + t.bodyName() + u" tem uma zoom integrada de "_s + part + u" que enquadra como "_s + range +
                 u" em full-frame. Faz zoom entre planos, não durante."_s);
}

L aperture(const Tip &t)
{
    // The widest aperture goes through NumberFormat::g, so decimals such as 2.8 are kept.
    const QString f = NumberFormat::g(t.lens.maxAperture);
    return L(u"Your lens opens to f/"_s + f +
                 u". Use it wide open for low light and soft backgrounds, and stop down to f/4–5.6 for groups or "
                 u"moving subjects."_s,
             u"A tua objetiva abre até f/"_s + f +
                 u". Usa-a toda aberta com pouca luz e para fundos suaves, e fecha para f/4–5,6 em grupos ou sujeitos "
                 u"em movimento."_s);
}

L photoShutter(const Tip &t)
{
    // Equivalent focal lengths are rounded half away from zero: 18–55mm on a 1.5 crop gives 27 and
    // 82.5, which becomes 83.
    const QString wide = num(rounded(t.lens.focalMin * t.body.sensorCrop));
    const QString tele = num(rounded(t.lens.focalMax * t.body.sensorCrop));
    L s(u"Handheld rule: shutter at least 1/focal length (1/"_s + wide + u" at the wide end, 1/"_s + tele +
            u" at the long end)."_s,
        u"Regra da mão: obturador pelo menos a 1/distância focal (1/"_s + wide + u" no lado largo, 1/"_s + tele +
            u" no lado longo)."_s);
    // Either the lens's OIS or the body's IBIS is enough for the slower-shutter note.
    if (t.lens.hasOIS || t.body.hasIBIS) {
        s.en += u" Stabilisation lets you go about 2–3 stops slower for still subjects, not moving ones."_s;
        s.pt += u" A estabilização permite ir 2–3 stops mais lento com sujeitos parados, não com os que se mexem."_s;
    }
    return s;
}

// What each maker calls the look it applies to JPEGs and the preview.
L pictureLook(CameraBrand brand)
{
    switch (brand) {
    case CameraBrand::sony:
        return L("Creative Look");
    case CameraBrand::canon:
        return L("Picture Style");
    case CameraBrand::nikon:
        return L("Picture Control");
    case CameraBrand::fujifilm:
        return L("Film Simulation");
    case CameraBrand::panasonic:
        return L("Photo Style");
    case CameraBrand::omSystem:
        return L("Picture Mode");
    case CameraBrand::dji:
    case CameraBrand::gopro:
        // DJI and GoPro share one generic term, given in both languages.
        return L("colour profile", "perfil de cor");
    case CameraBrand::apple:
        return L("Photographic Style");
    case CameraBrand::other:
        break;
    }
    // Reached for other and for any value not listed.
    return L("picture style", "estilo de imagem");
}

L photoFormats(const Tip &t)
{
    const L look = pictureLook(t.camera.brand);
    // The Portuguese text uses "O" before the look's name for every brand.
    return L(u"Shoot RAW (or RAW+JPEG) for client work. The "_s + look.en +
                 u" only changes the JPEG and preview; RAW keeps everything for editing."_s,
             u"Fotografa em RAW (ou RAW+JPEG) para clientes. O "_s + look.pt +
                 u" só muda o JPEG e a pré-visualização; o RAW guarda tudo para editar."_s);
}

L photoAF(const Tip &t)
{
    // The Sony branch depends on the brand alone, so every Sony body gets it, including the
    // sony-a7v.
    if (t.camera.brand == CameraBrand::sony)
        return L("Sony: AF-C + Tracking + Eye AF for people. Try back-button focus: set AF On to the AF-ON button and "
                 "turn shutter-half-press AF off.",
                 "Sony: AF-C + Tracking + AF de Olho para pessoas. Experimenta o foco pelo botão traseiro: AF-ON no "
                 "botão AF-ON e desliga o AF ao meio-premir o disparador.");
    return L(u"Use continuous AF with "_s + t.terms.subjectAF +
                 u" for people. Back-button focus separates focusing from taking the picture."_s,
             u"Usa AF contínuo com "_s + t.terms.subjectAF +
                 u" para pessoas. O foco pelo botão traseiro separa focar de fotografar."_s);
}

L audioInput(const Tip &t)
{
    // Sony gets its own menu names and shoe-mic advice; every other brand gets the generic text
    // with the body's name.
    if (t.camera.brand == CameraBrand::sony)
        return L("Sony: set Audio Rec Level manually so peaks sit around −12 dB. Digital Multi Interface shoe mics "
                 "(e.g. ECM-B10) send clean digital audio with no cable.",
                 "Sony: ajusta o Nível de Gravação de Áudio manualmente para os picos ficarem perto de −12 dB. "
                 "Microfones na sapata Multi Interface digital (ex.: ECM-B10) enviam áudio digital limpo sem cabo.");
    return L(u"Set audio levels manually on your "_s + t.bodyName() +
                 u" so peaks sit around −12 dB, and turn auto gain off."_s,
             u"Ajusta os níveis de áudio manualmente na tua "_s + t.bodyName() +
                 u" para os picos ficarem perto de −12 dB, e desliga o ganho automático."_s);
}

} // namespace

L text(CameraTip tip, const CameraContext &camera)
{
    // The Tip is built once and passed by reference to whichever tip function the switch picks.
    const Tip t(camera);
    switch (tip) {
    case CameraTip::frameRates:
        return frameRates(t);
    case CameraTip::stabilisation:
        return stabilisation(t);
    case CameraTip::profiles:
        return profiles(t);
    case CameraTip::exposureTools:
        return exposureTools(t);
    case CameraTip::autofocus:
        return autofocus(t);
    case CameraTip::whiteBalance:
        return whiteBalance(t);
    case CameraTip::ndFilter:
        return ndFilter(t);
    case CameraTip::focal:
        return focal(t);
    case CameraTip::aperture:
        return aperture(t);
    case CameraTip::photoShutter:
        return photoShutter(t);
    case CameraTip::photoFormats:
        return photoFormats(t);
    case CameraTip::photoAF:
        return photoAF(t);
    case CameraTip::audioInput:
        // audioInput leaves the switch to the return below, which any value not listed also
        // reaches.
        break;
    }
    return audioInput(t);
}
