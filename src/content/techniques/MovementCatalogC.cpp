/*
 * Builds a fixed catalogue of camera-movement techniques, mostly effect moves and transitions, as
 * one read-only list. Each entry is made by a single Technique::move call whose positional
 * arguments follow the same order in every entry. Text arguments are mostly L calls with an
 * English string first and a Portuguese string second; "Super Dolly" passes only one string.
 * Entries refer to each other only through plain string ids, so the list has no pointers or
 * ownership links between items. The table is built once, on the first call to all(), and every
 * later call returns that same object.
 */
#include "TechniqueTables.h"

// Effect moves and transitions, many of them finished in post-production.

namespace MovementCatalogC {

// Returns a const reference rather than a copy, so callers read the one shared table and cannot
// change it through this reference. The list keeps the written order of entries, from eyesIn to
// earthZoom, so any caller that shows or indexes entries by position sees that order. Adding an
// entry means adding one more Technique::move call inside the braces, with its arguments in the
// same order as its neighbours.
const QList<Technique> &all()
{
    // A function-local static is built on the first call only, and since C++11 that first build is
    // thread-safe even if several threads call all() at once. It then lives until the program
    // exits, so the returned reference never dangles. Ids are matched as text: eyesIn lists
    // mouthIn and mouthIn lists eyesIn, so renaming an id means editing every string that names
    // it. Most entries pass a hyphenated string and an empty list; throughObject and superDolly
    // pass std::nullopt and a list of labelled In and Out strings. buckleUp and wiggle use
    // std::nullopt in place of a GearKind for their handheld gear lines.
    static const QList<Technique> table = {
        Technique::move(
            "eyesIn", L("Eyes In", "Entrar no Olhar"), {"Eye push", "Iris push"}, Difficulty::advanced,
            L("The camera pushes all the way into a subject's eye until the iris fills the frame.",
              "A câmara aproxima-se até ao olho do sujeito, até a íris encher o quadro."),
            L("Entering someone's mind or memory: a classic transition into a flashback or a dream.",
              "Entrar na mente ou na memória de alguém: uma transição clássica para um flashback ou um sonho."),
            {L("Combine a push-in with a cut to a macro shot of the eye, matched in the edit.",
               "Combina uma aproximação com um corte para um plano macro do olho, ajustado na edição.")},
            {{ShootType::social, L("A transition hook into a story.", "Um gancho de transição para uma história.")}},
            {{GearKind::postVFX,
              L("Push-in + macro insert + scale in post.", "Aproximação + plano macro + escala na pós.")},
             {GearKind::slider, L("Slider for the push part.", "Slider para a parte da aproximação.")}},
            {},
            {L("Soft focus on the eye: use a macro lens or close-focus carefully.",
               "Olho desfocado: usa uma objetiva macro ou foca muito perto com cuidado.")},
            L("Shoot a push-in on a face and a separate close-up of the eye; join them in the edit.",
              "Filma uma aproximação a um rosto e um grande plano separado do olho; junta-os na edição."),
            "eyes-in", {}, {"pushIn", "mouthIn"}, {}, {}),

        Technique::move(
            "mouthIn", L("Mouth In", "Entrar na Boca"), {}, Difficulty::advanced,
            L("The camera dives into a subject's open mouth, often used as a surreal transition into darkness.",
              "A câmara mergulha na boca aberta do sujeito, muitas vezes como transição surreal para a escuridão."),
            L("Surreal and bold: the viewer is swallowed into darkness and comes out in a new scene.",
              "Surreal e ousado: o espetador é engolido para a escuridão e sai numa nova cena."),
            {L("Push in on an open mouth until the dark fills the frame, cut on the black to the next scene and scale "
               "out of it.",
               "Aproxima-te de uma boca aberta até o escuro encher o quadro, corta no negro para a cena seguinte e sai "
               "dele com uma escala.")},
            {{ShootType::social, L("A surprise transition from a shout into the next location.",
                                   "Uma transição surpresa de um grito para o local seguinte.")}},
            {{GearKind::postVFX, L("Push-in + cut on black + scale-out in post.",
                                   "Aproximação + corte no negro + escala para fora na pós.")}},
            {},
            {L("Lighting the inside of the mouth: the dark frame you need for the cut disappears.",
               "Iluminar o interior da boca: desaparece o quadro escuro de que precisas para o corte.")},
            L("Push into a friend's open mouth and cut on the dark to a shot that starts from black.",
              "Aproxima-te da boca aberta de um amigo e corta no escuro para um plano que começa no negro."),
            "mouth-in", {}, {"eyesIn", "throughObject"}, {}, {}),

        Technique::move(
            "eatingZoom", L("Eating Zoom", "Zoom Comestível"), {}, Difficulty::medium,
            L("As someone bites, the camera pushes into the food as if it's being eaten: a playful food-commercial "
              "move.",
              "Quando alguém trinca, a câmara entra na comida como se fosse comida: um movimento brincalhão de anúncio "
              "de comida."),
            L("Appetite and fun: the viewer is pulled into the bite and can almost taste it.",
              "Apetite e diversão: o espetador é puxado para a dentada e quase lhe sente o sabor."),
            {L("Slide fast toward the food on the slider, timed to the bite, and add a quick scale-in in post.",
               "Desliza depressa para a comida no slider, a tempo da dentada, e acrescenta uma escala rápida na pós.")},
            {{ShootType::product, L("A burger ad where the camera dives into the bite.",
                                    "Um anúncio de hambúrguer em que a câmara mergulha na dentada.")},
             {ShootType::social,
              L("A food-review hook on the first bite.", "Um gancho de crítica gastronómica na primeira dentada.")}},
            {{GearKind::slider, L("Slider pushing fast toward the food.", "Slider a avançar depressa para a comida.")},
             {GearKind::postVFX,
              L("Fast scale-in keyframed on the bite.", "Escala rápida animada no momento da dentada.")}},
            {},
            {L("Missing the timing: the push lands after the bite.",
               "Falhar o tempo: a aproximação chega depois da dentada.")},
            L("Film five bites of an apple with a fast slider push and keep the best-timed one.",
              "Filma cinco dentadas numa maçã com uma aproximação rápida no slider e fica com a mais bem "
              "sincronizada."),
            "eating-zoom", {}, {"crashZoom", "pushIn"}, {}, {}),

        Technique::move(
            "buckleUp", L("Buckle Up", "Apertar o Cinto"), {}, Difficulty::medium,
            L("On a sharp action beat (a seatbelt click, a door slam) the camera jolts or punches in with a shake.",
              "Num momento de ação seco (o clique do cinto, uma porta a bater) a câmara dá um solavanco ou aproxima-se "
              "de repente com tremor."),
            L("Impact and readiness: the jolt tells the viewer that something is about to start.",
              "Impacto e prontidão: o solavanco diz ao espetador que algo está prestes a começar."),
            {L("On the click or the slam, punch the camera a few centimetres toward the action with a short shake, or "
               "add the shake in post on that frame.",
               "No clique ou na batida, empurra a câmara uns centímetros para a ação com um tremor curto, ou "
               "acrescenta o tremor na pós nessa imagem.")},
            {{ShootType::social,
              L("The seatbelt click before a road-trip vlog.", "O clique do cinto antes de um vlog de viagem.")}},
            {{std::nullopt,
              L("Handheld with the handle: a sharp jab on the sound.", "Na mão com a pega: um empurrão seco no som.")},
             {GearKind::postVFX, L("Camera shake and a scale punch keyframed on the sound.",
                                   "Tremor de câmara e salto de escala animados no som.")}},
            {},
            {L("Shaking too long: the jolt must be over in a few frames.",
               "Tremer tempo demais: o solavanco deve acabar em poucas imagens.")},
            L("Film a door slam three times and punch in exactly on the sound.",
              "Filma uma porta a bater três vezes e aproxima-te de repente exatamente no som."),
            "buckle-up", {}, {"crashZoom", "wiggle"}, {}, {}),

        Technique::move(
            "carChase", L("Car Chase", "Perseguição de Carro"), {"Chase shot", "Car-to-car"}, Difficulty::advanced,
            L("The camera follows a moving car from another vehicle, low and close, at speed.",
              "A câmara segue um carro em movimento a partir de outro veículo, baixa e próxima, em velocidade."),
            L("Speed and tension: the viewer rides the road beside the car and feels every bend.",
              "Velocidade e tensão: o espetador percorre a estrada ao lado do carro e sente cada curva."),
            {L("Mount the camera low on a second car (or fly a drone behind) and drive alongside at the same speed on "
               "a closed road.",
               "Monta a câmara baixa num segundo carro (ou voa um drone atrás) e conduz ao lado à mesma velocidade "
               "numa estrada fechada.")},
            {{ShootType::product, L("A car ad with the car powering through bends.",
                                    "Um anúncio de carro com o carro a acelerar nas curvas.")},
             {ShootType::wedding, L("The couple's vintage car driving off after the ceremony.",
                                    "O carro antigo dos noivos a partir depois da cerimónia.")}},
            {{GearKind::carMount, L("Car mount on a second vehicle, low and close, with a safety line.",
                                    "Suporte para carro num segundo veículo, baixo e próximo, com cabo de segurança.")},
             {GearKind::drone,
              L("Drone following behind or beside the car.", "Drone a seguir atrás ou ao lado do carro.")}},
            {},
            {L("Shooting on open roads without permits or a dedicated driver.",
               "Filmar em estradas abertas sem licenças nem um condutor dedicado.")},
            L("With a friend driving, film a car in an empty car park at 20 km/h from a second car.",
              "Com um amigo a conduzir, filma um carro num parque de estacionamento vazio a 20 km/h a partir de um "
              "segundo carro."),
            "car-chasing", {}, {"carGrip", "roadRush", "tracking"}, {}, {}),

        Technique::move(
            "carGrip", L("Car Grip", "Câmara Presa ao Carro"), {"Car rig", "Hood mount"}, Difficulty::advanced,
            L("The camera is rigged to the outside of a car, filming the occupants or the car while the landscape "
              "races past.",
              "A câmara é presa ao exterior de um carro e filma os ocupantes ou o carro enquanto a paisagem passa a "
              "correr."),
            L("Power and motion: the car is the hero while the landscape races past.",
              "Força e movimento: o carro é o herói enquanto a paisagem passa a correr."),
            {L("Attach the camera to the outside of the car with suction cups and safety lines, frame the car or its "
               "occupants, and do a check take at low speed.",
               "Prende a câmara ao exterior do carro com ventosas e cabos de segurança, enquadra o carro ou os "
               "ocupantes e faz um take de teste a baixa velocidade.")},
            {{ShootType::wedding, L("A bonnet shot of the couple through the windscreen.",
                                    "Um plano do capô com os noivos através do para-brisas.")},
             {ShootType::social,
              L("A road-trip intro with the car in frame.", "Uma introdução de viagem com o carro no quadro.")}},
            {{GearKind::carMount,
              L("Suction-cup car mount with safety lines.", "Suporte para carro com ventosas e cabos de segurança.")}},
            {},
            {L("A single suction cup and no safety line: the rig can fall off at speed.",
               "Uma só ventosa sem cabo de segurança: o equipamento pode cair em andamento.")},
            L("Mount the camera on a car door, drive 200 m at low speed and check the footage for vibration.",
              "Monta a câmara na porta de um carro, conduz 200 m devagar e verifica se a imagem vibra."),
            "car-grip", {}, {"fixedCam", "carChase", "lockedOn"}, {}, {}),

        Technique::move(
            "roadRush", L("Road Rush", "Rasante à Estrada"), {}, Difficulty::advanced,
            L("The camera races just above the road surface at speed, the lines streaking under the lens.",
              "A câmara corre logo acima do asfalto a alta velocidade, com as linhas a passar debaixo da objetiva."),
            L("Raw speed: the road rushes under the viewer, pure momentum.",
              "Só velocidade: a estrada corre debaixo do espetador, puro impulso."),
            {L("Fly the drone a metre or two above an empty road at speed, or mount the camera low on the front of the "
               "car, at 24mm to stretch the lines.",
               "Voa o drone um ou dois metros acima de uma estrada vazia a alta velocidade, ou monta a câmara baixa à "
               "frente do carro, a 24mm, para esticar as linhas.")},
            {{ShootType::social,
              L("A high-energy intro for a travel reel.", "Uma introdução cheia de energia para um vídeo de viagem.")}},
            {{GearKind::drone,
              L("Drone flown low over a closed road.", "Drone a voar baixo sobre uma estrada fechada.")},
             {GearKind::carMount,
              L("Car mount low on the front bumper.", "Suporte para carro baixo no para-choques da frente.")}},
            {}, {L("Flying low over a road open to traffic.", "Voar baixo sobre uma estrada aberta ao trânsito.")},
            L("Mount the camera low on a trolley and push it along a path at 24mm; watch the ground streak past.",
              "Monta a câmara baixa num carrinho e empurra-o por um caminho a 24mm; repara no chão a passar."),
            "road-rush", {}, {"carChase", "fpvDrone"}, {}, {}),

        Technique::move(
            "flyingCamTransition", L("Flying Cam Transition", "Transição Aérea"), {}, Difficulty::advanced,
            L("The camera flies away from one location over the landscape and into the next, linking scenes in one "
              "continuous move.",
              "A câmara voa de um local por cima da paisagem até ao seguinte e liga as cenas num único movimento "
              "contínuo."),
            L("A seamless journey: places connect in one breath, as if the viewer were flying between them.",
              "Uma viagem sem cortes: os lugares ligam-se num só fôlego, como se o espetador voasse entre eles."),
            {L("Fly up and away from the first location, start the second flight in the same direction, and hide the "
               "join on the sky or on a passing object.",
               "Sobe e afasta-te do primeiro local, começa o segundo voo na mesma direção e esconde a junção no céu ou "
               "num objeto que passa.")},
            {{ShootType::event, L("Fly from the ceremony venue to the party location.",
                                  "Voar do local da cerimónia até ao local da festa.")},
             {ShootType::realEstate,
              L("Link the house to the nearby beach in one flight.", "Ligar a casa à praia próxima num só voo.")}},
            {{GearKind::drone, L("Drone, two flights in the same direction.", "Drone, dois voos na mesma direção.")},
             {GearKind::postVFX, L("Hide the join with a masked blend on the sky in post.",
                                   "Esconde a junção na pós com uma mistura com máscara no céu.")}},
            {},
            {L("Mismatched speed or direction: the join gives itself away.",
               "Velocidade ou direção diferentes: a junção denuncia-se.")},
            L("Shoot two walks in two places, each ending with the camera tilting up to the sky, and join them on the "
              "sky.",
              "Filma dois percursos em dois sítios, cada um a acabar com a câmara a subir para o céu, e junta-os no "
              "céu."),
            "flying-cam-transition", {}, {"aerial", "fpvDrone"}, {}, {}),

        Technique::move(
            "throughObject", L("Through Object", "Através de um Objeto"), {"Keyhole shot", "Object pass"},
            Difficulty::advanced,
            L("The camera seems to pass through a small object (a keyhole, a ring, a glass) into another scene, or "
              "back out.",
              "A câmara parece passar através de um objeto pequeno (uma fechadura, um anel, um copo) para outra cena, "
              "ou voltar para fora."),
            L("Magic and wonder: a small object becomes a door into another world.",
              "Magia e encanto: um objeto pequeno torna-se uma porta para outro mundo."),
            {L("Push the slider until the object fills the frame, cut, and start the next shot with the same object "
               "filling the frame, pulling out into the new scene.",
               "Avança no slider até o objeto encher o quadro, corta e começa o plano seguinte com o mesmo objeto a "
               "encher o quadro, a recuar para a nova cena.")},
            {{ShootType::wedding,
              L("Through the wedding ring into the ceremony.", "Através da aliança até à cerimónia.")},
             {ShootType::social,
              L("Through a keyhole into a new room.", "Através de uma fechadura para uma nova divisão.")}},
            {{GearKind::slider, L("Slider pushing into the object for the first half.",
                                  "Slider a avançar até ao objeto para a primeira metade.")},
             {GearKind::postVFX, L("Mask and scale through the object in post to hide the cut.",
                                   "Máscara e escala através do objeto na pós para esconder o corte.")}},
            {},
            {L("The object changes size or position at the join: the cut jumps.",
               "O objeto muda de tamanho ou de posição na junção: o corte salta.")},
            L("Go through a glass: push into it on a table, then pull out of it in another room.",
              "Passa através de um copo: aproxima-te dele numa mesa e depois recua a partir dele noutra divisão."),
            std::nullopt, {{L("In", "Entrar"), "through-object-in"}, {L("Out", "Sair"), "through-object-out"}},
            {"passThrough", "eyesIn"}, {}, {}),

        Technique::move(
            "superDolly", L("Super Dolly"), {"Mega dolly", "Long-range push"}, Difficulty::advanced,
            L("An extremely long, fast travel from very far away to a close shot (or the reverse), covering huge "
              "distance in one move.",
              "Uma deslocação extremamente longa e rápida de muito longe até um plano próximo (ou o inverso): uma "
              "grande distância percorrida num só movimento."),
            L("Awe and scale: the journey from far away to close up makes the subject feel like the centre of the "
              "world.",
              "Espanto e escala: a viagem de muito longe até perto faz o sujeito parecer o centro do mundo."),
            {L("Fly the drone fast along one straight line toward the subject, then join it in post to a close "
               "push-in, matching speed and direction.",
               "Voa o drone depressa numa linha reta até ao sujeito e depois junta-o na pós a uma aproximação próxima, "
               "com a mesma velocidade e direção.")},
            {{ShootType::social, L("From the city skyline to the creator's face in one move.",
                                   "Do horizonte da cidade até ao rosto do criador de conteúdos num só movimento.")},
             {ShootType::wedding,
              L("From the landscape down to the couple's hands.", "Da paisagem até às mãos dos noivos.")}},
            {{GearKind::drone, L("Drone flying fast along one line toward the subject.",
                                 "Drone a voar depressa numa linha reta até ao sujeito.")},
             {GearKind::postVFX, L("Join the drone flight and a close push-in with a blended cut.",
                                   "Junta o voo do drone e uma aproximação próxima com um corte disfarçado.")}},
            {},
            {L("Changing direction between the two parts: the join shows.",
               "Mudar de direção entre as duas partes: a junção nota-se.")},
            L("Join a drone push toward a house to a push toward its front door, at the same speed.",
              "Junta uma aproximação de drone a uma casa com uma aproximação à porta da frente, à mesma velocidade."),
            std::nullopt, {{L("In", "Entrar"), "super-dolly-in"}, {L("Out", "Sair"), "super-dolly-out"}},
            {"dolly", "aerial", "earthZoom"}, {}, {}),

        Technique::move(
            "heroCam", L("Hero Cam", "Câmara de Herói"), {"Hero shot"}, Difficulty::medium,
            L("A low-angle camera that slowly pushes in, rises or arcs around a person to make them look powerful.",
              "Uma câmara em contrapicado que se aproxima lentamente, sobe ou contorna uma pessoa para a fazer parecer "
              "poderosa."),
            L("Power and admiration: the person takes on a commanding presence.",
              "Poder e admiração: a pessoa ganha uma presença imponente."),
            {L("Shoot from below at 24mm, close to the subject, and push in, rise or arc slowly while they hold a "
               "confident pose.",
               "Filma de baixo a 24mm, perto do sujeito, e aproxima-te, sobe ou contorna-o devagar enquanto mantém uma "
               "pose confiante.")},
            {{ShootType::interview, L("A low push on the founder before the interview starts.",
                                      "Uma aproximação baixa à fundadora antes de a entrevista começar.")},
             {ShootType::social, L("A low arc around an athlete for a motivational reel.",
                                   "Um arco baixo à volta de um atleta para um vídeo motivacional.")}},
            {{GearKind::gimbal, L("Gimbal held low in underslung mode.", "Gimbal em baixo, em modo invertido.")},
             {GearKind::slider, L("Slider on the floor, angled up at the subject.",
                                  "Slider no chão, inclinado para cima em direção ao sujeito.")}},
            {},
            {L("Too wide and too close: the face distorts instead of looking heroic.",
               "Demasiado aberto e demasiado perto: o rosto deforma-se em vez de parecer heroico.")},
            L("Film a friend from knee height with a slow 3-second push at 24mm, then at 35mm, and compare.",
              "Filma um amigo à altura do joelho com uma aproximação lenta de 3 segundos a 24mm, depois a 35mm, e "
              "compara."),
            "hero-cam", {}, {"orbit", "pushIn"}, {}, {}),

        Technique::move(
            "roboArm", L("Robo Arm", "Braço Robótico"), {"Robotic arm", "Motion control arm"}, Difficulty::advanced,
            L("A programmable robotic arm repeats precise, fast camera moves, from wide to macro, frame-accurately.",
              "Um braço robótico programável repete movimentos de câmara precisos e rápidos, do plano geral ao macro, "
              "ao fotograma."),
            L("Machine precision: perfect, repeatable moves that look impossibly clean.",
              "Precisão de máquina: movimentos perfeitos e repetíveis que parecem impossivelmente limpos."),
            {L("Rented with a technician for big shoots; the solo version is a motorised slider programmed to repeat "
               "the same move on every take.",
               "Aluga-se com técnico para grandes produções; a versão a solo é um slider motorizado programado para "
               "repetir o mesmo movimento em cada take.")},
            {{ShootType::product,
              L("A repeatable macro move over a watch, then the same move with the light changed.",
                "Um movimento macro repetível sobre um relógio, depois o mesmo movimento com outra luz.")}},
            {{GearKind::motionControl, L("Robotic arm with a motion-control operator (rental).",
                                         "Braço robótico com operador de motion control (aluguer).")},
             {GearKind::slider, L("Motorised slider with programmed start and end points.",
                                  "Slider motorizado com pontos de início e de fim programados.")}},
            {},
            {L("Fast moves near people: a robotic arm doesn't stop for anyone.",
               "Movimentos rápidos perto de pessoas: um braço robótico não para por ninguém.")},
            L("Program a motorised slider move over a product, repeat it three times and overlay the takes to check "
              "that they match.",
              "Programa um movimento de slider motorizado sobre um produto, repete-o três vezes e sobrepõe os takes "
              "para ver se coincidem."),
            "robo-arm", {}, {"boltCam", "slider"}, {}, {}),

        Technique::move(
            "wiggle", L("Wiggle", "Abanão"), {"Shake", "Music shake"}, Difficulty::easy,
            L("Playful, rhythmic camera shaking or wobbling, often synced to music.",
              "Um tremor ou abanão brincalhão e ritmado da câmara, muitas vezes sincronizado com a música."),
            L("Fun and energy: the image dances with the music.", "Diversão e energia: a imagem dança com a música."),
            {L("Shake the camera in short, rhythmic bursts on the beats of the music, or add a keyframed shake in "
               "post.",
               "Abana a câmara em pequenos impulsos ritmados nos tempos da música, ou acrescenta um tremor animado na "
               "pós.")},
            {{ShootType::event, L("Shake on the peaks of the DJ set.", "Abanar nos pontos altos do set do DJ.")},
             {ShootType::social,
              L("A dance clip with a shake on every beat.", "Um vídeo de dança com um abanão em cada tempo.")}},
            {{std::nullopt,
              L("Handheld with the handle: short, rhythmic shakes.", "Na mão com a pega: abanões curtos e ritmados.")},
             {GearKind::postVFX, L("Keyframed shake on the beat markers in the edit.",
                                   "Tremor animado nos marcadores dos tempos na edição.")}},
            {},
            {L("Shaking all the time: without rhythm it is just a shaky shot.",
               "Abanar o tempo todo: sem ritmo, é só um plano tremido.")},
            L("Cut a 10-second clip to a song and wiggle on every other beat.",
              "Monta um vídeo de 10 segundos com uma música e abana em tempos alternados."),
            "wiggle", {}, {"handheld", "buckleUp"}, {}, {}),

        Technique::move(
            "rotation3D", L("3D Rotation", "Rotação 3D"), {"Multi-axis orbit"}, Difficulty::advanced,
            L("The camera orbits an object on several axes at once, tumbling around it while keeping it centred.",
              "A câmara contorna um objeto em vários eixos ao mesmo tempo e gira à volta dele, sempre centrado."),
            L("Spectacle and fascination: the object becomes the centre of a spinning universe.",
              "Espetáculo e fascínio: o objeto torna-se o centro de um universo a girar."),
            {L("Orbit the object with the gimbal while slowly rolling the camera, keeping the object centred, or build "
               "the tumble in post from a turntable shot.",
               "Contorna o objeto com o gimbal enquanto rodas a câmara devagar sobre o eixo da objetiva, sempre com o "
               "objeto ao centro, ou cria a rotação na pós a partir de um plano de prato giratório.")},
            {{ShootType::product, L("A perfume bottle tumbling in space for a launch ad.",
                                    "Um frasco de perfume a girar no espaço para um anúncio de lançamento.")}},
            {{GearKind::gimbal, L("Gimbal combining orbit and roll.", "Gimbal a combinar órbita e rotação.")},
             {GearKind::postVFX,
              L("Rotate and tilt a turntable shot in post.", "Roda e inclina um plano de prato giratório na pós.")}},
            {},
            {L("Losing the centre: the object swings around instead of turning in place.",
               "Perder o centro: o objeto balança em vez de rodar no lugar.")},
            L("Orbit a bottle 90° on a table while rolling 45°, keeping it centred.",
              "Contorna uma garrafa 90° numa mesa enquanto rodas 45°, sempre com ela ao centro."),
            "rotation-3d", {}, {"lazySusan", "orbit"}, {}, {}),

        Technique::move(
            "earthZoom", L("Earth Zoom", "Zoom da Terra"), {"Space zoom", "Globe zoom"}, Difficulty::advanced,
            L("A continuous dive from space down to a precise spot on Earth.",
              "Um mergulho contínuo do espaço até um ponto preciso da Terra."),
            L("Epic scale and a sense of place: from the whole planet down to one spot, this moment matters.",
              "Escala épica e sentido de lugar: do planeta inteiro até um ponto, este momento importa."),
            {L("Build the zoom in post from satellite imagery, blend it into a drone shot descending onto the "
               "location, and finish on the ground.",
               "Cria o zoom na pós a partir de imagens de satélite, funde-o com um plano de drone a descer sobre o "
               "local e acaba no chão.")},
            {{ShootType::wedding, L("From space down to the wedding venue.", "Do espaço até ao local do casamento.")},
             {ShootType::realEstate,
              L("From the globe down to the property's street.", "Do globo até à rua do imóvel.")}},
            {{GearKind::postVFX,
              L("Satellite-imagery zoom built in post.", "Zoom com imagens de satélite criado na pós.")},
             {GearKind::drone,
              L("Drone descent for the last part of the dive.", "Descida de drone para a última parte do mergulho.")}},
            {},
            {L("A visible jump between the satellite zoom and the drone shot: match the angle and the colour.",
               "Um salto visível entre o zoom de satélite e o plano de drone: iguala o ângulo e a cor.")},
            L("Build a 5-second earth zoom onto your street and join it to a 10-second drone descent.",
              "Cria um zoom da Terra de 5 segundos até à tua rua e junta-o a uma descida de drone de 10 segundos."),
            "earth-zoom", {}, {"aerial", "superDolly"}, {}, {}),
    };
    // Hands back the static itself, so the table is not rebuilt on later calls. Each caller gets
    // the same object, with entries in the order in which they appear above.
    return table;
}

} // namespace MovementCatalogC
