/*
 * Holds the planner's constant content: the technique fallback table, the gear every video or
 * photo shoot needs, the checklist lines of every shoot day and the extra notes for vertical and
 * outdoor shoots. Each table is a function-local static, built on its first call and returned by
 * reference, so every plan reads the same instance and no table depends on the order in which
 * globals start up. Every text is an L pairing an English and a Portuguese string. The tables come
 * in mirrored pairs, a video set and a photo set, with the same shape and keys.
 */
#include "PlanGenerator.h"
#include "PlanGeneratorNotes.h"

// The constant parts of every plan: move fallbacks, common gear, common checklist
// lines and the notes added for vertical and outdoor shoots.

namespace {

using Level = GearNeed::Level;

// Both gear lists use this need as an entry. It is a function rather than a global so that those
// lists, themselves function statics, always find it built when they are first built.
const GearNeed &cameraBody()
{
    // In order: the kinds of kit item that cover the need, its name, its level and the reason
    // shown with it.
    static const GearNeed need{
        {GearKind::camera}, {"Camera body", "Corpo de câmara"}, Level::essential, {"Obviously.", "Claro."}};
    return need;
}

// A need may name more than one kind of item that covers it. Here either a zoom or a prime is
// listed.
const GearNeed &mainLens()
{
    static const GearNeed need{
        {GearKind::zoomLens, GearKind::primeLens},
        {"Main lens", "Objetiva principal"},
        Level::essential,
        {"A standard zoom covers most of the day.", "Um zoom padrão cobre a maior parte do dia."}};
    return need;
}

} // namespace

// Maps a demanding move to a simpler one. No value in the table is itself a key, so looking up a
// fallback's own fallback finds nothing listed.
const QHash<QString, QString> &PlanGenerator::fallbacks()
{
    // The aerial entry is listed explicitly even though it maps to lockedOff.
    static const QHash<QString, QString> table{
        {QStringLiteral("aerial"), QStringLiteral("lockedOff")},
        {QStringLiteral("fpvDrone"), QStringLiteral("follow")},
        {QStringLiteral("craneOver"), QStringLiteral("boom")},
        {QStringLiteral("carChase"), QStringLiteral("tracking")},
        {QStringLiteral("passThrough"), QStringLiteral("dolly")},
        {QStringLiteral("boltCam"), QStringLiteral("orbit")},
        {QStringLiteral("roboArm"), QStringLiteral("slider")},
    };
    return table;
}

// The video list has five needs, all essential. Headphones is the one need the photo list lacks.
const QList<GearNeed> &PlanGenerator::commonGear()
{
    // The battery and card entries have the same names as in the photo list but give reasons
    // specific to video.
    static const QList<GearNeed> needs{
        cameraBody(),
        mainLens(),
        {{GearKind::spareBatteries},
         {"Spare batteries (charged)", "Baterias extra (carregadas)"},
         Level::essential,
         {"Video drains batteries fast.", "O vídeo gasta baterias depressa."}},
        {{GearKind::memoryCards},
         {"Formatted memory cards", "Cartões formatados"},
         Level::essential,
         {"Plus a spare; record to both slots if you can.", "Mais um de reserva; grava nos dois slots se puderes."}},
        {{GearKind::headphones},
         {"Headphones", "Auscultadores"},
         Level::essential,
         {"You can't judge audio by meters alone.", "Não se avalia áudio só pelos medidores."}},
    };
    return needs;
}

// The photo counterpart of commonGear has four needs instead of five and shares the same first
// two.
const QList<GearNeed> &PlanGenerator::commonPhotoGear()
{
    // The battery and card reasons here are about the viewfinder and RAW rather than about video.
    static const QList<GearNeed> needs{
        cameraBody(),
        mainLens(),
        {{GearKind::spareBatteries},
         {"Spare batteries (charged)", "Baterias extra (carregadas)"},
         Level::essential,
         {"An electronic viewfinder drains them faster than you think.",
          "O visor eletrónico gasta-as mais depressa do que pensas."}},
        {{GearKind::memoryCards},
         {"Formatted memory cards", "Cartões formatados"},
         Level::essential,
         {"Shoot RAW to both slots if your camera has two.",
          "Fotografa em RAW nos dois slots se a câmara tiver dois."}},
    };
    return needs;
}

