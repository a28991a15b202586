<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="sk">
<context>
    <name>Error</name>
    <message>
        <source>Unknown error</source>
        <translation>Neznámá chyba</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ není platná částka</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Částka je mimo povolený rozsah</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Částka je mimo povolený rozsah</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Dělení nulou</translation>
    </message>
</context>
<context>
    <name>TAmountEdit</name>
    <message>
        <source>%1 otvorí kalkulačku</source>
        <extracomment>%1 is the key, &quot;Alt+šípka nadol&quot;</extracomment>
        <translation>%1 otevře kalkulačku</translation>
    </message>
    <message>
        <source>Kalkulačka</source>
        <translation>Kalkulačka</translation>
    </message>
</context>
<context>
    <name>TBreakdownText</name>
    <message>
        <source>%1: %2x</source>
        <extracomment>%1 is a banknote or coin such as &quot;500 Sk&quot;, %2 how many of it the amount needs</extracomment>
        <translation>%1: %2x</translation>
    </message>
    <message>
        <source>žiadne bankovky ani mince</source>
        <translation>žádné bankovky ani mince</translation>
    </message>
    <message>
        <source>zvyšok %1</source>
        <translation>zbytek %1</translation>
    </message>
    <message>
        <source>%1: netreba</source>
        <extracomment>%1 is a banknote or coin such as &quot;500 Sk&quot;</extracomment>
        <translation>%1: není potřeba</translation>
    </message>
</context>
<context>
    <name>TCalculator</name>
    <message>
        <source>Delenie nulou</source>
        <translation>Dělení nulou</translation>
    </message>
    <message>
        <source>Neplatný vstup</source>
        <translation>Neplatný vstup</translation>
    </message>
    <message>
        <source>Pretečenie</source>
        <translation>Přetečení</translation>
    </message>
</context>
<context>
    <name>TCalculatorPopup</name>
    <message>
        <source>Vymazať (C)</source>
        <translation>Vymazat (C)</translation>
    </message>
    <message>
        <source>Zmeniť znamienko (_)</source>
        <translation>Změnit znaménko (_)</translation>
    </message>
    <message>
        <source>Druhá odmocnina (Q)</source>
        <translation>Druhá odmocnina (Q)</translation>
    </message>
    <message>
        <source>Prevrátená hodnota (R)</source>
        <translation>Převrácená hodnota (R)</translation>
    </message>
    <message>
        <source>Výsledok (= alebo Enter)</source>
        <translation>Výsledek (= nebo Enter)</translation>
    </message>
    <message>
        <source>Prevziať výsledok (Ctrl+Enter)</source>
        <translation>Převzít výsledek (Ctrl+Enter)</translation>
    </message>
    <message>
        <source>Zmazať poslednú číslicu (Backspace)</source>
        <translation>Smazat poslední číslici (Backspace)</translation>
    </message>
    <message>
        <source>Percento (%)</source>
        <translation>Procento (%)</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>%1: %2 Skúste „%1 --help“.</source>
        <translation>%1: %2 Zkuste „%1 --help“.</translation>
    </message>
    <message>
        <source>Prepočíta sumy medzi slovenskou korunou a eurom konverzným kurzom 30,1260 Sk/EUR.
Bez argumentov otvorí okno kalkulačky.</source>
        <translation>Převádí částky mezi slovenskou korunou a eurem konverzním kurzem 30,1260 Sk/EUR.
