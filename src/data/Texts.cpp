/*
 * Builds the strings shown in one language and names its months. textsFor() starts from the
 * English set, replaces it with the set whose code matches, and then stores the requested code in
 * LNG. Texts::getMese() later reads LNG to choose a calendar, so months can appear in a language
 * that has no texts of its own. The two tables are searched separately: kLanguages holds functions
 * that run when their code is picked, kCalendars holds finished month names. English has a row in
 * neither and is what both searches fall back to.
 */
#include "data/Texts.h"

#include <cstddef>

namespace dudezaru {
namespace {

// clang-format off
constexpr std::array<std::string_view, 11> kEnglishTitles{
    "", "PILL V16", "PILL V26", "PILL GHOSTITIS", "PILL MORPHEITIS", "CYCLOPITIS",
    "ANTI-CYCLOPITIS", "COLOR POTION", "EYES COLOR POTION", "BODY PILL", "NO FRECKLES"};

// The one translated set of titles; the other builders use kEnglishTitles. Entry n names medicine
// n and has to agree with entry n of sMEDICINA: 5 is CICLOPITE, and text 5 is about turning into a
// cyclops. Entry 0 only fills the place below medicine 1, so eleven entries cover the ten of
// NUMMEDICINE.
constexpr std::array<std::string_view, 11> kItalianTitles{
    "", "PILLOLA V16", "PILLOLA V26", "PILLOLA GHOSTITE", "PILLOLA MORPHEO", "CICLOPITE",
    "ANTI-CICLOPITE", "POZIONE COLORE", "POZIONE COLORE OCCHI", "PILLOLA CORPO", "NO LENTIGINI"};

// The English set, and also the default that textsFor() begins with. The designated initialisers
// have to follow the order in which Texts declares its members, and a member left out takes its
// default, as ALTROFONT and leading do here. The numbered lists count from 1 after a filler at 0:
// ten medicines, four lines of SOTTOTITOLO, eleven of sSINDACO. Line n says the same thing in each
// builder, so a line that is added, dropped or moved here needs the same change in the other
// seven.
Texts english() {
    return {
        .group = "en",
        .languageFrame = 1,
        .sGIORNO = "DAY",
        .sGIORNI = "DAYS",
        .sCONNESSO = "Connected!",
        .sMARKET = "Welcome to the Market!\nTouch the food to buy it! Every dish is unique... Try them all!",
        .sFARMACIA = "Welcome to the Pharmacy!\nTouch any object for more information!",
        .sMEDICINATITOLO = kEnglishTitles,
        .sMEDICINA = {
            "",
            "Get 60% more health! You'll need to stay with your Pomberl for a few minutes to make sure that the medicine works!",
            "Get 60% more health right away!",
            "To treat your Pomberl for Ghostitis, it's very effective!",
            "To treat your Pomberl for Morpheitis, it's very effective!",
            "Transform your Pomberl into a Cyclops!",
            "Allow your Pomberl to grow a second eye!",
            "Change the colour of your Pomberl!",
            "Change the colour of your Pomberl's eyes!",
            "Change the shape of your Pomberl!",
            "Gets rid of freckles! It's very effective!",
        },
        .SOTTOTITOLO = {
            "",
            "Long, long ago, the Dudezaru and the humans lived together in harmony. They cared for one another, and together they cared for the earth.",
            "But one sad day the Dudezaru began to vanish, a few at a time, until not a single one was left.",
            "The whole planet grew sad. The trees dried up, the sky turned dark, and even the very last eggs disappeared without a trace...",
            "Until today!",
        },
        .sSINDACO = {
            "",
            "Hello, human! Welcome to Vumb City, the little hidden town where we Dudezaru live.",
            "Would you like to look after a baby Pomberl?",
            "It's a big responsibility, you know! From the moment it hatches, your Pomberl will love you with all its heart and never leave you.",
            "In just a moment you will get to choose: will it be a girl or a boy?",
            "Your Pomberl will be one of a kind, with looks and a character all its own. Love it just as it is, like your own child!",
            "It will need lots of attention: feed it, cuddle it, wash it, nurse it, put it to bed when it's tired, and play together!",
            "It will love you from the very first moment, and I'm sure that you will love it right back!",
            "Our city has only just been built. Do visit the market and the pharmacy!",
            "And don't miss the general store, where you can buy everything your Pomberl needs.",
            "Soon we will open a town square, too, where you can meet the Dudezaru who live near you and have fun together.",
            "Well, that's all from me! Now choose an egg and let your adventure begin. Goodbye, and good luck!",
        },
    };
}

Texts italian() {
    return {
        .group = "it",
        .languageFrame = 2,
        .sGIORNO = "GIORNO",
        .sGIORNI = "GIORNI",
        .sCONNESSO = "Connesso!",
        .sMARKET = "Benvenuto al Market!\nTocca il cibo per comprarlo! Ogni piatto è unico... Provali tutti!",
        .sFARMACIA = "Benvenuto in Farmacia!\nTocca un oggetto per saperne di più!",
        .sMEDICINATITOLO = kItalianTitles,
        .sMEDICINA = {
            "",
            "Ottieni il 60% di salute in più! Resta qualche minuto con il tuo Pomberl perché la medicina faccia effetto!",
            "Ottieni subito il 60% di salute in più!",
            "Cura il tuo Pomberl dalla Ghostite: è molto efficace!",
            "Cura il tuo Pomberl dalla Morpheite: è molto efficace!",
            "Trasforma il tuo Pomberl in un ciclope!",
            "Fai crescere un secondo occhio al tuo Pomberl!",
            "Cambia il colore del tuo Pomberl!",
            "Cambia il colore degli occhi del tuo Pomberl!",
            "Cambia la forma del tuo Pomberl!",
            "Elimina le lentiggini! È molto efficace!",
        },
        .SOTTOTITOLO = {
            "",
            "Tanto, tanto tempo fa, i Dudezaru e gli umani vivevano in armonia. Si prendevano cura gli uni degli altri e, insieme, della terra.",
            "Ma un triste giorno i Dudezaru cominciarono a sparire, pochi alla volta, finché non ne rimase nemmeno uno.",
            "Tutto il pianeta si rattristò. Gli alberi seccarono, il cielo si oscurò e anche le ultime uova scomparvero nel nulla...",
            "Fino a oggi!",
        },
        .sSINDACO = {
            "",
            "Ciao, umano! Ti do il benvenuto a Vumb City, la piccola città nascosta dove viviamo noi Dudezaru.",
            "Ti piacerebbe prenderti cura di un cucciolo di Pomberl?",
            "È una grande responsabilità, sai? Appena nato, il tuo Pomberl ti amerà con tutto il cuore e non ti lascerà mai.",
            "Tra un attimo potrai scegliere: sarà una femminuccia o un maschietto?",
            "Il tuo Pomberl sarà unico al mondo, con un aspetto e un carattere tutti suoi. Amalo così com'è, come un figlio!",
            "Avrà bisogno di tante attenzioni: dagli da mangiare, coccolalo, lavalo, curalo, mettilo a nanna quando è stanco e gioca con lui!",
            "Ti vorrà bene fin dal primo istante, e sono sicuro che anche tu gliene vorrai!",
            "La nostra città è appena stata costruita. Vieni a visitare il market e la farmacia!",
            "E non perderti l'emporio, dove puoi comprare tutto ciò che serve al tuo Pomberl.",
            "Presto apriremo anche una piazza, dove potrai incontrare i Dudezaru che vivono vicino a te e divertirti con loro.",
            "Bene, è tutto! Ora scegli un uovo e che l'avventura abbia inizio. Arrivederci e buona fortuna!",
        },
    };
}

// Sets ALTROFONT and leading, which otherwise only chinese() does. sGIORNO and sGIORNI hold the
// same word, because the Japanese noun does not change with number, but both still have to be
// given. In UTF-8 a character such as 日 takes three bytes, so the size of these strings is not
// their number of characters, and cutting one at an arbitrary byte would break a character.
Texts japanese() {
    return {
        .group = "ja",
        .languageFrame = 3,
        .ALTROFONT = true,
        .leading = 2,
        .sGIORNO = "日",
        .sGIORNI = "日",
        .sCONNESSO = "接続しました!",
        .sMARKET = "マーケットへようこそ！\n食べ物をタッチして買ってね！どれも特別な味…ぜんぶ試してみて！",
        .sFARMACIA = "薬局へようこそ！\n気になるものをタッチすると説明が見られるよ！",
        .sMEDICINATITOLO = kEnglishTitles,
        .sMEDICINA = {
            "",
            "健康が60%アップ！薬が効くまで、数分間ポンベルのそばにいてあげてね！",
            "すぐに健康が60%アップ！",
            "ポンベルのオバケ病を治すよ。効き目ばつぐん！",
            "ポンベルのネムネム病を治すよ。効き目ばつぐん！",
            "ポンベルがひとつ目に変身！",
            "ポンベルにふたつ目の目ができるよ！",
            "ポンベルの色を変えよう！",
            "ポンベルの目の色を変えよう！",
            "ポンベルの形を変えよう！",
            "そばかすを消すよ！効き目ばつぐん！",
        },
        .SOTTOTITOLO = {
            "",
            "むかしむかし、デュードザルと人間はなかよく暮らしていました。おたがいを思いやり、力を合わせて大地を守っていたのです。",
            "ところがある悲しい日、デュードザルは少しずつ姿を消しはじめ、とうとう一匹もいなくなってしまいました。",
            "地球は悲しみにつつまれました。木は枯れ、空は暗くなり、最後のタマゴまで消えてしまったのです…",
            "そう、今日までは！",
        },
        .sSINDACO = {
            "",
            "こんにちは、人間さん！ここはヴァンブシティ。わしらデュードザルが暮らす、小さなひみつの町じゃ。",
            "ポンベルの赤ちゃんを育ててみないかね？",
            "責任は重大じゃぞ！生まれたその時から、ポンベルはきみが大好きになって、ずっとそばにいるんじゃ。",
            "もうすぐ選んでもらうぞ。女の子かな、それとも男の子かな？",
            "見た目も性格も、世界にたった一匹のポンベルじゃ。わが子のように、ありのままを愛しておくれ！",
            "お世話はたくさんあるぞ。ごはん、なでなで、おふろ、看病。疲れたら寝かせて、いっしょに遊ぶんじゃ！",
            "ポンベルはひと目できみを好きになる。きみもきっと大好きになるはずじゃ！",
            "この町はできたばかり。マーケットや薬局に行ってみるといい！",
            "雑貨屋さんもおすすめじゃ。ポンベルに必要なものが何でも買えるぞ。",
            "もうすぐ広場もできる。近くに住むデュードザルと出会って、いっしょに楽しめるぞ。",
            "わしの話はこれでおしまい！さあ、タマゴを選んで冒険を始めよう。それでは、元気でな！",
        },
    };
}

// Serves zh-CN and zh-TW alike: both get these simplified characters, the group zh and frame 4,
// and LNG alone tells them apart afterwards. The leading is 13 against 2 for Japanese, so
// ALTROFONT by itself does not decide the spacing. Pomberl, Dudezaru and Vumb City stay in Latin
// letters here, while japanese() spells them in katakana; a search for one of these names
// therefore misses the Japanese lines.
Texts chinese() {
    return {
        .group = "zh",
        .languageFrame = 4,
        .ALTROFONT = true,
        .leading = 13,
        .sGIORNO = "日",
        .sGIORNI = "天",
        .sCONNESSO = "连接！",
        .sMARKET = "欢迎来到市场！\n点一下食物就能购买！每道美食都独一无二……都来尝尝吧！",
        .sFARMACIA = "欢迎来到药店！\n点一下任意物品，了解更多信息！",
        .sMEDICINATITOLO = kEnglishTitles,
        .sMEDICINA = {
            "",
            "增加60%的健康值！请陪你的Pomberl几分钟，药才会见效！",
            "立即增加60%的健康值！",
            "治疗Pomberl的幽灵病，非常有效！",
            "治疗Pomberl的瞌睡病，非常有效！",
            "把你的Pomberl变成独眼宝宝！",
            "让你的Pomberl长出第二只眼睛！",
            "改变Pomberl的颜色！",
            "改变Pomberl眼睛的颜色！",
            "改变Pomberl的体形！",
            "去除雀斑！非常有效！",
        },
        .SOTTOTITOLO = {
            "",
            "很久很久以前，Dudezaru和人类和睦地生活在一起。他们互相照顾，也一起守护着大地。",
            "可是在悲伤的一天，Dudezaru开始一个接一个地消失，最后一个也不剩了。",
            "整个星球都陷入了悲伤。树木枯萎，天空变暗，就连最后的蛋也不见了踪影……",
            "直到今天！",
        },
        .sSINDACO = {
            "",
            "你好，人类！欢迎来到Vumb City，这是我们Dudezaru居住的秘密小城。",
            "你愿意照顾一只Pomberl宝宝吗？",
            "这可是很大的责任哦！从出生那一刻起，Pomberl就会全心全意地爱你，永远不离开你。",
            "马上就轮到你来选了：要女孩，还是男孩？",
            "你的Pomberl独一无二，有自己的长相和性格。请接纳它，像爱自己的孩子一样爱它！",
            "它需要很多关爱：喂它吃饭、抱抱它、给它洗澡、为它治病，累了哄它睡觉，还要陪它玩！",
            "它从第一眼起就会爱上你，我相信你也一定会爱上它！",
            "我们的城市刚刚建好，去市场和药店逛逛吧！",
            "也别错过百货店，Pomberl需要的东西在那里都能买到。",
            "不久我们还会开放广场，你可以在那里认识附近的Dudezaru，和他们一起玩。",
            "好啦，我说完了！现在选一个蛋，开始你的冒险吧。再见，祝你好运！",
        },
    };
}

Texts spanish() {
    return {
        .group = "es",
        .languageFrame = 5,
        .sGIORNO = "DÍA",
        .sGIORNI = "DÍAS",
        .sCONNESSO = "Conectado",
        .sMARKET = "¡Bienvenido al Mercado!\n¡Toca la comida para comprarla! Cada plato es único... ¡Pruébalos todos!",
        .sFARMACIA = "¡Bienvenido a la Farmacia!\n¡Toca cualquier objeto para saber más!",
        .sMEDICINATITOLO = kEnglishTitles,
        .sMEDICINA = {
            "",
            "¡Consigue un 60% más de salud! ¡Quédate unos minutos con tu Pomberl para que la medicina haga efecto!",
            "¡Consigue un 60% más de salud al instante!",
            "Cura a tu Pomberl de la Ghostitis. ¡Es muy eficaz!",
            "Cura a tu Pomberl de la Morpheitis. ¡Es muy eficaz!",
            "¡Convierte a tu Pomberl en un cíclope!",
            "¡Haz que a tu Pomberl le crezca un segundo ojo!",
            "¡Cambia el color de tu Pomberl!",
            "¡Cambia el color de los ojos de tu Pomberl!",
            "¡Cambia la forma de tu Pomberl!",
            "¡Elimina las pecas! ¡Es muy eficaz!",
        },
        .SOTTOTITOLO = {
            "",
            "Hace mucho, mucho tiempo, los Dudezaru y los humanos vivían en armonía. Se cuidaban unos a otros y, juntos, cuidaban de la tierra.",
            "Pero un triste día los Dudezaru empezaron a desaparecer, poco a poco, hasta que no quedó ni uno solo.",
            "Todo el planeta se entristeció. Los árboles se secaron, el cielo se oscureció y hasta los últimos huevos se esfumaron...",
            "¡Hasta hoy!",
        },
        .sSINDACO = {
            "",
            "¡Hola, humano! Te doy la bienvenida a Vumb City, la pequeña ciudad escondida donde vivimos los Dudezaru.",
            "¿Te gustaría cuidar de un bebé Pomberl?",
            "¡Es una gran responsabilidad! En cuanto nazca, tu Pomberl te querrá con todo su corazón y nunca te abandonará.",
            "Dentro de un momento podrás elegir: ¿será niña o niño?",
            "Tu Pomberl será único, con un aspecto y un carácter muy suyos. ¡Quiérelo tal como es, como a un hijo!",
            "Necesitará mucha atención: dale de comer, mímalo, báñalo, cúralo, acuéstalo cuando esté cansado ¡y juega con él!",
            "Te querrá desde el primer instante, ¡y estoy seguro de que tú también lo querrás!",
            "Acabamos de construir nuestra ciudad. ¡Ven a ver el mercado y la farmacia!",
            "Y no te pierdas el bazar, donde puedes comprar todo lo que tu Pomberl necesita.",
            "Pronto abriremos también una plaza, donde podrás conocer a los Dudezaru que viven cerca y divertirte con ellos.",
            "¡Bueno, eso es todo! Ahora elige un huevo y que empiece la aventura. ¡Adiós y buena suerte!",
        },
    };
}

Texts french() {
    return {
        .group = "fr",
        .languageFrame = 6,
        .sGIORNO = "JOUR",
        .sGIORNI = "JOURS",
        .sCONNESSO = "Connecté!",
        .sMARKET = "Bienvenue au Marché\u00A0!\nTouche un aliment pour l'acheter\u00A0! Chaque plat est unique... Goûte-les tous\u00A0!",
        .sFARMACIA = "Bienvenue à la Pharmacie\u00A0!\nTouche un objet pour en savoir plus\u00A0!",
        .sMEDICINATITOLO = kEnglishTitles,
        .sMEDICINA = {
            "",
            "Gagne 60\u00A0% de santé en plus\u00A0! Reste quelques minutes avec ton Pomberl pour que le médicament agisse\u00A0!",
            "Gagne tout de suite 60\u00A0% de santé en plus\u00A0!",
            "Pour guérir ton Pomberl de la Ghostite, c'est très efficace\u00A0!",
            "Pour guérir ton Pomberl de la Morphéite, c'est très efficace\u00A0!",
            "Transforme ton Pomberl en cyclope\u00A0!",
            "Fais pousser un deuxième œil à ton Pomberl\u00A0!",
            "Change la couleur de ton Pomberl\u00A0!",
            "Change la couleur des yeux de ton Pomberl\u00A0!",
            "Change la forme de ton Pomberl\u00A0!",
            "Efface les taches de rousseur\u00A0! C'est très efficace\u00A0!",
        },
        .SOTTOTITOLO = {
            "",
            "Il y a très, très longtemps, les Dudezaru et les humains vivaient en harmonie. Ils prenaient soin les uns des autres et, ensemble, de la terre.",
            "Mais un triste jour, les Dudezaru se mirent à disparaître, peu à peu, jusqu'à ce qu'il n'en reste plus un seul.",
            "Toute la planète devint triste. Les arbres se desséchèrent, le ciel s'assombrit et même les derniers œufs disparurent...",
            "Jusqu'à aujourd'hui\u00A0!",
        },
        .sSINDACO = {
            "",
            "Bonjour, humain\u00A0! Bienvenue à Vumb City, la petite ville cachée où nous vivons, nous les Dudezaru.",
            "Aimerais-tu t'occuper d'un bébé Pomberl\u00A0?",
            "C'est une grande responsabilité, tu sais\u00A0! Dès sa naissance, ton Pomberl t'aimera de tout son cœur et ne te quittera jamais.",
            "Dans un instant, tu pourras choisir\u00A0: une fille ou un garçon\u00A0?",
            "Ton Pomberl sera unique, avec une allure et un caractère bien à lui. Aime-le tel qu'il est, comme ton propre enfant\u00A0!",
            "Il aura besoin d'attention\u00A0: nourris-le, câline-le, lave-le, soigne-le, couche-le quand il est fatigué et joue avec lui\u00A0!",
            "Il t'aimera dès le premier instant, et je suis sûr que tu l'aimeras tout autant\u00A0!",
            "Notre ville vient d'être construite. Viens visiter le marché et la pharmacie\u00A0!",
            "Et ne manque pas le bazar, où tu peux acheter tout ce dont ton Pomberl a besoin.",
            "Bientôt, nous ouvrirons aussi une place où tu pourras rencontrer les Dudezaru des environs et t'amuser avec eux.",
            "Voilà, c'est tout\u00A0! Maintenant, choisis un œuf et que l'aventure commence. Au revoir et bonne chance\u00A0!",
        },
    };
}

// Written in European Portuguese with the familiar tu, so a new line has to use the same forms to
// match. Only the bare code pt leads here. A code with a region, such as pt-BR, matches no row in
// either table and gets English texts and English months.
Texts portuguese() {
    return {
        .group = "pt",
        .languageFrame = 7,
        .sGIORNO = "DIA",
        .sGIORNI = "DIAS",
        .sCONNESSO = "Ligado!",
        .sMARKET = "Bem-vindo ao Mercado!\nToca na comida para a comprar! Cada prato é único... Prova-os todos!",
        .sFARMACIA = "Bem-vindo à Farmácia!\nToca num objeto para saberes mais!",
        .sMEDICINATITOLO = kEnglishTitles,
        .sMEDICINA = {
            "",
            "Ganha mais 60% de saúde! Fica uns minutos com o teu Pomberl para que o remédio faça efeito!",
            "Ganha já mais 60% de saúde!",
            "Cura o teu Pomberl da Ghostite. É muito eficaz!",
            "Cura o teu Pomberl da Morpheite. É muito eficaz!",
            "Transforma o teu Pomberl num ciclope!",
            "Faz crescer um segundo olho ao teu Pomberl!",
            "Muda a cor do teu Pomberl!",
            "Muda a cor dos olhos do teu Pomberl!",
            "Muda a forma do teu Pomberl!",
            "Acaba com as sardas! É muito eficaz!",
        },
        .SOTTOTITOLO = {
            "",
            "Há muito, muito tempo, os Dudezaru e os humanos viviam em harmonia. Cuidavam uns dos outros e, juntos, cuidavam da terra.",
            "Mas, num triste dia, os Dudezaru começaram a desaparecer, pouco a pouco, até não restar nem um.",
            "Todo o planeta ficou triste. As árvores secaram, o céu escureceu e até os últimos ovos desapareceram sem deixar rasto...",
            "Até hoje!",
        },
        .sSINDACO = {
            "",
            "Olá, humano! Bem-vindo a Vumb City, a pequena cidade escondida onde nós, os Dudezaru, vivemos.",
            "Gostavas de cuidar de um Pomberl bebé?",
            "É uma grande responsabilidade, sabes? Assim que nascer, o teu Pomberl vai amar-te de todo o coração e nunca te vai deixar.",
            "Daqui a pouco vais poder escolher: será menina ou menino?",
            "O teu Pomberl será único, com um aspeto e um feitio só dele. Ama-o tal como é, como a um filho!",
            "Vai precisar de muita atenção: dá-lhe comida, mimos, banho e remédios, deita-o quando estiver cansado e brinca com ele!",
            "Ele vai adorar-te desde o primeiro instante, e tenho a certeza de que tu também o vais adorar!",
            "A nossa cidade acabou de ser construída. Vem visitar o mercado e a farmácia!",
            "E não percas o bazar, onde podes comprar tudo aquilo de que o teu Pomberl precisa.",
            "Em breve vamos abrir também uma praça, onde poderás conhecer os Dudezaru que vivem perto de ti e divertir-te com eles.",
            "Bem, é tudo! Agora escolhe um ovo e que comece a aventura. Adeus e boa sorte!",
        },
    };
}

// Pomberl is masculine in these lines (er, ihn, deinen Pomberl), and new ones have to agree with
// that. languageFrame runs from 1 for English to 8 here, with no number used twice. A ninth
// language takes a builder with its own group and frame, a row in kLanguages with the array size
// raised, and a row in kCalendars if its months are not to appear in English.
Texts german() {
    return {
        .group = "de",
        .languageFrame = 8,
        .sGIORNO = "TAG",
        .sGIORNI = "TAGE",
        .sCONNESSO = "Verbunden!",
        .sMARKET = "Willkommen auf dem Markt!\nTippe auf das Essen, um es zu kaufen! Jedes Gericht ist einzigartig... Probier sie alle!",
        .sFARMACIA = "Willkommen in der Apotheke!\nTippe auf einen Gegenstand, um mehr zu erfahren!",
        .sMEDICINATITOLO = kEnglishTitles,
        .sMEDICINA = {
            "",
            "60% mehr Gesundheit! Bleib ein paar Minuten bei deinem Pomberl, damit die Medizin wirken kann!",
            "Sofort 60% mehr Gesundheit!",
            "Heilt deinen Pomberl von Ghostitis. Sehr wirksam!",
            "Heilt deinen Pomberl von Morpheitis. Sehr wirksam!",
            "Verwandle deinen Pomberl in einen Zyklopen!",
            "Lass deinem Pomberl ein zweites Auge wachsen!",
            "Ändere die Farbe deines Pomberls!",
            "Ändere die Augenfarbe deines Pomberls!",
            "Ändere die Form deines Pomberls!",
            "Entfernt Sommersprossen! Sehr wirksam!",
        },
        .SOTTOTITOLO = {
            "",
            "Vor langer, langer Zeit lebten die Dudezaru und die Menschen in Eintracht. Sie sorgten füreinander und gemeinsam für die Erde.",
            "Doch eines traurigen Tages begannen die Dudezaru zu verschwinden, nach und nach, bis kein einziger mehr übrig war.",
            "Der ganze Planet wurde traurig. Die Bäume verdorrten, der Himmel wurde dunkel, und selbst die letzten Eier verschwanden...",
            "Bis heute!",
        },
        .sSINDACO = {
            "",
            "Hallo, Mensch! Willkommen in Vumb City, der kleinen versteckten Stadt, in der wir Dudezaru leben.",
            "Möchtest du dich um ein Pomberl-Baby kümmern?",
            "Das ist eine große Verantwortung! Sobald dein Pomberl schlüpft, wird er dich von Herzen lieben und dich nie verlassen.",
            "Gleich darfst du wählen: Soll es ein Mädchen oder ein Junge sein?",
            "Dein Pomberl wird einzigartig sein, mit eigenem Aussehen und Charakter. Hab ihn lieb, wie er ist, wie dein eigenes Kind!",
            "Er braucht viel Zuwendung: Füttere, knuddle, wasche und pflege ihn, bring ihn ins Bett, wenn er müde ist, und spiel mit ihm!",
            "Er wird dich vom ersten Augenblick an lieben, und du ihn ganz bestimmt auch!",
            "Unsere Stadt ist gerade erst fertig geworden. Besuch doch den Markt und die Apotheke!",
            "Und schau im Kaufhaus vorbei: Dort gibt es alles, was dein Pomberl braucht.",
            "Bald eröffnen wir auch einen Stadtplatz, auf dem du Dudezaru aus deiner Nähe treffen und mit ihnen spielen kannst.",
            "So, das war's! Such dir jetzt ein Ei aus, und das Abenteuer beginnt. Auf Wiedersehen und viel Glück!",
        },
    };
}

// Ties a code to the function that builds its texts. Because the row holds the function and not a
// finished Texts, a set is built only once its code is asked for.
struct Language {
    // Compared whole and with case, so neither "zh" nor "DE" finds a row.
    std::string_view code;
    // Takes no argument, so a builder cannot tell which code led to it. That is why textsFor()
    // fills in LNG itself.
    Texts (*texts)();
};

// Each code may appear once only: textsFor() searches to the end, and a later match would replace
// an earlier one. The size has to equal the number of rows, because a spare place would compile
// and hold a null function pointer. The table has to stand below the builders whose names it uses.
constexpr std::array<Language, 8> kLanguages{{
    {"it", italian}, {"ja", japanese}, {"zh-CN", chinese}, {"zh-TW", chinese},
    {"es", spanish}, {"fr", french}, {"pt", portuguese}, {"de", german},
}};

using Months = std::array<std::string_view, 12>;

// Shared by the rows da, nl and sv, so a changed name shows in all three. Norwegian has a row of
// its own, since it writes Mai and Des.
constexpr Months kNordicMonths{"Jan", "Feb", "Mar", "Apr", "Maj", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dec"};
// Shared by zh-CN and zh-TW. The names are the numerals one to twelve followed by the sign for
// month.
constexpr Months kChineseMonths{"一月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "十一月", "十二月"};
// The fallback of getMese(), used for "en" and for any code without a calendar.
constexpr Months kEnglishMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// One language's short month names, January first, so month n stands at index n - 1.
struct Calendar {
    // Matched exactly, like the code of a Language, but the two tables need not list the same
    // codes: "ru" and "ko" stand only here.
    std::string_view code;
    // A row with fewer than twelve names still compiles and leaves its last months blank, so count
    // them when adding one.
    Months months;
};

// Three letters are not always enough to tell months apart, so the names differ in length. Czech
// June and July both begin with the same four letters and become Č.ven and Č.nec; French has Juin
// and Juil. A name can also mean another month elsewhere: Mar is November in Finnish and March in
// Italian.
constexpr std::array<Calendar, 19> kCalendars{{
    {"cs", {"Led", "Úno", "Bře", "Dub", "Kvě", "Č.ven", "Č.nec", "Srp", "Zář", "Říj", "Lis", "Pro"}},
    {"da", kNordicMonths},
    {"nl", kNordicMonths},
    {"sv", kNordicMonths},
    {"fi", {"Tam", "Hel", "Maa", "Huh", "Voi", "Kes", "Hei", "Elo", "Syy", "Lok", "Mar", "Jou"}},
    {"fr", {"Jan", "Fév", "Mar", "Avr", "Mai", "Juin", "Juil", "Aoû", "Sep", "Oct", "Nov", "Déc"}},
    {"de", {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"}},
    {"hu", {"Jan", "Feb", "Mar", "Ápr", "Máj", "Jún", "Júl", "Aug", "Sze", "Okt", "Nov", "Dec"}},
    {"ja", {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"}},
    {"ko", {"1월", "2월", "3월", "4월", "5월", "6월", "7월", "8월", "9월", "10월", "11월", "12월"}},
    {"no", {"Jan", "Feb", "Mar", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Des"}},
    {"pl", {"Sty", "Lut", "Mar", "Kwi", "Maj", "Cze", "Lip", "Sie", "Wrz", "Paź", "Lis", "Gru"}},
    {"pt", {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"}},
    {"ru", {"Янв", "Фев", "Мар", "Апр", "Май", "Июн", "Июл", "Авг", "Сен", "Окт", "Ноя", "Дек"}},
    {"zh-CN", kChineseMonths},
    {"zh-TW", kChineseMonths},
    {"es", {"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"}},
    {"tr", {"Oca", "Şub", "Mar", "Nis", "May", "Haz", "Tem", "Ağu", "Eyl", "Eki", "Kas", "Ara"}},
    {"it", {"Gen", "Feb", "Mar", "Apr", "Mag", "Giu", "Lug", "Ago", "Set", "Ott", "Nov", "Dic"}},
}};
// clang-format on

} // namespace

// Looks the month up by the LNG that textsFor() stored: with "it", month 5 becomes index 4 and
// gives "Mag". The view points at a string literal, so it stays valid after the Texts is gone.
std::string_view Texts::getMese(int mese) const {
    // Has to come before the cast: month 0 would become -1 and then a huge unsigned index, and the
    // array's [] does not check its range. A number outside 1 to 12 gives an empty view.
    if (mese < 1 || mese > 12) {
        return {};
    }
    const auto index = static_cast<std::size_t>(mese - 1);
    for (const Calendar& calendar : kCalendars) {
        if (calendar.code == LNG) {
            // Returns at the first match, so a second row with the same code would never be
            // reached.
            return calendar.months[index];
        }
    }
    // The index was checked above and both kinds of table hold twelve names, so the fallback needs
    // no check of its own.
    return kEnglishMonths[index];
}

// Gives a full set for any code. "zh-TW" yields the Chinese texts with LNG "zh-TW"; "ko" yields
// the English texts with LNG "ko", and getMese(3) on them still gives "3월".
Texts textsFor(std::string_view LNG) {
    // Stays as it is when no row matches, so an unknown code is not an error.
    Texts texts = english();
    for (const Language& language : kLanguages) {
        if (language.code == LNG) {
            // Replaces the whole set, not single members. A string that a builder leaves out
            // therefore does not fall back to the English one.
            texts = language.texts();
        }
    }
    // Has to follow the loop, since a match overwrites the whole object and LNG with it. It keeps
    // the requested code even when the texts are the English ones, so that getMese() can still
    // find that language's months.
    texts.LNG = LNG;
    return texts;
}

} // namespace dudezaru