// The lines of every video shoot day, grouped under five phases: prep, arrival, setup, rolling and
// wrap. ShootCreation looks each on-set phase up by key, skips a phase with no entry and walks the
// lines in list order.
const PhaseLines &PlanGenerator::commonPhases()
{
    // Within a phase, the list order here becomes the records' order. Those records are numbered
    // after the gear and client lines.
    static const PhaseLines phases{
        {ChecklistPhase::prep,
         {{"Charge every battery (camera, mics, lights, gimbal).",
           "Carrega todas as baterias (câmara, microfones, luzes, gimbal)."},
          {"Format cards in camera and clean the lens and sensor.",
           "Formata os cartões na câmara e limpa a objetiva e o sensor."},
          {"Pack using the gear checklist.", "Arruma o material com a lista de material."},
          {"Confirm call time, address, parking and a contact with the client.",
           "Confirma hora, morada, estacionamento e contacto com o cliente."}}},
        {ChecklistPhase::arrival,
         {{"Walk the location with the client; confirm the must-have shots.",
           "Percorre o local com o cliente; confirma os planos obrigatórios."},
          {"Find power and a quiet spot; listen for HVAC, fridges and traffic.",
           "Encontra tomadas e um sítio silencioso; ouve ar condicionado, frigoríficos e trânsito."},
          {"Check where the light comes from at the time you'll shoot.",
           "Vê de onde vem a luz à hora a que vais filmar."}}},
        {ChecklistPhase::setup,
         {{"Set frame rate and shutter (180° rule), and lock white balance manually.",
           "Define cadência e obturador (regra dos 180°) e bloqueia o equilíbrio de brancos manualmente."},
          {"Level the tripod; turn stabilisation off on sticks.", "Nivela o tripé; desliga a estabilização no tripé."},
          {"Test audio: peaks at −12 to −6 dB, headphones on.",
           "Testa o áudio: picos entre −12 e −6 dB, com auscultadores."},
          {"Record a 10-second test clip and play it back.", "Grava um clip de teste de 10 segundos e revê-o."}}},
        {ChecklistPhase::rolling,
         {{"Hold every shot 5–10 s (and 2–3 s before and after each move).",
           "Segura cada plano 5–10 s (e 2–3 s antes e depois de cada movimento)."},
          {"Get a safety wide of every scene.", "Faz um plano geral de segurança de cada cena."},
          {"Record 30–60 s of room tone at each location.", "Grava 30–60 s de som ambiente em cada local."}}},
        {ChecklistPhase::wrap,
         {{"Back up all cards to two drives before formatting anything.",
           "Copia todos os cartões para dois discos antes de formatar o que quer que seja."},
          {"Collect signed releases and the client's feedback on must-haves.",
           "Recolhe as autorizações assinadas e a opinião do cliente sobre os planos obrigatórios."},
          {"Confirm delivery dates and revision rounds with the client.",
           "Confirma com o cliente as datas de entrega e as rondas de revisão."}}},
    };
    return phases;
}

