/*
 * Builds a fixed, read-only catalogue of sixteen camera-movement techniques and hands it out
 * through one accessor. Each entry is a single Technique::move call whose positional arguments
 * appear in the same order throughout. That order is: a camelCase id, a name built with L, a list
 * of plain-string aliases and a Difficulty. Then come L texts and lists of L texts, lists pairing
 * a ShootType or a GearKind with L text, a hyphenated slug, lists of other technique ids, and in
 * some entries a list of film references. The list is built once, on the first call to all(), and
 * every later call returns that same object.
 */
#include "TechniqueTables.h"

// Rigs on bodies and vehicles, walking shots, hyperlapse, slider, turntable, motion control and
// other specialist moves. Big-production rigs come with the solo way of getting close to them.

namespace MovementCatalogB {

// Returns a const reference to a function-local static, so callers read the one shared list and
// cannot change it. The reference stays valid until the program exits, so holding on to it beyond
// the call is fine. No arguments and no error path: the result is always the same sixteen entries
// in the order written below.
const QList<Technique> &all()
{
    static const QList<Technique> table = {
        Technique::move(
            "doubleDolly", L("Double Dolly", "Duplo Dolly"), {"Spike Lee dolly", "Floating dolly"},
            Difficulty::advanced,
            L("The actor stands on a moving dolly while the camera rides another one, so they glide through space "
              "without walking.",
              "O ator está numa plataforma em movimento e a câmara noutra, por isso desliza pelo espaço sem andar."),
            L("Dreamlike and uncanny: the character floats through the world, carried by something bigger than "
              "themselves.",
              "Onírico e estranho: a personagem flutua pelo mundo, levada por algo maior do que ela."),
            {L("The solo version: put the subject on a skateboard or a wheelchair pushed by a friend, and walk "
               "backwards in front of them with the gimbal at the same speed.",
               "A versão a solo: põe o sujeito num skate ou numa cadeira de rodas empurrada por um amigo e recua à "
               "frente dele com o gimbal à mesma velocidade.")},
            {{ShootType::social,
              L("A surreal beat where the creator glides toward the camera on a big moment.",
                "Um momento surreal em que o criador de conteúdos desliza para a câmara numa revelação importante.")}},
            {{GearKind::gimbal, L("Gimbal walking backwards, with the subject on a rolling platform.",
                                  "Gimbal a recuar, com o sujeito numa plataforma com rodas.")}},
            {},
            {L("Letting the subject's feet show: the illusion breaks.",
               "Deixar ver os pés do sujeito: a ilusão quebra-se.")},
            L("Sit a friend on an office chair and have someone push it toward you while you walk back with the "
              "gimbal, framed from the chest up.",
              "Senta um amigo numa cadeira de escritório e pede a alguém que a empurre para ti enquanto recuas com o "
              "gimbal, com enquadramento do peito para cima."),
            "double-dolly", {}, {"lead", "dolly"}, {},
            {L("Malcolm X (1992): Denzel Washington glides along the street toward his fate.",
               "Malcolm X (1992): Denzel Washington desliza pela rua ao encontro do seu destino.")}),

        Technique::move(
            "snorricam", L("SnorriCam"), {"Body mount", "Chest rig"}, Difficulty::advanced,
            L("The camera is rigged to the actor's body facing them, so their face stays fixed while the world swings "
              "around.",
              "A câmara é presa ao corpo do ator, virada para ele: o rosto fica fixo enquanto o mundo gira à volta."),
            L("Intoxication, panic or disorientation: the face is locked while the world lurches around it.",
              "Embriaguez, pânico ou desorientação: o rosto fica fixo enquanto o mundo cambaleia à volta dele."),
            {L("The solo version: hold the A7 V at arm's length by the SmallRig handle at 24mm, pointing back at your "
               "face, and keep your arm rigid as you move.",
               "A versão a solo: segura a A7 V com o braço esticado pela pega SmallRig a 24mm, virada para o teu "
               "rosto, e mantém o braço rígido enquanto te moves.")},
            {{ShootType::social, L("A disorienting selfie walk through a crowd.",
                                   "Uma caminhada em selfie desorientadora no meio da multidão.")}},
            {{GearKind::handle, L("SmallRig handle at arm's length, arm rigid, as a makeshift body rig.",
                                  "Pega SmallRig com o braço esticado e rígido, como rig de corpo improvisado.")}},
            {},
            {L("A loose arm: the face drifts in the frame and the effect is lost.",
               "Um braço solto: o rosto desliza no quadro e o efeito perde-se.")},
            L("Walk 10 m holding the camera at arm's length toward your face and check that your face never moves in "
              "the frame.",
              "Caminha 10 m com a câmara no braço esticado virada para o rosto e verifica que o rosto nunca se mexe no "
              "quadro."),
            "snorricam", {}, {"lockedOn", "handheld"}, {},
            {L("Requiem for a Dream (2000): the camera is strapped to the actors as their world spins out of control.",
               "A Vida Não É um Sonho (2000): a câmara vai presa aos atores enquanto o mundo deles fica fora de "
               "controlo.")}),

        Technique::move(
            "lockedOn", L("Locked On", "Câmara Presa"), {"Hard mount", "Object mount"}, Difficulty::medium,
            L("The camera is rigidly mounted to a moving object (bike, board, car), so the object stays fixed and the "
              "world moves.",
              "A câmara é fixada a um objeto em movimento (bicicleta, prancha, carro): o objeto fica fixo e o mundo "
              "mexe-se."),
            L("Speed and point of view: the object is our anchor and the world rushes past it.",
              "Velocidade e ponto de vista: o objeto é a nossa âncora e o mundo passa a correr à volta dele."),
            {L("Fix the camera rigidly to the bike, board or car with a suction or clamp mount, keep part of the "
               "object in frame, and secure it with a safety line.",
               "Fixa a câmara rigidamente à bicicleta, à prancha ou ao carro com um suporte de ventosa ou de grampo, "
               "mantém parte do objeto no quadro e prende-a com um cabo de segurança.")},
            {{ShootType::social, L("A bike or skateboard ride with the board fixed in the frame.",
                                   "Um passeio de bicicleta ou de skate com o veículo fixo no quadro.")}},
            {{GearKind::carMount, L("Car mount (suction or clamp) with a safety line.",
                                    "Suporte para carro (ventosa ou grampo) com cabo de segurança.")}},
            {},
            {L("Too little of the object in frame: without the anchor it is just a shaky point of view.",
               "Pouco do objeto no quadro: sem a âncora, é só um ponto de vista tremido.")},
            L("Mount the camera on a trolley or a bike, roll 20 m slowly and check that the mount doesn't wobble.",
              "Monta a câmara num carrinho ou numa bicicleta, anda 20 m devagar e verifica que o suporte não abana."),
            "locked-on", {}, {"snorricam", "fixedCam", "carGrip"}, {}, {}),

        Technique::move(
            "walkAndTalk", L("Walk and Talk", "Conversa a Andar"), {}, Difficulty::medium,
            L("Two or more people talk while walking, and the camera leads in front, keeping a steady two-shot.",
              "Duas ou mais pessoas conversam enquanto caminham e a câmara recua à frente delas para manter um plano a "
              "dois estável."),
            L("Energy and momentum: the conversation is going somewhere, and so is the story.",
              "Energia e impulso: a conversa vai a algum lado, e a história também."),
            {L("Walk backwards in front of the pair at their pace, holding a two-shot from the waist up.",
               "Recua à frente do par ao ritmo deles, com um plano a dois da cintura para cima."),
             L("Plan the route and have a spotter guide you with a hand on your shoulder.",
               "Planeia o percurso e pede a alguém que te guie com a mão no teu ombro.")},
            {{ShootType::interview, L("A founder and a colleague talk while crossing the office.",
                                      "Uma fundadora e um colega conversam enquanto atravessam o escritório.")},
             {ShootType::realEstate, L("The agent walks the buyer through the house while they talk.",
                                       "A agente percorre a casa com o comprador enquanto conversam.")}},
            {{GearKind::gimbal, L("Gimbal walking backwards: the smoothest walk and talk.",
                                  "Gimbal a recuar: a conversa a andar mais suave.")},
             {std::nullopt, L("Handheld with the handle and Active SteadyShot at 24mm.",
                              "Na mão com a pega e o SteadyShot Ativo a 24mm.")}},
            {L("Tracking AF on the speaker's face, and around f/4 to keep both people sharp.",
               "AF de seguimento no rosto de quem fala e cerca de f/4 para manter as duas pessoas nítidas.")},
            {L("Walking too fast for the talent: they rush their lines.",
               "Andar depressa demais para quem fala: as falas saem apressadas.")},
            L("Film two friends walking and talking for 30 m, holding the two-shot without a cut.",
              "Filma dois amigos a andar e a conversar ao longo de 30 m, sempre no plano a dois, sem cortes."),
            "walk-and-talk", {}, {"lead", "steadicam"}, {},
            {L("Birdman (2014): long walk-and-talks through the backstage corridors of a theatre.",
               "Birdman (2014): longas conversas a andar pelos corredores dos bastidores de um teatro.")}),

        Technique::move(
            "hyperlapse", L("Hyperlapse"), {"Moving time-lapse"}, Difficulty::advanced,
            L("A time-lapse where the camera also travels a long distance, frame by frame, creating fast, smooth "
              "motion through space and time.",
              "Um timelapse em que a câmara também percorre uma grande distância, fotograma a fotograma, o que cria um "
              "movimento rápido e suave no espaço e no tempo."),
            L("Time and distance compressed: a journey or a city rushes by in seconds, full of energy.",
              "Tempo e distância comprimidos: uma viagem ou uma cidade passa em segundos, cheia de energia."),
            {L("Pick a fixed point to aim at, take one photo, move the tripod one step (about 50 cm), aim at the point "
               "again and repeat.",
               "Escolhe um ponto fixo, tira uma foto, avança o tripé um passo (cerca de 50 cm), volta a apontar ao "
               "ponto e repete."),
             L("Or use the gimbal's hyperlapse mode while walking slowly, and stabilise the sequence in post.",
               "Ou usa o modo de hyperlapse do gimbal a andar devagar e estabiliza a sequência na pós.")},
            {{ShootType::event, L("The venue filling up over an hour, crossing the hall in 10 seconds.",
                                  "O espaço a encher durante uma hora, a atravessar o salão em 10 segundos.")},
             {ShootType::social, L("A city walk compressed into a 5-second intro.",
                                   "Um passeio pela cidade comprimido numa introdução de 5 segundos.")}},
            {{GearKind::tripod,
              L("Tripod moved step by step, one photo per step.", "Tripé movido passo a passo, uma foto por passo.")},
             {GearKind::gimbal,
              L("Gimbal in hyperlapse mode, walking slowly.", "Gimbal em modo hyperlapse, a andar devagar.")}},
            {L("Manual exposure, manual white balance and manual focus, so the frames don't flicker.",
               "Exposição, equilíbrio de brancos e foco manuais, para as imagens não piscarem.")},
            {L("Aiming carelessly between photos: the sequence jumps and can't be stabilised.",
               "Apontar sem cuidado entre fotos: a sequência salta e não se consegue estabilizar.")},
            L("Take 100 photos along 50 m of street, one step apart, all aimed at the same building.",
              "Tira 100 fotos ao longo de 50 m de rua, a um passo umas das outras, todas apontadas ao mesmo edifício."),
            "hyperlapse", {}, {"follow"}, {}, {}),

        Technique::move(
            "slider", L("Slider Shot", "Plano de Slider"), {}, Difficulty::easy,
            L("The camera glides along a short rail (60–120 cm): sideways, forward or vertically, with perfect "
              "smoothness.",
              "A câmara desliza num carril curto (60–120 cm): para o lado, para a frente ou na vertical, com suavidade "
              "perfeita."),
            L("Polish and depth: a short, silky move that makes any scene look produced.",
              "Acabamento e profundidade: um movimento curto e sedoso que faz qualquer cena parecer produzida."),
            {L("Level the slider on a tripod or on the floor and mark the start and end points.",
               "Nivela o slider num tripé ou no chão e marca o ponto inicial e o final."),
             L("Move at a constant speed over 5–10 seconds, with an object in the foreground for depth.",
               "Move a uma velocidade constante durante 5–10 segundos, com um objeto em primeiro plano para dar "
               "profundidade.")},
            {{ShootType::product,
              L("A slow slide past a watch on a table.", "Um deslize lento a passar por um relógio numa mesa.")},
             {ShootType::interview, L("A slow slide on the B-cam during the interview.",
                                      "Um deslize lento na câmara B durante a entrevista.")}},
            {{GearKind::slider,
              L("Slider of 60–120 cm, on a tripod or on the floor.", "Slider de 60–120 cm, num tripé ou no chão.")}},
            {},
            {L("A slider that isn't level: the horizon drifts during the move.",
               "Um slider desnivelado: o horizonte desliza durante o movimento.")},
            L("Do the three slider moves on the same object: sideways, forward and vertical.",
              "Faz os três movimentos de slider no mesmo objeto: para o lado, para a frente e na vertical."),
            "slider", {}, {"truck", "parallax", "dolly"}, {}, {}),

        Technique::move(
            "lazySusan", L("Lazy Susan", "Prato Giratório"), {"Turntable shot"}, Difficulty::easy,
            L("The camera stays still while the product rotates on a turntable in front of it.",
              "A câmara fica parada enquanto o produto roda num prato giratório à sua frente."),
            L("Clean, calm inspection: the product shows every side, as if presenting itself.",
              "Inspeção limpa e calma: o produto mostra todos os lados, como se se apresentasse sozinho."),
            {L("Lock the camera on the tripod, centre the product on the turntable and turn it slowly and evenly (a "
               "motorised one helps).",
               "Bloqueia a câmara no tripé, centra o produto no prato giratório e roda-o devagar e de forma regular "
               "(um motorizado ajuda).")},
            {{ShootType::product, L("A 360° turn of a trainer for an online shop.",
                                    "Uma volta de 360° a uma sapatilha para uma loja online.")},
             {ShootType::social, L("A dish spinning slowly as the hook of a food reel.",
                                   "Um prato de comida a rodar devagar como gancho de um vídeo de culinária.")}},
            {{GearKind::tripod,
              L("Tripod locked off in front of a turntable.", "Tripé fixo em frente a um prato giratório.")}},
            {},
            {L("A product off the centre: it wobbles around the turntable.",
               "Um produto fora do centro: balança à volta do prato.")},
            L("Turn a mug one full turn in 10 seconds and check that it stays in the centre.",
              "Roda uma caneca uma volta completa em 10 segundos e confirma que fica ao centro."),
            "lazy-susan", {}, {"rotation3D", "orbit"}, {}, {}),

        Technique::move(
            "boltCam", L("Bolt Cam"), {"Robotic high-speed", "Bolt"}, Difficulty::advanced,
            L("A high-speed robotic arm whips the camera around a subject (often in slow motion) and stops dead on a "
              "hero angle.",
              "Um braço robótico de alta velocidade atira a câmara à volta do sujeito (muitas vezes em câmara lenta) e "
              "trava a seco num ângulo heroico."),
            L("Premium, hyper-precise commercial energy: drinks, food, cars.",
              "Energia comercial premium e hiperprecisa: bebidas, comida, carros."),
            {L("Rented with an operator for big commercials; the solo version is a fast gimbal arc plus slow motion.",
               "Aluga-se com operador para grandes anúncios; a versão a solo é um arco rápido de gimbal com câmara "
               "lenta.")},
            {{ShootType::product, L("Wine pour or splash shots.", "Planos de vinho a verter ou salpicos.")}},
            {{GearKind::motionControl, L("Bolt robot (rental).", "Robô Bolt (aluguer).")},
             {GearKind::gimbal,
              L("Approximate with a fast gimbal arc at 100p.", "Aproxima com um arco rápido de gimbal a 100p.")}},
            {L("Shoot 4K 100p (S35 crop) or FHD 200p for the slow-motion splash.",
               "Filma em 4K 100p (recorte S35) ou FHD 200p para o salpico em câmara lenta.")},
            {L("Too little light for high frame rates: light the product hard.",
               "Pouca luz para cadências altas: ilumina o produto com força.")},
            L("Shoot a water pour into a glass at 100p with a fast handheld arc.",
              "Filma água a verter num copo a 100p com um arco rápido na mão."),
            "bolt-cam", {}, {"roboArm", "orbit"}, {}, {}),

        Technique::move(
            "choreo", L("Choreographed Camera", "Câmara Coreografada"), {"Dance camera"}, Difficulty::advanced,
            L("The camera's movement is rehearsed with the performer's movement, so they move together like dance "
              "partners.",
              "O movimento da câmara é ensaiado com o do intérprete, para se moverem juntos como parceiros de dança."),
            L("Flow and harmony: camera and performer become one movement, like a dance.",
              "Fluidez e harmonia: a câmara e o intérprete tornam-se um só movimento, como numa dança."),
            {L("Rehearse with the performer count by count, marking where the camera is on each beat, then shoot the "
               "full take several times.",
               "Ensaia com o intérprete tempo a tempo, marca onde está a câmara em cada tempo e depois filma o take "
               "completo várias vezes.")},
            {{ShootType::social, L("A dance reel where the camera answers every step.",
                                   "Um vídeo de dança em que a câmara responde a cada passo.")},
             {ShootType::wedding, L("The first dance with the camera circling in time with the couple.",
                                    "A primeira dança com a câmara a circular ao ritmo dos noivos.")}},
            {{GearKind::gimbal, L("Gimbal for long, flowing moves.", "Gimbal para movimentos longos e fluidos.")},
             {std::nullopt, L("Handheld with the handle for short, energetic moves.",
                              "Na mão com a pega para movimentos curtos e enérgicos.")}},
            {},
            {L("Shooting without rehearsal: camera and performer drift apart.",
               "Filmar sem ensaio: a câmara e o intérprete desencontram-se.")},
            L("Choreograph 8 counts with a friend: they step forward, you step back; they turn, you arc.",
              "Coreografa 8 tempos com um amigo: ele avança, tu recuas; ele roda, tu fazes um arco."),
            "choreo", {}, {"orbit", "gimbal"}, {}, {}),

        Technique::move(
            "conveyor",
            L("Conveyor Shot", "Plano de Tapete"), {}, Difficulty::medium,
            L("The camera moves at the same speed as objects on a conveyor, so they stay still in frame while the "
              "background slides.",
              "A câmara move-se à mesma velocidade dos objetos num tapete rolante, por isso ficam parados no quadro "
              "enquanto o fundo desliza."),
            L("Rhythm and order: the objects hold still while the world flows past behind them.",
              "Ritmo e ordem: os objetos ficam parados enquanto o mundo desliza atrás deles."),
            {L("Move the camera on the slider at exactly the speed of the belt, so the item stays in the same place in "
               "the frame.",
               "Move a câmara no slider exatamente à velocidade do tapete, para o objeto ficar no mesmo sítio do "
               "quadro.")},
            {{ShootType::product,
              L("Bottles on a production line held still while the factory slides past.",
                "Garrafas numa linha de produção paradas no quadro enquanto a fábrica desliza atrás.")}},
            {{GearKind::slider,
              L("Slider beside the belt, matched to its speed.", "Slider ao lado do tapete, à mesma velocidade.")},
             {GearKind::gimbal, L("Gimbal, walking beside the belt for longer lines.",
                                  "Gimbal, a andar ao lado do tapete para linhas mais longas.")}},
            {},
            {L("Mismatched speeds: the product creeps across the frame.",
               "Velocidades diferentes: o produto desliza pelo quadro.")},
            L("Have a friend pull a tray along a table while you slide beside it, keeping the object on it centred.",
              "Pede a um amigo que puxe um tabuleiro ao longo de uma mesa enquanto deslizas ao lado dele, com o objeto "
              "sempre ao centro."),
            "conveyor", {}, {"tracking", "slider"}, {}, {}),

        Technique::move(
            "falling", L("Falling Camera", "Câmara em Queda"), {"Drop shot"}, Difficulty::advanced,
            L("The camera drops vertically, accelerating, as if falling.",
              "A câmara cai na vertical, a acelerar, como se estivesse a cair."),
            L("Vertigo and loss of control: the viewer feels the drop in their stomach.",
              "Vertigem e perda de controlo: o espetador sente a queda no estômago."),
            {L("Drop the drone straight down at its full descent speed with the camera pointing down, or fake the fall "
               "in post with a fast, accelerating scale.",
               "Desce o drone a pique à velocidade máxima de descida, com a câmara virada para baixo, ou simula a "
               "queda na pós com uma escala rápida e a acelerar.")},
            {{ShootType::social, L("A dramatic drop as a transition from the sky to the ground.",
                                   "Uma queda dramática como transição do céu para o chão.")}},
            {{GearKind::drone, L("Drone descending vertically at full speed, camera pointing down.",
                                 "Drone a descer na vertical à velocidade máxima, com a câmara virada para baixo.")},
             {GearKind::postVFX, L("Accelerating scale and motion blur added in post.",
                                   "Escala a acelerar e desfoque de movimento acrescentados na pós.")}},
            {},
            {L("Dropping a real camera: it destroys the gear and endangers people below.",
               "Deixar cair uma câmara a sério: destrói o equipamento e põe em perigo quem está em baixo.")},
            L("Fake a 2-second fall in the edit: start on a wide from above, scale in fast and cut on the blur.",
              "Simula uma queda de 2 segundos na edição: começa num plano geral visto de cima, aumenta a escala "
              "depressa e corta no desfoque."),
            "falling", {}, {"crane", "aerial"}, {}, {}),

        Technique::move(
            "fixedCam",
            L("Fixed Cam", "Câmara Fixa a um Objeto"), {"Car interior mount", "Dashboard shot"}, Difficulty::easy,
            L("The camera is fixed inside a vehicle or onto an object, filming its occupants while the outside world "
              "moves past.",
              "A câmara é fixada dentro de um veículo ou num objeto e filma os ocupantes enquanto o mundo lá fora "
              "passa."),
            L("Intimacy in motion: we sit with the people inside while the world goes by.",
              "Intimidade em movimento: sentamo-nos com as pessoas lá dentro enquanto o mundo passa."),
            {L("Mount the camera on the dashboard or the windscreen with a suction mount at 24mm, framing the "
               "occupants with the window behind them.",
               "Monta a câmara no tablier ou no para-brisas com um suporte de ventosa a 24mm e enquadra os ocupantes "
               "com a janela atrás deles.")},
            {{ShootType::wedding,
              L("The couple in the car after the ceremony.", "Os noivos no carro depois da cerimónia.")},
             {ShootType::social, L("A car-talk video with the driver in frame.",
                                   "Um vídeo de conversa no carro com o condutor no quadro.")}},
            {{GearKind::carMount, L("Car mount with a suction cup on the dashboard or the windscreen.",
                                    "Suporte para carro com ventosa no tablier ou no para-brisas.")}},
            {},
            {L("Exposing for the faces and blowing out the windows.", "Expor para os rostos e queimar as janelas.")},
            L("Mount the camera inside a parked car and film a 1-minute conversation with the view outside.",
              "Monta a câmara dentro de um carro estacionado e filma uma conversa de 1 minuto com a vista lá fora."),
            "fixed-cam", {}, {"lockedOn", "carGrip"}, {}, {}),

        Technique::move(
            "omnidirectional", L("Omnidirectional", "Omnidirecional"), {"Free-flow move"}, Difficulty::advanced,
            L("One continuous move that combines directions: sideways, up, turning, drifting freely through space.",
              "Um movimento contínuo que combina direções: para o lado, para cima, a rodar, a flutuar livremente pelo "
              "espaço."),
            L("Weightless freedom: the camera seems to float in every direction at once, as in a dream.",
              "Liberdade sem peso: a câmara parece flutuar em todas as direções ao mesmo tempo, como num sonho."),
            {L("Combine two or three moves at once with the gimbal: walk sideways while rising and slowly turning, in "
               "one continuous flow.",
               "Combina dois ou três movimentos ao mesmo tempo com o gimbal: anda para o lado enquanto sobes e rodas "
               "devagar, num fluxo contínuo.")},
            {{ShootType::event, L("Float through a gala room, from the tables up to the chandeliers.",
                                  "Flutuar por uma sala de gala, das mesas até aos lustres.")}},
            {{GearKind::gimbal,
              L("Gimbal, combining steps, rises and turns.", "Gimbal, a combinar passos, subidas e rotações.")},
             {GearKind::drone, L("Drone combining climb, turn and sideways travel outdoors.",
                                 "Drone a combinar subida, rotação e deslocação lateral no exterior.")}},
            {},
            {L("Combining moves without a destination: the shot feels aimless.",
               "Combinar movimentos sem destino: o plano parece sem rumo.")},
            L("In one 15-second take, travel left, rise and turn to end on an object you chose beforehand.",
              "Num take de 15 segundos, desloca-te para a esquerda, sobe e roda até acabar num objeto escolhido "
              "antes."),
            "omnidirectional", {}, {"wandering", "steadicam"}, {}, {}),

        Technique::move(
            "passThrough", L("Pass Through", "Atravessar"), {"Fly-through", "Window pass"}, Difficulty::advanced,
            L("The camera flies through an opening (a window, door or gap) from one space into another in one "
              "continuous move.",
              "A câmara passa por uma abertura (janela, porta ou fresta) de um espaço para outro num único movimento "
              "contínuo."),
            L("Seamless wonder: two spaces become one journey that invites the viewer inside.",
              "Encanto sem cortes: dois espaços tornam-se uma só viagem que convida o espetador a entrar."),
            {L("Choose an opening at least twice as wide as the rig and go through its centre at a steady speed.",
               "Escolhe uma abertura pelo menos duas vezes mais larga do que o equipamento e passa pelo centro dela a "
               "uma velocidade constante."),
             L("Expose for the space you arrive in, so the end of the shot is clean.",
               "Expõe para o espaço onde chegas, para o fim do plano ficar limpo.")},
            {{ShootType::realEstate, L("Fly from the garden through an open window into the living room.",
                                       "Voar do jardim por uma janela aberta até à sala.")},
             {ShootType::event,
              L("Pass through the venue doors into the party.", "Passar pelas portas do espaço até à festa.")}},
            {{GearKind::drone, L("Small drone (cinewhoop) flown by a licensed pilot.",
                                 "Drone pequeno (cinewhoop) pilotado por um piloto licenciado.")},
             {GearKind::gimbal, L("Gimbal carried through a door or a window at walking pace.",
                                  "Gimbal levado por uma porta ou uma janela a passo.")}},
            {},
            {L("Clipping the frame of the opening: one bump ruins the illusion.",
               "Tocar no caixilho da abertura: um toque estraga a ilusão.")},
            L("Walk through a doorway with the gimbal from a bright room into a dark one and end on a subject in the "
              "second room.",
              "Passa uma porta com o gimbal de uma divisão clara para uma escura e acaba num sujeito na segunda "
              "divisão."),
            "pass-through", {}, {"throughObject", "fpvDrone", "reveal"}, {}, {}),

        Technique::move(
            "wandering", L("Wandering Camera", "Câmara Errante"), {"Drifting camera"}, Difficulty::medium,
            L("The camera drifts slowly and curiously through a space without a fixed target, like an observer "
              "exploring.",
              "A câmara flutua lenta e curiosamente por um espaço sem alvo fixo, como um observador a explorar."),
            L("Curiosity and calm: the viewer is invited to look around and discover the space at their own pace.",
              "Curiosidade e calma: o espetador é convidado a olhar em volta e a descobrir o espaço ao seu ritmo."),
            {L("Drift slowly with the gimbal and let the camera turn to the details that catch your eye, with no fixed "
               "target.",
               "Flutua devagar com o gimbal e deixa a câmara virar-se para os detalhes que te chamam a atenção, sem "
               "alvo fixo.")},
            {{ShootType::realEstate, L("A slow drift through a sunlit room, lingering on textures.",
                                       "Um passeio lento por uma divisão com sol, a demorar nas texturas.")},
             {ShootType::wedding, L("Drift through the empty venue before the guests arrive.",
                                    "Passear pelo espaço vazio antes de chegarem os convidados.")}},
            {{GearKind::gimbal, L("Gimbal at a slow, wandering pace.", "Gimbal a um ritmo lento e errante.")},
             {std::nullopt, L("Handheld with the handle and Active SteadyShot, moving gently.",
                              "Na mão com a pega e o SteadyShot Ativo, a mover com suavidade.")}},
            {},
            {L("Wandering too fast: curiosity turns into nervousness.",
               "Passear depressa demais: a curiosidade passa a nervosismo.")},
            L("Film a 30-second drift through a room and find three details without stopping.",
              "Filma um passeio de 30 segundos por uma divisão e encontra três detalhes sem parar."),
            "wandering", {}, {"omnidirectional", "steadicam"}, {}, {}),

        Technique::move(
            "headTracking", L("Head Tracking", "Seguimento da Cabeça"), {}, Difficulty::advanced,
            L("The camera follows the subject's head precisely, keeping it locked in the same place in frame while the "
              "body and background move.",
              "A câmara segue a cabeça do sujeito com precisão e mantém-na fixa no mesmo sítio do quadro enquanto o "
              "corpo e o fundo se mexem."),
            L("Intense focus on one person: their face holds still while their world moves, pulling us into their "
              "head.",
              "Foco intenso numa pessoa: o rosto fica parado enquanto o mundo dela se mexe e puxa-nos para dentro da "
              "sua cabeça."),
            {L("Follow the head closely with the gimbal, then lock it perfectly in post with a tracker that stabilises "
               "on the face.",
               "Segue a cabeça de perto com o gimbal e depois fixa-a na perfeição na pós com um tracker que estabiliza "
               "sobre o rosto.")},
            {{ShootType::social, L("A dancer's head locked in frame while the body moves wildly.",
                                   "A cabeça de um bailarino fixa no quadro enquanto o corpo se mexe à vontade.")}},
            {{GearKind::gimbal, L("Gimbal following the head closely.", "Gimbal a seguir a cabeça de perto.")},
             {GearKind::postVFX,
              L("Track the face in post and stabilise on it, cropping into a wider frame.",
                "Segue o rosto com tracking na pós e estabiliza sobre ele, a recortar um plano mais aberto.")}},
            {L("Shoot wider, at 24mm in 4K, to leave room for the crop when you stabilise.",
               "Filma mais aberto, a 24mm em 4K, para teres margem de recorte ao estabilizar.")},
            {L("A slow shutter: the face smears even when the tracker holds it still.",
               "Um obturador lento: o rosto fica arrastado mesmo quando o tracker o segura no lugar.")},
            L("Film a friend nodding and dancing, then stabilise on their nose in the edit.",
              "Filma um amigo a abanar a cabeça e a dançar e depois estabiliza sobre o nariz dele na edição."),
            "head-tracking", {}, {"tracking", "follow"}, {}, {}),
    };
    // Hands back the static itself, not a local, so the reference outlives this call. Callers that
    // need a changed list must copy it first, because the returned reference is const.
    return table;
}

} // namespace MovementCatalogB