Bez argumentů otevře okno kalkulačky.</translation>
    </message>
    <message>
        <source>Zobrazí tohto pomocníka a skončí.</source>
        <translation>Zobrazí tuto nápovědu a skončí.</translation>
    </message>
    <message>
        <source>Zobrazí verziu a skončí.</source>
        <translation>Zobrazí verzi a skončí.</translation>
    </message>
    <message>
        <source>Prepočíta sumy zo Sk na EUR.</source>
        <translation>Převede částky ze Sk na EUR.</translation>
    </message>
    <message>
        <source>Prepočíta sumy z EUR na Sk.</source>
        <translation>Převede částky z EUR na Sk.</translation>
    </message>
    <message>
        <source>Zobrazí sumy s 2, 3 alebo 4 desatinnými miestami (predvolene 2).</source>
        <translation>Zobrazí částky se 2, 3 nebo 4 desetinnými místy (výchozí 2).</translation>
    </message>
    <message>
        <source>Vypíše aj bankovky a mince oboch súm.</source>
        <translation>Vypíše i bankovky a mince obou částek.</translation>
    </message>
    <message>
        <source>suma</source>
        <translation>částka</translation>
    </message>
    <message>
        <source>--sk a --eur sa nedajú použiť spolu.</source>
        <translation>--sk a --eur nelze použít současně.</translation>
    </message>
    <message>
        <source>Zadajte --sk alebo --eur spolu so sumami na prepočet.</source>
        <translation>Zadejte --sk nebo --eur spolu s částkami k převodu.</translation>
    </message>
    <message>
        <source>--decimals pripúšťa 2, 3 alebo 4, nie „%1“.</source>
        <translation>--decimals připouští 2, 3 nebo 4, ne „%1“.</translation>
    </message>
    <message>
        <source>riadok %1: </source>
        <translation>řádek %1: </translation>
    </message>
    <message>
        <source>štandardný vstup sa nepodarilo prečítať.</source>
        <translation>standardní vstup se nepodařilo přečíst.</translation>
    </message>
    <message>
        <source>na štandardný výstup sa nepodarilo zapísať.</source>
        <translation>na standardní výstup se nepodařilo zapsat.</translation>
    </message>
    <message>
        <source>žiadne</source>
        <translation>žádné</translation>
    </message>
    <message>
        <source>Vypíše iba prepočítanú sumu, bez meny a bez oddeľovania tisícov.</source>
        <translation>Vypíše jen převedenou částku, bez měny a bez oddělování tisíců.</translation>
    </message>
    <message>
        <source>Použitie: %1 [možnosti] [suma...]</source>
        <translation>Použití: %1 [volby] [částka...]</translation>
    </message>
    <message>
        <source>Možnosti:</source>
        <translation>Volby:</translation>
    </message>
    <message>
        <source>Argumenty:</source>
        <translation>Argumenty:</translation>
    </message>
    <message>
        <source>Sumy na prepočet; „-“ ich číta zo štandardného vstupu, jednu na riadok.
Záporná suma sa píše rovno: --sk -300.</source>
        <translation>Částky k převodu; „-“ je čte ze standardního vstupu, jednu na řádek.
