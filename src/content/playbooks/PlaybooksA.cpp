// The interview, wedding and event video playbooks: the shot lists with their camera moves,
// the specific gear, light, sound and client advice, the extra on-set lines and the deliverables.

#include "PlaybookTables.h"

namespace {

using K = GearKind;
using Level = GearNeed::Level;
using Size = ShotSize;
using Angle = ShotAngle;
using Priority = ShotPriority;

// Builds the interview playbook from scratch on every call; all() calls it once to fill its static
// table. The ten shots fall into three "Interview" angles followed by seven "B-roll" entries. Four
// are Priority::mustHave: the main angle, the building exterior, the hands insert and the subject
// at work. Their trailing integers add up to 30+5+5+10+5+5+10+5+10+5 = 90, and the locked-off main
// angle alone holds 30 of that. The nine gear rows are three essential (tripod, lavalier, key
// light), five recommended and one niceToHave, the reflector.
Playbook makeInterview()
{
    // Designated initializers must name Playbook's fields in their declaration order, so a new
    // field goes in the same relative position here as in the struct. A field left out takes its
    // default member initializer or an empty-brace value. Each shot row is positional: section,
    // description, ShotSize, ShotAngle, camera move, lens, priority, integer. Moves and lenses are
    // plain string literals the compiler never checks, so keys such as "lockedOff", "parallax" or
    // "heroCam" must be spelled exactly as elsewhere. L gets English then Portuguese, except for
    // terms passed once, such as "B-roll", "Slider" and "60–120 s".
    return {
        .type = ShootType::interview,
        .medium = ShootMedium::video,
        .intro = L("A talking-head film: one clean main angle, great audio, and B-roll to cut away to.",
                   "Um filme com entrevista: um ângulo principal limpo, áudio excelente e B-roll para cortar."),
        .shots =
            {
                {L("Interview", "Entrevista"),
                 L("Main interview angle, eyeline just off-lens",
                   "Ângulo principal, olhar ligeiramente ao lado da objetiva"),
                 Size::mediumCloseUp, Angle::eye, "lockedOff", "50-70mm", Priority::mustHave, 30},
                {L("Interview", "Entrevista"),
                 L("Second angle, tighter, ~45° to the side", "Segundo ângulo, mais apertado, a ~45°"), Size::closeUp,
                 Angle::eye, "slider", "70mm", Priority::niceToHave, 5},
                {L("Interview", "Entrevista"),
                 L("Wide of the interview setup (for the intro)",
                   "Plano geral da montagem da entrevista (para a introdução)"),
                 Size::wide, Angle::eye, "lockedOff", "24mm", Priority::niceToHave, 5},
                {L("B-roll"), L("Building exterior / company sign", "Exterior do edifício / logótipo da empresa"),
                 Size::extremeWide, Angle::low, "tilt", "24mm", Priority::mustHave, 10},
                {L("B-roll"), L("Hands on keyboard or tools", "Mãos no teclado ou nas ferramentas"), Size::insert,
                 Angle::high, "slider", "70mm", Priority::mustHave, 5},
                {L("B-roll"), L("Subject at work, face visible", "Entrevistado a trabalhar, rosto visível"),
                 Size::medium, Angle::eye, "parallax", "35mm", Priority::mustHave, 5},
                {L("B-roll"), L("Team and office atmosphere", "Equipa e ambiente do escritório"), Size::wide,
                 Angle::eye, "truck", "24mm", Priority::niceToHave, 10},
                {L("B-roll"), L("Details: product, awards, screens", "Detalhes: produto, prémios, ecrãs"),
                 Size::closeUp, Angle::eye, "pushIn", "70mm", Priority::niceToHave, 5},
                {L("B-roll"), L("Subject walking toward camera", "Entrevistado a caminhar para a câmara"), Size::medium,
                 Angle::eye, "lead", "24mm", Priority::niceToHave, 10},
                {L("B-roll"), L("Closing portrait", "Retrato final"), Size::medium, Angle::low, "heroCam", "35mm",
                 Priority::niceToHave, 5},
            },
        .gear =
            {
                {{K::tripod},
                 L("Tripod", "Tripé"),
                 Level::essential,
                 L("The main angle must be rock steady.", "O ângulo principal tem de estar perfeitamente estável.")},
                {{K::lavMic, K::wirelessMic},
                 L("Lavalier mic", "Microfone de lapela"),
                 Level::essential,
                 L("Clean voice is the whole film.", "Uma voz limpa é o filme todo.")},
                {{K::ledPanel},
                 L("Key light", "Luz principal"),
                 Level::essential,
                 L("Control the face, whatever the room.", "Controla o rosto, seja qual for o espaço.")},
                {{K::softbox},
                 L("Softbox / diffusion", "Softbox / difusão"),
                 Level::recommended,
                 L("Soft key = flattering faces.", "Luz suave = rostos favoráveis.")},
                {{K::shotgunMic},
                 L("Shotgun (backup / ambience)", "Direcional (segurança / ambiente)"),
                 Level::recommended,
                 L("A second audio source.", "Uma segunda fonte de áudio.")},
                {{K::recorder32bit},
                 L("32-bit float recorder", "Gravador 32-bit float"),
                 Level::recommended,
                 L("Backup that can't clip.", "Segurança que não satura.")},
                {{K::slider},
                 L("Slider"),
                 Level::recommended,
                 L("Subtle B-cam movement and B-roll polish.", "Movimento subtil da câmara B e B-roll mais cuidado.")},
                {{K::sandbags},
                 L("Sandbags + gaffer tape", "Sacos de areia + fita gaffer"),
                 Level::recommended,
                 L("Offices are full of people and cables.", "Os escritórios estão cheios de pessoas e cabos.")},
                {{K::reflector},
                 L("Reflector", "Refletor"),
                 Level::niceToHave,
                 L("Cheap fill on the shadow side.", "Enchimento barato do lado da sombra.")},
            },
        .lightingIndoor =
            {
                L("Seat the subject 1.5–2 m from the background for depth.",
                  "Senta o entrevistado a 1,5–2 m do fundo para dar profundidade."),
                L("Key light soft (softbox) at ~45°, slightly above eye level, on the far side of the face (short "
                  "lighting).",
                  "Luz principal suave (softbox) a ~45°, um pouco acima dos olhos, do lado mais afastado do rosto "
                  "(short lighting)."),
                L("Fill with a reflector or a dim light: about half the key (2:1).",
                  "Enche com refletor ou luz fraca: cerca de metade da principal (2:1)."),
                L("Add a hair/rim light or a practical lamp in the background for separation.",
                  "Acrescenta luz de cabelo/contraluz ou um candeeiro no fundo para separar."),
                L("Turn off mixed overhead lights, or match all lights to 5600K or 3200K.",
                  "Desliga as luzes de teto mistas, ou iguala tudo a 5600K ou 3200K."),
            },
        .lightingOutdoor =
            {
                L("Use open shade: soft, even light without squinting.",
                  "Usa sombra aberta: luz suave e uniforme, sem olhos semicerrados."),
                L("Put the sun behind the subject as a rim and bounce light back with a reflector.",
                  "Põe o sol atrás do entrevistado como contraluz e devolve luz com um refletor."),
                L("Fit an ND to keep 1/50 and a wide aperture.", "Usa ND para manter 1/50 e abertura grande."),
            },
        .audio =
            {
                L("Lav 15–20 cm below the chin, hidden under clothing; manage rustle with tape.",
                  "Lapela 15–20 cm abaixo do queixo, escondida na roupa; evita o roçar com fita."),
                L("Shotgun on a boom just out of frame as backup.",
                  "Direcional numa vara logo fora do quadro como segurança."),
                L("Turn off HVAC/fridges if allowed; phones on airplane mode.",
                  "Desliga ar condicionado/frigoríficos se possível; telemóveis em modo de voo."),
                L("Ask the subject to repeat the question in their answer.",
                  "Pede ao entrevistado para repetir a pergunta na resposta."),
                L("Record 30 s of room tone at the end.", "Grava 30 s de som ambiente no fim."),
            },
        .client =
            {
                L("Agree goal, audience and key messages before the day.",
                  "Combina objetivo, público e mensagens-chave antes do dia."),
                L("Send interview questions in advance (not a script).",
                  "Envia as perguntas da entrevista antes (não um guião)."),
                L("Get a signed release from everyone on camera.",
                  "Recolhe uma autorização assinada de todos os que aparecem."),
                L("Ask for brand guidelines, logos and music preferences.",
                  "Pede o manual de marca, logótipos e preferências de música."),
                L("Confirm deliverables, revision rounds and the deadline in writing.",
                  "Confirma por escrito entregas, rondas de revisão e prazo."),
            },
        .phases =
            {
                {ChecklistPhase::arrival,
                 {L("Pick the interview room: quiet, space for depth, controllable windows.",
                    "Escolhe a sala da entrevista: silenciosa, com profundidade e janelas controláveis.")}},
                {ChecklistPhase::rolling,
                 {L("Shoot B-roll that matches what they talk about.", "Filma B-roll que corresponda ao que falam.")}},
            },
        .deliverables =
            {
                {L("Main film", "Filme principal"), L("60–120 s"), "16:9", false},
                {L("Social cut", "Versão para redes"), L("30 s"), "9:16", true},
                {L("Teaser clips", "Clips teaser"), L("3 × 15 s"), "1:1 / 9:16", true},
            },
    };
}

// Builds the wedding playbook. Its fourteen shots run in day order through four sections: Getting
// ready (4), Ceremony (4), Portraits (2) and Reception (4). Ten are mustHave and four niceToHave.
// The trailing integers sum to 190, and the two largest, 30 each, sit on the locked-off ceremony
// safety wide and the speeches angle. Of the nine gear rows, four are essential. Two of those are
// audio sources, the lav/wireless and the 32-bit float recorder, which gives the vows two
// independent recordings. The drone is the only niceToHave, and its reason tells the user to check
// rules first.
Playbook makeWedding()
{
    // Each gear row is a brace list of one or more GearKind values, then a label, a Level and a
    // one-line reason. Here the mic row lists wirelessMic before lavMic, the reverse of the
    // interview row, so keep each list as written rather than normalising the order. Phases add
    // one line each to prep, arrival and rolling; among the three playbooks in this file, only
    // this one uses prep. In deliverables, "full length" goes to L with a Portuguese form,
    // "integral", while "3–5 min" and "60 s" are passed once. The boolean is true only on the 9:16
    // social teaser.
    return {
        .type = ShootType::wedding,
        .medium = ShootMedium::video,
        .intro = L("A long, unrepeatable day: redundant audio for vows, must-have moments agreed in advance, and "
                   "beautiful light at golden hour.",
                   "Um dia longo e irrepetível: áudio redundante para os votos, momentos obrigatórios combinados antes "
                   "e luz bonita na hora dourada."),
        .shots =
            {
                {L("Getting ready", "Preparativos"), L("Venue establishing shot", "Plano de estabelecimento do espaço"),
                 Size::extremeWide, Angle::high, "aerial", "24mm", Priority::mustHave, 10},
                {L("Getting ready", "Preparativos"),
                 L("Details: dress, rings, shoes, invitation", "Detalhes: vestido, alianças, sapatos, convite"),
                 Size::insert, Angle::high, "slider", "70mm", Priority::mustHave, 15},
                {L("Getting ready", "Preparativos"),
                 L("Bride getting ready, revealed past a doorframe", "Noiva a preparar-se, revelada por uma ombreira"),
                 Size::medium, Angle::eye, "reveal", "35mm", Priority::mustHave, 10},
                {L("Getting ready", "Preparativos"),
                 L("Groom: tie, cufflinks, last look", "Noivo: gravata, botões de punho, último olhar"), Size::closeUp,
                 Angle::eye, "handheld", "50mm", Priority::mustHave, 10},
                {L("Ceremony", "Cerimónia"),
                 L("Safety wide from the back (tripod, rolling all ceremony)",
                   "Plano geral de segurança lá de trás (tripé, a gravar toda a cerimónia)"),
                 Size::wide, Angle::eye, "lockedOff", "24mm", Priority::mustHave, 30},
                {L("Ceremony", "Cerimónia"), L("Walk down the aisle", "Entrada pela nave"), Size::medium, Angle::eye,
                 "pan", "50mm", Priority::mustHave, 5},
                {L("Ceremony", "Cerimónia"), L("Vows and rings close-up", "Votos e alianças em grande plano"),
                 Size::closeUp, Angle::eye, "lockedOff", "70mm", Priority::mustHave, 20},
                {L("Ceremony", "Cerimónia"), L("Guest and parent reactions", "Reações dos convidados e pais"),
                 Size::mediumCloseUp, Angle::eye, "handheld", "70mm", Priority::niceToHave, 5},
                {L("Portraits", "Retratos"), L("Couple orbit at golden hour", "Órbita ao casal na hora dourada"),
                 Size::medium, Angle::eye, "orbit", "24mm", Priority::mustHave, 10},
                {L("Portraits", "Retratos"),
                 L("Walking hand in hand toward camera", "A caminhar de mão dada para a câmara"), Size::medium,
                 Angle::eye, "lead", "35mm", Priority::niceToHave, 10},
                {L("Reception", "Receção"), L("Speeches (tripod, close angle)", "Discursos (tripé, ângulo próximo)"),
                 Size::mediumCloseUp, Angle::eye, "lockedOff", "70mm", Priority::mustHave, 30},
                {L("Reception", "Receção"), L("First dance", "Primeira dança"), Size::wide, Angle::eye, "orbit", "24mm",
                 Priority::mustHave, 10},
                {L("Reception", "Receção"), L("Dance floor energy", "Energia na pista de dança"), Size::medium,
                 Angle::eye, "handheld", "24mm", Priority::niceToHave, 20},
                {L("Reception", "Receção"),
                 L("Closing shot pulling away from the couple", "Plano final a afastar-se do casal"), Size::wide,
                 Angle::high, "pullOut", "24mm", Priority::niceToHave, 5},
            },
        .gear =
            {
                {{K::tripod},
                 L("Tripod", "Tripé"),
                 Level::essential,
                 L("Ceremony and speeches safety angle.", "Ângulo de segurança na cerimónia e discursos.")},
                {{K::wirelessMic, K::lavMic},
                 L("Lav / wireless on groom or officiant", "Lapela / sem fios no noivo ou celebrante"),
                 Level::essential,
                 L("Vows happen once.", "Os votos só acontecem uma vez.")},
                {{K::recorder32bit},
                 L("32-bit float recorder at the lectern", "Gravador 32-bit float no púlpito"),
                 Level::essential,
                 L("Redundant audio for vows and speeches.", "Áudio redundante para votos e discursos.")},
                {{K::variableND},
                 L("Variable ND", "ND variável"),
                 Level::essential,
                 L("Outdoor ceremonies in bright sun.", "Cerimónias ao ar livre com sol forte.")},
                {{K::gimbal},
                 L("Gimbal"),
                 Level::recommended,
                 L("Orbits, walks and the first dance.", "Órbitas, caminhadas e a primeira dança.")},
                {{K::primeLens},
                 L("Fast prime (f/1.4–1.8)", "Objetiva luminosa (f/1.4–1.8)"),
                 Level::recommended,
                 L("Dark churches and receptions.", "Igrejas e receções escuras.")},
                {{K::shotgunMic},
                 L("On-camera shotgun", "Direcional na câmara"),
                 Level::recommended,
                 L("Ambience and reactions.", "Ambiente e reações.")},
                {{K::ledPanel},
                 L("Small LED light", "Luz LED pequena"),
                 Level::recommended,
                 L("Dark reception and getting-ready rooms.", "Receções e quartos de preparação escuros.")},
                {{K::drone},
                 L("Drone"),
                 Level::niceToHave,
                 L("Venue establishing shot (check rules).",
                   "Plano de estabelecimento do espaço (confirma as regras).")},
            },
        .lightingIndoor =
            {
                L("Getting ready: put the bride facing a window; turn off mixed room lights.",
                  "Preparativos: põe a noiva virada para uma janela; desliga as luzes mistas do quarto."),
                L("Church: no flash or lights during the ceremony unless agreed; use a fast prime and high base ISO.",
                  "Igreja: sem flash nem luzes durante a cerimónia salvo acordo; usa objetiva luminosa e ISO base "
                  "alto."),
                L("Reception: bounce a small LED off the ceiling, or use the DJ lights as a backlight.",
                  "Receção: rebate um LED pequeno no teto, ou usa as luzes do DJ como contraluz."),
            },
        .lightingOutdoor =
            {
                L("Schedule portraits for golden hour (see sun times).",
                  "Marca os retratos para a hora dourada (vê as horas do sol)."),
                L("Midday ceremony: expose for faces, keep the sun behind the couple, ND on.",
                  "Cerimónia ao meio-dia: expõe para os rostos, sol atrás do casal, ND montado."),
                L("Use open shade for close-ups during harsh light.",
                  "Usa sombra aberta para grandes planos com luz dura."),
            },
        .audio =
            {
                L("Lav on the groom (or officiant), recording internally as backup.",
                  "Lapela no noivo (ou celebrante), com gravação interna de segurança."),
                L("32-bit float recorder on the lectern or near the altar.",
                  "Gravador 32-bit float no púlpito ou perto do altar."),
                L("Ask the DJ for a board feed for the speeches.", "Pede ao DJ uma saída da mesa para os discursos."),
                L("Shotgun on camera for ambience and reactions.", "Direcional na câmara para ambiente e reações."),
            },
        .client =
            {
                L("Get the day's timeline with addresses and vendor contacts.",
                  "Pede o horário do dia com moradas e contactos dos fornecedores."),
                L("Agree must-have moments and family members to feature.",
                  "Combina os momentos obrigatórios e os familiares a destacar."),
                L("Check venue/church rules on filming, movement and drones.",
                  "Confirma as regras do espaço/igreja sobre filmagem, movimento e drones."),
                L("Coordinate with the photographer on positions.", "Combina posições com o fotógrafo."),
                L("Agree music style for the highlight film.", "Combina o estilo de música do filme."),
            },
        .phases =
            {
                {ChecklistPhase::prep,
                 {L("Charge and test a second camera for the ceremony.",
                    "Carrega e testa uma segunda câmara para a cerimónia.")}},
                {ChecklistPhase::arrival,
                 {L("Meet the officiant and DJ; place the recorder and confirm the board feed.",
                    "Fala com o celebrante e o DJ; coloca o gravador e confirma a saída da mesa.")}},
                {ChecklistPhase::rolling,
                 {L("Start ceremony audio and the safety camera before the bride arrives.",
                    "Liga o áudio da cerimónia e a câmara de segurança antes de a noiva chegar.")}},
            },
        .deliverables =
            {
                {L("Highlight film", "Filme resumo"), L("3–5 min"), "16:9", false},
                {L("Full ceremony + speeches", "Cerimónia e discursos completos"), L("full length", "integral"), "16:9",
                 false},
                {L("Social teaser", "Teaser para redes"), L("60 s"), "9:16", true},
            },
    };
}

// Builds the event playbook. Its nine shots split evenly into Venue, Programme and People, three
// each. Five are mustHave: the exterior, the speaker on stage, the stage wide, the audience
// reactions and the arrivals. The trailing integers sum to 5+20+10+30+5+10+10+15+15 = 120, with
// the locked-off speaker shot largest at 30. The stage wide is the only shot in this file with the
// "slowZoom" move and a zoom range, "24-70mm", as its lens. Interview's main angle is the other
// ranged lens, "50-70mm". "gimbal" and "hyperlapse" appear as move strings only here.
Playbook makeEvent()
{
    // The lists are shorter than in the other two playbooks: six gear rows, three indoor and two
    // outdoor lighting lines, three audio lines and four client lines. Only the tripod and the
    // on-camera shotgun are essential, and the small LED is the lone niceToHave. The wireless row
    // again lists wirelessMic before lavMic. A single phase line is added, under arrival, for
    // marking the tripod spot. The three deliverables follow the same pattern as the wedding: two
    // 16:9 rows with false, and a 9:16 social recap with true. "full length" is again the only
    // duration given a Portuguese form.
    return {
        .type = ShootType::event,
        .medium = ShootMedium::video,
        .intro = L("Run-and-gun coverage: lock the important talks on a tripod, then roam for atmosphere and people.",
                   "Cobertura rápida: fixa as intervenções importantes no tripé e depois circula pelo ambiente e pelas "
                   "pessoas."),
        .shots =
            {
                {L("Venue", "Espaço"), L("Venue exterior and signage", "Exterior do espaço e sinalética"),
                 Size::extremeWide, Angle::eye, "pan", "24mm", Priority::mustHave, 5},
                {L("Venue", "Espaço"),
                 L("Setup to doors open, compressed", "Da montagem à abertura de portas, comprimido"), Size::wide,
                 Angle::eye, "hyperlapse", "24mm", Priority::niceToHave, 20},
                {L("Venue", "Espaço"), L("Branding and details", "Marca e detalhes"), Size::insert, Angle::eye,
                 "slider", "70mm", Priority::niceToHave, 10},
                {L("Programme", "Programa"), L("Speaker on stage (tripod)", "Orador em palco (tripé)"),
                 Size::mediumCloseUp, Angle::eye, "lockedOff", "70mm", Priority::mustHave, 30},
                {L("Programme", "Programa"), L("Stage wide with audience", "Plano geral do palco com o público"),
                 Size::wide, Angle::high, "slowZoom", "24-70mm", Priority::mustHave, 5},
                {L("Programme", "Programa"), L("Audience reactions and questions", "Reações e perguntas do público"),
                 Size::mediumCloseUp, Angle::eye, "handheld", "70mm", Priority::mustHave, 10},
                {L("People", "Pessoas"), L("Guests arriving and registering", "Convidados a chegar e a registar-se"),
                 Size::medium, Angle::eye, "gimbal", "35mm", Priority::mustHave, 10},
                {L("People", "Pessoas"),
                 L("Networking, handshakes, laughter", "Networking, apertos de mão, gargalhadas"), Size::medium,
                 Angle::eye, "handheld", "35mm", Priority::niceToHave, 15},
                {L("People", "Pessoas"), L("Short attendee testimonials", "Testemunhos curtos de participantes"),
                 Size::mediumCloseUp, Angle::eye, "lockedOff", "50mm", Priority::niceToHave, 15},
            },
        .gear =
            {
                {{K::tripod},
                 L("Tripod", "Tripé"),
                 Level::essential,
                 L("Talks need a steady locked shot.", "As intervenções precisam de um plano fixo estável.")},
                {{K::shotgunMic},
                 L("On-camera shotgun", "Direcional na câmara"),
                 Level::essential,
                 L("Ambience and quick vox pops.", "Ambiente e testemunhos rápidos.")},
                {{K::recorder32bit},
                 L("Recorder on the sound desk feed", "Gravador na saída da mesa de som"),
                 Level::recommended,
                 L("Clean speech audio from the PA.", "Áudio limpo das intervenções a partir do PA.")},
                {{K::wirelessMic, K::lavMic},
                 L("Wireless mic for testimonials", "Microfone sem fios para testemunhos"),
                 Level::recommended,
                 L("Clean voices in noisy rooms.", "Vozes limpas em salas ruidosas.")},
                {{K::handle},
                 L("Handle / cage", "Pega / cage"),
                 Level::recommended,
                 L("Hours of handheld roaming.", "Horas a circular com a câmara na mão.")},
                {{K::ledPanel},
                 L("Small LED light", "Luz LED pequena"),
                 Level::niceToHave,
                 L("Testimonials in dark corners.", "Testemunhos em cantos escuros.")},
            },
        .lightingIndoor =
            {
                L("Expose for the stage lights; faces on stage are much brighter than the room.",
                  "Expõe para as luzes do palco; os rostos em palco estão muito mais claros do que a sala."),
                L("Match white balance to the stage, then a second WB preset for the room.",
                  "Acerta o WB ao palco e guarda um segundo WB para a sala."),
                L("Testimonials: find a window or use a small LED off to the side.",
                  "Testemunhos: procura uma janela ou usa um LED pequeno de lado."),
            },
        .lightingOutdoor =
            {
                L("Shoot atmosphere at golden hour if the schedule allows.",
                  "Filma ambiente na hora dourada se o horário o permitir."),
                L("Keep the sun behind people for testimonials; ND on.",
                  "Mantém o sol atrás das pessoas nos testemunhos; ND montado."),
            },
        .audio =
            {
                L("Ask the AV team for a feed from the sound desk.", "Pede à equipa de AV uma saída da mesa de som."),
                L("Shotgun on camera for ambience and applause.", "Direcional na câmara para ambiente e aplausos."),
                L("Wireless lav for testimonials in a quiet corner.",
                  "Lapela sem fios para testemunhos num canto silencioso."),
            },
        .client =
            {
                L("Get the run of show with times and speaker names.",
                  "Pede o alinhamento com horas e nomes dos oradores."),
                L("Agree VIPs, sponsors and must-have moments.",
                  "Combina VIPs, patrocinadores e momentos obrigatórios."),
                L("Confirm photo/video consent signage for attendees.",
                  "Confirma avisos de consentimento de imagem para os participantes."),
                L("Meet the AV technician before doors open.", "Fala com o técnico de AV antes de abrir as portas."),
            },
        .phases =
            {
                {ChecklistPhase::arrival,
                 {L("Mark the tripod position for talks with a clear view and no heads in frame.",
                    "Marca a posição do tripé para as intervenções, com vista livre e sem cabeças no quadro.")}},
            },
        .deliverables =
            {
                {L("Event recap", "Resumo do evento"), L("60–120 s"), "16:9", false},
                {L("Full talks", "Intervenções completas"), L("full length", "integral"), "16:9", false},
                {L("Social recap", "Resumo para redes"), L("30 s"), "9:16", true},
            },
    };
}

} // namespace