// The photo counterpart of commonPhases has the same five phases, so a photo plan follows the same
// steps of the day with its own lines.
const PhaseLines &PlanGenerator::commonPhotoPhases()
{
    // The prep lines match the video ones except the first, which names the flash instead of mics
    // and gimbal.
    static const PhaseLines phases{
        {ChecklistPhase::prep,
         {{"Charge every battery (camera, flash, lights).", "Carrega todas as baterias (câmara, flash, luzes)."},
          {"Format cards in camera and clean the lens and sensor.",
           "Formata os cartões na câmara e limpa a objetiva e o sensor."},
          {"Pack using the gear checklist.", "Arruma o material com a lista de material."},
          {"Confirm call time, address, parking and a contact with the client.",
           "Confirma hora, morada, estacionamento e contacto com o cliente."}}},
        {ChecklistPhase::arrival,
         {{"Walk the location with the client; confirm the must-have shots.",
           "Percorre o local com o cliente; confirma as fotos obrigatórias."},
          {"Find the best light and backgrounds for portraits before people arrive.",
           "Encontra a melhor luz e os melhores fundos para retratos antes de as pessoas chegarem."},
          {"Check where the light comes from at the time you'll shoot.",
           "Vê de onde vem a luz à hora a que vais fotografar."}}},
        {ChecklistPhase::setup,
         {{"Shoot RAW; set white balance with a grey card or a fixed Kelvin.",
           "Fotografa em RAW; acerta o equilíbrio de brancos com cartão cinza ou um Kelvin fixo."},
          {"Choose aperture first, then keep shutter at 1/focal length or faster (1/250 s for movement).",
           "Escolhe primeiro a abertura e mantém a velocidade em 1/distância focal ou mais rápida (1/250 s para "
           "movimento)."},
          {"Set eye-detect autofocus and continuous AF for people.",
           "Ativa o AF com deteção de olhos e o AF contínuo para pessoas."},
          {"Take a test frame and check the histogram and focus at 100%.",
           "Faz uma foto de teste e confirma o histograma e o foco a 100%."}}},
        {ChecklistPhase::rolling,
         {{"For every key moment: a wide, a medium and a detail.",
           "Para cada momento-chave: um geral, um médio e um pormenor."},
          {"Fire short bursts for expressions and movement; blinks happen.",
           "Dispara rajadas curtas para expressões e movimento; há sempre olhos fechados."},
          {"Glance at the histogram after each new setup.", "Olha para o histograma a cada nova montagem."}}},
        {ChecklistPhase::wrap,
         {{"Back up all cards to two drives before formatting anything.",
           "Copia todos os cartões para dois discos antes de formatar o que quer que seja."},
          {"Collect signed model releases where needed.",
           "Recolhe as autorizações de imagem assinadas quando necessário."},
          {"Confirm the gallery delivery date and how many edited images.",
           "Confirma a data de entrega da galeria e quantas imagens editadas."}}},
    };
    return phases;
}

// Unlike the tables above, each note is built anew on every call and returned by value.
L PlanNotes::photoVerticalPass()
{
    return {"Vertical pass: shoot the key frames in portrait too, for 4:5 and Stories.",
            "Passagem vertical: fotografa também os momentos-chave na vertical, para 4:5 e Stories."};
}

// The video counterpart of photoVerticalPass, framed for 9:16 instead of 4:5.
L PlanNotes::videoVerticalPass()
{
    return {"Vertical pass: reshoot the key moments framed for 9:16.",
            "Passagem vertical: repete os momentos-chave enquadrados para 9:16."};
}

// Names the same 9:16 crop as the video vertical pass.
L PlanNotes::frameGuide()
{
    return {"Turn on the 9:16 frame guide, or leave headroom and side space for the crop.",
            "Liga a grelha 9:16, ou deixa espaço em cima e dos lados para o recorte."};
}

// Names no medium, unlike the two outdoor notes after it.
L PlanNotes::weather()
{
    return {"Check weather and wind; plan around the sun times.",
            "Confirma o tempo e o vento; planeia em função das horas do sol."};
}

// The video outdoor note; photoOutdoors is its photo counterpart.
L PlanNotes::videoOutdoors()
{
    return {"Fit the variable ND before setting exposure.", "Monta o ND variável antes de acertar a exposição."};
}

L PlanNotes::photoOutdoors()
{
    return {"In hard sun, find open shade or use a reflector before raising shutter speed.",
            "Com sol forte, procura sombra aberta ou usa um refletor antes de subir a velocidade."};
}