Záporná částka se píše přímo: --sk -300.</translation>
    </message>
    <message>
        <source>Ako sa číta suma:
  Znamienko, číslice, desatinný oddeľovač a exponent (1e3 je 1000). Desatinným
  oddeľovačom je oddeľovač jazykového nastavenia, aj „.“ či „,“, ak nie je
  oddeľovačom tisícov. Číslice pred ním možno oddeliť po troch medzerou alebo
  oddeľovačom tisícov. Medzery a úvodzovky okolo sumy a jednotka za ňou (Sk pri
  --sk, EUR pri --eur) sa vynechajú. Prázdny riadok dá prázdny riadok; riadok,
  ktorý nie je sumou, tiež, a chybu na štandardný chybový výstup.
  Vloženie do okna je zhovievavejšie: vynechá všetko okrem číslic, znamienok
  a oddeľovačov, aj „e“ (1e3 je tam 13).</source>
        <translation>Jak se čte částka:
  Znaménko, číslice, desetinný oddělovač a exponent (1e3 je 1000). Desetinným
  oddělovačem je oddělovač národního prostředí, i „.“ či „,“, pokud není
  oddělovačem tisíců. Číslice před ním lze oddělit po třech mezerou nebo
  oddělovačem tisíců. Mezery a uvozovky kolem částky a jednotka za ní (Sk u --sk,
  EUR u --eur) se vynechají. Prázdný řádek dá prázdný řádek; řádek, který není
  částkou, také, a chybu na standardní chybový výstup.
  Vložení do okna je shovívavější: vynechá vše kromě číslic, znamének
  a oddělovačů, i „e“ (1e3 je tam 13).</translation>
    </message>
    <message>
        <source>Neznáma možnosť „%1“.</source>
        <translation>Neznámá volba „%1“.</translation>
    </message>
    <message>
        <source>„%1“ nepripúšťa hodnotu.</source>
        <translation>„%1“ nepřipouští hodnotu.</translation>
    </message>
    <message>
        <source>Za „%1“ chýba hodnota.</source>
        <translation>Za „%1“ chybí hodnota.</translation>
    </message>
    <message>
        <source>Nie je zadaná žiadna suma (zo štandardného vstupu ich načíta „-“).</source>
        <translation>Není zadána žádná částka (ze standardního vstupu je načte „-“).</translation>
    </message>
    <message>
        <source>„%1“ je suma v EUR, ale --sk prepočítava sumy v Sk.</source>
        <translation>„%1“ je částka v EUR, ale --sk převádí částky v Sk.</translation>
    </message>
    <message>
        <source>„%1“ je suma v Sk, ale --eur prepočítava sumy v EUR.</source>
        <translation>„%1“ je částka v Sk, ale --eur převádí částky v EUR.</translation>
    </message>
    <message>
        <source>„%1“ je príliš veľká suma na prepočet.</source>
        <translation>„%1“ je příliš velká částka k převodu.</translation>
    </message>
    <message>
        <source>„%1“ je dlhšie ako %2 bajtov, suma to nie je.</source>
        <translation>„%1“ je delší než %2 bajtů, částka to není.</translation>
    </message>
    <message>
        <source>„%1“ nie je suma.</source>
        <translation>„%1“ není částka.</translation>
    </message>
    <message>
        <source>%1 (zostáva doplatiť)</source>
        <translation>%1 (zbývá doplatit)</translation>
    </message>
    <message>
        <source>Prepočíta N-tý stĺpec súborov CSV; každý riadok vypíše, ako prišiel,
s prepočítanou sumou v novom stĺpci na konci.</source>
        <translation>Převede N-tý sloupec souborů CSV; každý řádek vypíše, jak přišel,
s převedenou částkou v novém sloupci na konci.</translation>
    </message>
    <message>
        <source>Oddeľovač stĺpcov pri --column (predvolene ; , alebo tabulátor
podľa prvého riadka; tabulátor sa píše aj „tab“).</source>
        <translation>Oddělovač sloupců pro --column (výchozí je ; , nebo tabulátor
podle prvního řádku; tabulátor lze psát i „tab“).</translation>
    </message>
    <message>
        <source>Čísla číta a píše ako jazykové nastavenie NAME (napríklad sk_SK,
cs_CZ, hu_HU, en_US), nie ako nastavenie prostredia.</source>
        <translation>Čte a píše čísla jako národní prostředí NAME (například sk_SK,
cs_CZ, hu_HU, en_US), ne jako nastavení prostředí.</translation>
    </message>
    <message>
        <source>Kódovanie vstupu (predvolene UTF-8), napríklad windows-1250 alebo
ISO-8859-2; výstup --column je v tom istom kódovaní.</source>
        <translation>Kódování vstupu (výchozí je UTF-8), například windows-1250 nebo