namespace PlaybooksA {

// Returns the three video playbooks defined in this file, in a fixed order. The table is a
// function-local static, so it is built on the first call to all(), interview(), wedding() or
// event(). Since C++11 that initialisation runs once even if several threads call in at the same
// moment, and each make function therefore runs exactly once per program. The returned reference
// stays valid until static destruction at exit. Callers that copy the list get Qt's implicitly
// shared QList, so copying does not duplicate the playbooks until one copy is modified.
const QList<Playbook> &all()
{
    // The order of this brace list defines the indices the accessors below rely on. Interview is
    // 0, wedding is 1 and event is 2. Inserting a new playbook anywhere but the end, or swapping
    // two calls, makes wedding() or event() silently return the wrong playbook. The table is
    // const, so nothing can append to or edit it after construction.
    static const QList<Playbook> table = {makeInterview(), makeWedding(), makeEvent()};
    // Returning by const reference hands out the one static table rather than a fresh list per
    // call. Callers therefore see the same Playbook objects, at the same addresses, on every call.
    return table;
}

// Index 0 matches makeInterview(), the first entry in the table. The first call to this function
// also builds the wedding and event playbooks, because it goes through all().
const Playbook &interview() { return all()[0]; }

// Index 1 matches makeWedding(), the second entry. If the table's order changes, this index must
// change with it.
const Playbook &wedding() { return all()[1]; }

// Index 2 matches makeEvent(), the last of the three entries. This is the highest valid index,
// because the table is fixed at three playbooks.
const Playbook &event() { return all()[2]; }

} // namespace PlaybooksA