ISO-8859-2; výstup --column je ve stejném kódování.</translation>
    </message>
    <message>
        <source>%1 [možnosti] --column N [súbor...]</source>
        <translation>%1 [volby] --column N [soubor...]</translation>
    </message>
    <message>
        <source>Sumy v účtovných zápisoch:
  „1 234,-“ sú celé koruny, „(1 234,50)“ a „−300“ (znak U+2212) sú záporné
  sumy a kód ISO SKK platí ako jednotka Sk.</source>
        <translation>Částky v účetních zápisech:
  „1 234,-“ jsou celé koruny, „(1 234,50)“ a „−300“ (znak U+2212) jsou záporné
  částky a kód ISO SKK platí jako jednotka Sk.</translation>
    </message>
    <message>
        <source>--column pripúšťa číslo stĺpca od 1, nie „%1“.</source>
        <translation>--column připouští číslo sloupce od 1, ne „%1“.</translation>
    </message>
    <message>
        <source>--column a --breakdown sa nedajú použiť spolu.</source>
        <translation>--column a --breakdown nelze použít společně.</translation>
    </message>
    <message>
        <source>--delimiter pripúšťa jeden znak ASCII okrem úvodzoviek, napríklad ; , alebo tab, nie „%1“.</source>
        <translation>--delimiter připouští jeden znak ASCII kromě uvozovek, například ; , nebo tab, ne „%1“.</translation>
    </message>
    <message>
        <source>--delimiter platí iba s --column.</source>
        <translation>--delimiter platí jen s --column.</translation>
    </message>
    <message>
        <source>„%1“ nie je známe jazykové nastavenie (napríklad sk_SK, cs_CZ, hu_HU, en_US).</source>
        <translation>„%1“ není známé národní prostředí (například sk_SK, cs_CZ, hu_HU, en_US).</translation>
    </message>
    <message>
        <source>Kódovanie „%1“ nepoznám alebo nepíše ASCII ako ASCII (poznám napríklad UTF-8, windows-1250, ISO-8859-2).</source>
        <translation>Kódování „%1“ neznám nebo nepíše ASCII jako ASCII (znám například UTF-8, windows-1250, ISO-8859-2).</translation>
    </message>
    <message>
        <source>riadok nemá stĺpec %1.</source>
        <translation>řádek nemá sloupec %1.</translation>
    </message>
    <message>
        <source>stĺpec %1 je prázdny.</source>
        <translation>sloupec %1 je prázdný.</translation>
    </message>
    <message>
        <source>riadok „%1“ je dlhší ako %2 bajtov; jeho suma sa neprepočíta.</source>
        <translation>řádek „%1“ je delší než %2 bajtů; jeho částka se nepřevede.</translation>
    </message>
    <message>
        <source>úvodzovky otvorené v tomto riadku sa nezatvorili.</source>
        <translation>uvozovky otevřené v tomto řádku se neuzavřely.</translation>
    </message>
    <message>
        <source>„%1“ nie je suma, ale súbor. Stĺpec súboru CSV prepočíta --column N; súbor so sumou na každom riadku sa číta cez „-“ s presmerovaním: %2 - &lt; %1</source>
        <translation>„%1“ není částka, ale soubor. Sloupec souboru CSV převede --column N; soubor s částkou na každém řádku se čte přes „-“ s přesměrováním: %2 - &lt; %1</translation>
    </message>
    <message>
        <source>„%1“ vyzerá ako číslo z iného jazykového nastavenia; tu sa desatinná časť oddeľuje „%2“. Iné nastavenie zadá --locale, napríklad --locale %3.</source>
        <translation>„%1“ vypadá jako číslo z jiného národního prostředí; zde se desetinná část odděluje „%2“. Jiné prostředí zadá --locale, například --locale %3.</translation>
    </message>
    <message>
        <source>súbor sa nepodarilo otvoriť.</source>
        <translation>soubor se nepodařilo otevřít.</translation>
    </message>
    <message>
        <source>Stĺpec súboru CSV:
  %1 --sk --column 5 ledger.csv &gt; ledger-eur.csv
  Bunky v úvodzovkách môžu obsahovať oddeľovač, úvodzovky a konce riadkov.
  Ak bunka prvého riadka nie je suma, riadok je hlavička a dostane názov
  druhej meny. Iný riadok bez sumy dostane prázdnu bunku a chybu s číslom
  riadka na štandardný chybový výstup; program potom skončí so stavom 1.
  Prázdne riadky ostanú prázdne. Súbor z Windows: --encoding windows-1250;
  čísla iného jazykového nastavenia: --locale sk_SK.</source>
        <translation>Sloupec souboru CSV:
  %1 --sk --column 5 ledger.csv &gt; ledger-eur.csv
  Buňky v uvozovkách mohou obsahovat oddělovač, uvozovky a konce řádků.
  Není-li buňka prvního řádku částka, řádek je záhlaví a dostane název druhé
  měny. Jiný řádek bez částky dostane prázdnou buňku a chybu s číslem řádku
  na standardní chybový výstup; program pak skončí se stavem 1. Prázdné
  řádky zůstanou prázdné. Soubor z Windows: --encoding windows-1250; čísla
  jiného národního prostředí: --locale sk_SK.</translation>
    </message>
    <message>
        <source>Na konci vypíše na štandardný chybový výstup počet prepočítaných a odmietnutých riadkov, súčet súm, súčet vypísaných súm (ten sčíta tabuľka), súčet prepočítaný naraz a rozdiel, ktorý nechá zaokrúhlenie každej sumy zvlášť.</source>
        <translation>Na konci vypíše na standardní chybový výstup počet převedených a odmítnutých řádků, součet částek, součet vypsaných částek (ten sečte tabulka), součet převedený najednou a rozdíl, který zanechá zaokrouhlení každé částky zvlášť.</translation>
    </message>
    <message>
        <source>  „12.000“ je 12 aj 12 000, ak „.“ nie je oddeľovačom nastavenia (ako pri sk_SK): taká suma sa odmietne s oboma výkladmi, nie uhádne.</source>
        <translation>  „12.000“ je 12 i 12 000, pokud „.“ není oddělovačem prostředí (jako u sk_SK): taková částka se odmítne s oběma výklady, neuhádne se.</translation>
    </message>
    <message>
        <source>  Riadky môžu končiť CR LF, LF aj samotným CR (staršie programy pre Mac). Súčty a rozdiel zo zaokrúhlenia každej sumy zvlášť vypíše --total.</source>
        <translation>  Řádky mohou končit CR LF, LF i samotným CR (starší programy pro Mac). Součty a rozdíl ze zaokrouhlení každé částky zvlášť vypíše --total.</translation>
    </message>
    <message>
        <source>„%1“: bajt %2 (\x%3) nie je znak v kódovaní %4.</source>
        <translation>„%1“: bajt %2 (\x%3) není znak v kódování %4.</translation>
    </message>
    <message>
        <source>Riadky prepočítané: %1, odmietnuté: %2.</source>
        <translation>Řádky převedené: %1, odmítnuté: %2.</translation>
    </message>
    <message>
        <source>Súčty sú príliš veľké na prepočet.</source>
        <translation>Součty jsou příliš velké na převod.</translation>
    </message>
    <message>
        <source>Súčet súm v %1: %2</source>
        <translation>Součet částek v %1: %2</translation>
    </message>
    <message>
        <source>Súčet vypísaných súm v %1: %2</source>
        <translation>Součet vypsaných částek v %1: %2</translation>
    </message>
    <message>
        <source>Súčet v %1 prepočítaný naraz: %2</source>
        <translation>Součet v %1 převedený najednou: %2</translation>
    </message>
    <message>
        <source>Rozdiel: %1 (každá suma sa zaokrúhľuje zvlášť).</source>
        <translation>Rozdíl: %1 (každá částka se zaokrouhluje zvlášť).</translation>
    </message>
    <message>
        <source>„%1“ nie je text v UTF-8 (bajt %2); iné kódovanie vstupu zadá --encoding, napríklad --encoding windows-1250.</source>
        <translation>„%1“ není text v UTF-8 (bajt %2); jiné kódování vstupu zadá --encoding, například --encoding windows-1250.</translation>
    </message>
    <message>
        <source>„%1“ môže byť %2 aj %3; napíšte %2 alebo %4.</source>
        <translation>„%1“ může být %2 i %3; napište %2 nebo %4.</translation>
    </message>
    <message>
        <source>„%1“ môže byť %2 aj %3; napíšte %2 alebo %4, alebo zadajte --locale %5 (%2) či --locale %6 (%3).</source>
        <translation>„%1“ může být %2 i %3; napište %2 nebo %4, nebo zadejte --locale %5 (%2) či --locale %6 (%3).</translation>
    </message>
    <message>
        <source>„%1“ vyzerá ako číslo z iného jazykového nastavenia; tu sa desatinná časť oddeľuje „%2“.</source>
        <translation>„%1“ vypadá jako číslo z jiného národního prostředí; zde se desetinná část odděluje „%2“.</translation>
    </message>
    <message>
        <source>súbor sa nepodarilo prečítať.</source>
        <translation>soubor se nepodařilo přečíst.</translation>
    </message>
    <message>
        <source>z toho mince %1: banka ich už nevymieňa</source>
        <translation>z toho mince %1: banka je už nevyměňuje</translation>
    </message>
</context>
<context>
    <name>TCopyNote</name>
    <message>
        <source>Skopírované</source>
        <translation>Zkopírováno</translation>
    </message>
</context>
<context>
    <name>TDisplay</name>
    <message>
        <source>%1: okno sa nedá otvoriť, lebo potrebuje grafický displej.</source>
        <translation>%1: okno nelze otevřít, protože potřebuje grafický displej.</translation>
    </message>
    <message>
        <source>Nie je nastavený displej X11 (premenná DISPLAY) ani Wayland (WAYLAND_DISPLAY).</source>
        <translation>Není nastaven displej X11 (proměnná DISPLAY) ani Wayland (WAYLAND_DISPLAY).</translation>
    </message>
    <message>
        <source>predvolený</source>
        <extracomment>Stands for a display that is not named: the window system&apos;s default one</extracomment>
        <translation>výchozí</translation>
    </message>
    <message>
        <source>Displej X11 „%1“: chýba modul Qt pre X11 (balík qt6-qpa-plugins).</source>
        <translation>Displej X11 „%1“: chybí modul Qt pro X11 (balík qt6-qpa-plugins).</translation>
    </message>
    <message>
        <source>Displej X11 „%1“ (DISPLAY) sa nepodarilo otvoriť.</source>
        <translation>Displej X11 „%1“ (DISPLAY) se nepodařilo otevřít.</translation>
    </message>
    <message>
        <source>Displej Wayland „%1“: chýba modul Qt pre Wayland, nainštalujte balík qt6-wayland.</source>
        <translation>Displej Wayland „%1“: chybí modul Qt pro Wayland, nainstalujte balík qt6-wayland.</translation>
    </message>
    <message>
        <source>Displej Wayland „%1“ (WAYLAND_DISPLAY) sa nepodarilo otvoriť.</source>
        <translation>Displej Wayland „%1“ (WAYLAND_DISPLAY) se nepodařilo otevřít.</translation>
    </message>
    <message>
        <source>Platforma „%1“ (QT_QPA_PLATFORM) nie je nainštalovaná.</source>
        <translation>Platforma „%1“ (QT_QPA_PLATFORM) není nainstalována.</translation>
    </message>
    <message>
        <source>Sumy prepočíta aj príkazový riadok, ktorý displej nepotrebuje, napríklad: %1 --sk 100</source>
        <translation>Částky převede i příkazový řádek, který displej nepotřebuje, například: %1 --sk 100</translation>
    </message>
</context>
<context>
    <name>TKeyText</name>
    <message>
        <source>šípka nadol</source>
        <extracomment>The Down arrow key, as in &quot;Alt+šípka nadol&quot;</extracomment>
        <translation>šipka dolů</translation>
    </message>
</context>
<context>
    <name>TPictureAccessible</name>
    <message>
        <source>Pridá jeden kus</source>
        <translation>Přidá jeden kus</translation>
    </message>
    <message>
        <source>Uberie jeden kus</source>
        <translation>Ubere jeden kus</translation>
    </message>
</context>
<context>
    <name>TPl</name>
    <message>
        <source>Konverzný kurz = 30,1260 Sk/EUR</source>
        <translation>Konverzní kurz = 30,1260 Sk/EUR</translation>
    </message>
    <message>
        <source>Kopíruj (Ctrl+C)</source>
        <translation>Kopírovat (Ctrl+C)</translation>
    </message>
    <message>
        <source>Počet desatinných miest</source>
        <translation>Počet desetinných míst</translation>
    </message>
    <message>
        <source>mzdy a odvody pre malé firmy</source>
        <translation>mzdy a odvody pro malé firmy</translation>
    </message>
    <message>
        <source>pokladničná kniha v korunách aj v eurách</source>
        <translation>pokladní kniha v korunách i v eurech</translation>
    </message>
    <message>
        <source>sklad, faktúry a objednávky</source>
        <translation>sklad, faktury a objednávky</translation>
    </message>
    <message>
        <source>Bankovky a mince v Sk</source>
        <translation>Bankovky a mince v Sk</translation>
    </message>
    <message>
        <source>Bankovky a mince v EUR</source>
        <translation>Bankovky a mince v EUR</translation>
    </message>
    <message>
        <source>Suma v Sk</source>
        <translation>Částka v Sk</translation>
    </message>
    <message>
        <source>Suma v EUR</source>
        <translation>Částka v EUR</translation>
    </message>
    <message>
        <source>Kopíruj sumu v Sk</source>
        <translation>Kopírovat částku v Sk</translation>
    </message>
    <message>
        <source>Kopíruj sumu v EUR</source>
        <translation>Kopírovat částku v EUR</translation>
    </message>
    <message>
        <source>Logo Varnel software</source>
        <translation>Logo Varnel software</translation>
    </message>
    <message>
        <source>Ruky na klávesnici</source>
        <translation>Ruce na klávesnici</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <extracomment>Copies the amount in Sk</extracomment>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Alt+E</source>
        <extracomment>Copies the amount in EUR</extracomment>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <extracomment>Moves to the number of decimal places</extracomment>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Alt+W</source>
        <extracomment>Opens the web address in the footer</extracomment>
        <translation>Alt+W</translation>
    </message>
    <message>
        <source>Zvyšok menší ako najmenšia minca (0,50 Sk)</source>
        <translation>Zbytek menší než nejmenší mince (0,50 Sk)</translation>
    </message>
    <message>
        <source>Kliknutím pridáte jeden kus, Shift+kliknutím jeden uberiete</source>
        <translation>Kliknutím přidáte jeden kus, Shift+kliknutím jeden uberete</translation>
    </message>
    <message>
        <source>Skopírované: %1</source>
        <extracomment>Said after a copy; %1 is what went to the clipboard, such as &quot;3,32 EUR&quot;</extracomment>
        <translation>Zkopírováno: %1</translation>
    </message>
    <message>
        <source>Suma je v schránke. Tabulátor vráti kurzor do poľa sumy.</source>
        <translation>Částka je ve schránce. Tabulátor vrátí kurzor do pole částky.</translation>
    </message>
    <message>
        <source>Prehliadač sa nepodarilo spustiť. Webovú adresu si môžete skopírovať a otvoriť sami:
%1</source>
        <translation>Prohlížeč se nepodařilo spustit. Webovou adresu si můžete zkopírovat a otevřít sami:
%1</translation>
    </message>
    <message>
        <source>Mince Sk vymieňala Národná banka Slovenska len do 2. januára 2014.
Bankovky vymieňa naďalej, bezplatne a bez lehoty, kurzom 30,1260:
v Bratislave, Nových Zámkoch, Banskej Bystrici, Žiline, Košiciach a Poprade.</source>
        <translation>Mince Sk vyměňovala Národná banka Slovenska jen do 2. ledna 2014.
Bankovky vyměňuje dál, bezplatně a bez časového omezení, kurzem 30,1260:
v Bratislavě, Nových Zámcích, Banské Bystrici, Žilině, Košicích a Popradu.</translation>
    </message>
</context>
</TS>
