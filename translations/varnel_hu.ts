<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="sk">
<context>
    <name>Error</name>
    <message>
        <source>Unknown error</source>
        <translation>Ismeretlen hiba</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1” nem érvényes összeg</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Az összeg kívül esik a megengedett tartományon</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Az összeg kívül esik a megengedett tartományon</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Osztás nullával</translation>
    </message>
</context>
<context>
    <name>TAmountEdit</name>
    <message>
        <source>%1 otvorí kalkulačku</source>
        <extracomment>%1 is the key, &quot;Alt+šípka nadol&quot;</extracomment>
        <translation>%1: a számológép megnyitása</translation>
    </message>
    <message>
        <source>Kalkulačka</source>
        <translation>Számológép</translation>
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
        <translation>se bankjegy, se érme</translation>
    </message>
    <message>
        <source>zvyšok %1</source>
        <translation>maradék %1</translation>
    </message>
    <message>
        <source>%1: netreba</source>
        <extracomment>%1 is a banknote or coin such as &quot;500 Sk&quot;</extracomment>
        <translation>%1: nem szükséges</translation>
    </message>
</context>
<context>
    <name>TCalculator</name>
    <message>
        <source>Delenie nulou</source>
        <translation>Osztás nullával</translation>
    </message>
    <message>
        <source>Neplatný vstup</source>
        <translation>Hibás bemenet</translation>
    </message>
    <message>
        <source>Pretečenie</source>
        <translation>Túlcsordulás</translation>
    </message>
</context>
<context>
    <name>TCalculatorPopup</name>
    <message>
        <source>Vymazať (C)</source>
        <translation>Törlés (C)</translation>
    </message>
    <message>
        <source>Zmeniť znamienko (_)</source>
        <translation>Előjelváltás (_)</translation>
    </message>
    <message>
        <source>Druhá odmocnina (Q)</source>
        <translation>Négyzetgyök (Q)</translation>
    </message>
    <message>
        <source>Prevrátená hodnota (R)</source>
        <translation>Reciprok érték (R)</translation>
    </message>
    <message>
        <source>Výsledok (= alebo Enter)</source>
        <translation>Eredmény (= vagy Enter)</translation>
    </message>
    <message>
        <source>Prevziať výsledok (Ctrl+Enter)</source>
        <translation>Eredmény átvétele (Ctrl+Enter)</translation>
    </message>
    <message>
        <source>Zmazať poslednú číslicu (Backspace)</source>
        <translation>Utolsó számjegy törlése (Backspace)</translation>
    </message>
    <message>
        <source>Percento (%)</source>
        <translation>Százalék (%)</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>%1: %2 Skúste „%1 --help“.</source>
        <translation>%1: %2 Súgó: „%1 --help”.</translation>
    </message>
    <message>
        <source>Prepočíta sumy medzi slovenskou korunou a eurom konverzným kurzom 30,1260 Sk/EUR.
Bez argumentov otvorí okno kalkulačky.</source>
        <translation>Összegeket vált át szlovák korona és euró között, 30,1260 Sk/EUR átváltási árfolyamon.
Argumentumok nélkül a számológép ablakát nyitja meg.</translation>
    </message>
    <message>
        <source>Zobrazí tohto pomocníka a skončí.</source>
        <translation>Kiírja ezt a súgót, és kilép.</translation>
    </message>
    <message>
        <source>Zobrazí verziu a skončí.</source>
        <translation>Kiírja a verziószámot, és kilép.</translation>
    </message>
    <message>
        <source>Prepočíta sumy zo Sk na EUR.</source>
        <translation>Az összegeket Sk-ról EUR-ra váltja át.</translation>
    </message>
    <message>
        <source>Prepočíta sumy z EUR na Sk.</source>
        <translation>Az összegeket EUR-ról Sk-ra váltja át.</translation>
    </message>
    <message>
        <source>Zobrazí sumy s 2, 3 alebo 4 desatinnými miestami (predvolene 2).</source>
        <translation>Az összegeket 2, 3 vagy 4 tizedesjeggyel írja ki (alapértelmezés: 2).</translation>
    </message>
    <message>
        <source>Vypíše aj bankovky a mince oboch súm.</source>
        <translation>Mindkét összeg bankjegyeit és érméit is felsorolja.</translation>
    </message>
    <message>
        <source>suma</source>
        <translation>összeg</translation>
    </message>
    <message>
        <source>--sk a --eur sa nedajú použiť spolu.</source>
        <translation>A --sk és a --eur nem használható együtt.</translation>
    </message>
    <message>
        <source>Zadajte --sk alebo --eur spolu so sumami na prepočet.</source>
        <translation>Adja meg a --sk vagy a --eur kapcsolót az átváltandó összegekkel együtt.</translation>
    </message>
    <message>
        <source>--decimals pripúšťa 2, 3 alebo 4, nie „%1“.</source>
        <translation>A --decimals értéke 2, 3 vagy 4 lehet, nem „%1”.</translation>
    </message>
    <message>
        <source>riadok %1: </source>
        <translation>%1. sor: </translation>
    </message>
    <message>
        <source>štandardný vstup sa nepodarilo prečítať.</source>
        <translation>nem sikerült olvasni a szabványos bemenetről.</translation>
    </message>
    <message>
        <source>na štandardný výstup sa nepodarilo zapísať.</source>
        <translation>nem sikerült írni a szabványos kimenetre.</translation>
    </message>
    <message>
        <source>žiadne</source>
        <translation>nincs</translation>
    </message>
    <message>
        <source>Vypíše iba prepočítanú sumu, bez meny a bez oddeľovania tisícov.</source>
        <translation>Csak az átváltott összeget írja ki, pénznem és ezres tagolás nélkül.</translation>
    </message>
    <message>
        <source>Použitie: %1 [možnosti] [suma...]</source>
        <translation>Használat: %1 [kapcsolók] [összeg...]</translation>
    </message>
    <message>
        <source>Možnosti:</source>
        <translation>Kapcsolók:</translation>
    </message>
    <message>
        <source>Argumenty:</source>
        <translation>Argumentumok:</translation>
    </message>
    <message>
        <source>Sumy na prepočet; „-“ ich číta zo štandardného vstupu, jednu na riadok.
Záporná suma sa píše rovno: --sk -300.</source>
        <translation>Az átváltandó összegek; a „-” a szabványos bemenetről olvassa őket, soronként egyet.
Negatív összeg egyszerűen beírható: --sk -300.</translation>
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
        <translation>Hogyan olvassa az összeget:
  Előjel, számjegyek, tizedesjel és kitevő (az 1e3 értéke 1000). Tizedesjel a
  területi beállításé, és a „.” vagy a „,” is, ha nem az ezres elválasztó. Az
  előtte álló számjegyek hármasával tagolhatók szóközzel vagy az ezres
  elválasztóval. Az összeg körüli szóközök és idézőjelek, valamint a mögötte álló
  pénznem (--sk esetén Sk, --eur esetén EUR) elmaradnak. Üres sorból üres sor
  lesz; abból a sorból is, amely nem összeg, a hiba pedig a szabványos
  hibakimenetre kerül.
  Az ablakba való beillesztés engedékenyebb: a számjegyeken, előjeleken és
  elválasztókon kívül mindent elhagy, az „e”-t is (ott az 1e3 értéke 13).</translation>
    </message>
    <message>
        <source>Neznáma možnosť „%1“.</source>
        <translation>Ismeretlen kapcsoló: „%1”.</translation>
    </message>
    <message>
        <source>„%1“ nepripúšťa hodnotu.</source>
        <translation>„%1”: ez a kapcsoló nem kap értéket.</translation>
    </message>
    <message>
        <source>Za „%1“ chýba hodnota.</source>
        <translation>„%1”: hiányzik a kapcsoló értéke.</translation>
    </message>
    <message>
        <source>Nie je zadaná žiadna suma (zo štandardného vstupu ich načíta „-“).</source>
        <translation>Nincs megadva összeg (a „-” a szabványos bemenetről olvassa be őket).</translation>
    </message>
    <message>
        <source>„%1“ je suma v EUR, ale --sk prepočítava sumy v Sk.</source>
        <translation>„%1” EUR-ban megadott összeg, de a --sk Sk-ban megadott összegeket vált át.</translation>
    </message>
    <message>
        <source>„%1“ je suma v Sk, ale --eur prepočítava sumy v EUR.</source>
        <translation>„%1” Sk-ban megadott összeg, de az --eur EUR-ban megadott összegeket vált át.</translation>
    </message>
    <message>
        <source>„%1“ je príliš veľká suma na prepočet.</source>
        <translation>„%1” túl nagy összeg az átváltáshoz.</translation>
    </message>
    <message>
        <source>„%1“ je dlhšie ako %2 bajtov, suma to nie je.</source>
        <translation>„%1” hosszabb %2 bájtnál, így nem összeg.</translation>
    </message>
    <message>
        <source>„%1“ nie je suma.</source>
        <translation>„%1” nem összeg.</translation>
    </message>
    <message>
        <source>%1 (zostáva doplatiť)</source>
        <translation>%1 (még fizetendő)</translation>
    </message>
    <message>
        <source>Prepočíta N-tý stĺpec súborov CSV; každý riadok vypíše, ako prišiel,
s prepočítanou sumou v novom stĺpci na konci.</source>
        <translation>CSV-fájlok N-edik oszlopát váltja át; minden sort úgy ír ki, ahogy
érkezett, a végén új oszlopban az átváltott összeggel.</translation>
    </message>
    <message>
        <source>Oddeľovač stĺpcov pri --column (predvolene ; , alebo tabulátor
podľa prvého riadka; tabulátor sa píše aj „tab“).</source>
        <translation>Az oszlopelválasztó a --column mellett (alapból ; , vagy tabulátor
az első sor szerint; a tabulátor „tab” alakban is írható).</translation>
    </message>
    <message>
        <source>Čísla číta a píše ako jazykové nastavenie NAME (napríklad sk_SK,
cs_CZ, hu_HU, en_US), nie ako nastavenie prostredia.</source>
        <translation>A számokat a NAME területi beállítás szerint olvassa és írja (pl.
sk_SK, cs_CZ, hu_HU, en_US), nem a környezet beállítása szerint.</translation>
    </message>
    <message>
        <source>Kódovanie vstupu (predvolene UTF-8), napríklad windows-1250 alebo
ISO-8859-2; výstup --column je v tom istom kódovaní.</source>
        <translation>A bemenet kódolása (alapból UTF-8), például windows-1250 vagy
ISO-8859-2; a --column kimenete ugyanebben a kódolásban van.</translation>
    </message>
    <message>
        <source>%1 [možnosti] --column N [súbor...]</source>
        <translation>%1 [kapcsolók] --column N [fájl...]</translation>
    </message>
    <message>
        <source>Sumy v účtovných zápisoch:
  „1 234,-“ sú celé koruny, „(1 234,50)“ a „−300“ (znak U+2212) sú záporné
  sumy a kód ISO SKK platí ako jednotka Sk.</source>
        <translation>Összegek a könyvelési tételekben:
  az „1 234,-” egész korona, az „(1 234,50)” és a „−300” (U+2212 jel) negatív
  összeg, az SKK ISO-kód pedig Sk egységnek számít.</translation>
    </message>
    <message>
        <source>--column pripúšťa číslo stĺpca od 1, nie „%1“.</source>
        <translation>a --column 1-től kezdődő oszlopszámot fogad el, nem „%1”-t.</translation>
    </message>
    <message>
        <source>--column a --breakdown sa nedajú použiť spolu.</source>
        <translation>a --column és a --breakdown nem használható együtt.</translation>
    </message>
    <message>
        <source>--delimiter pripúšťa jeden znak ASCII okrem úvodzoviek, napríklad ; , alebo tab, nie „%1“.</source>
        <translation>a --delimiter egy idézőjeltől eltérő ASCII-karaktert fogad el, például ; , vagy tab, nem „%1”-t.</translation>
    </message>
    <message>
        <source>--delimiter platí iba s --column.</source>
        <translation>a --delimiter csak a --column mellett érvényes.</translation>
    </message>
    <message>
        <source>„%1“ nie je známe jazykové nastavenie (napríklad sk_SK, cs_CZ, hu_HU, en_US).</source>
        <translation>„%1” nem ismert területi beállítás (például sk_SK, cs_CZ, hu_HU, en_US).</translation>
    </message>
    <message>
        <source>Kódovanie „%1“ nepoznám alebo nepíše ASCII ako ASCII (poznám napríklad UTF-8, windows-1250, ISO-8859-2).</source>
        <translation>A(z) „%1” kódolás ismeretlen, vagy nem ASCII-ként írja az ASCII-t (ismert például: UTF-8, windows-1250, ISO-8859-2).</translation>
    </message>
    <message>
        <source>riadok nemá stĺpec %1.</source>
        <translation>a sornak nincs %1. oszlopa.</translation>
    </message>
    <message>
        <source>stĺpec %1 je prázdny.</source>
        <translation>a(z) %1. oszlop üres.</translation>
    </message>
    <message>
        <source>riadok „%1“ je dlhší ako %2 bajtov; jeho suma sa neprepočíta.</source>
        <translation>a(z) „%1” sor hosszabb %2 bájtnál; az összege nem lesz átváltva.</translation>
    </message>
    <message>
        <source>úvodzovky otvorené v tomto riadku sa nezatvorili.</source>
        <translation>az ebben a sorban nyitott idézőjel nincs lezárva.</translation>
    </message>
    <message>
        <source>„%1“ nie je suma, ale súbor. Stĺpec súboru CSV prepočíta --column N; súbor so sumou na každom riadku sa číta cez „-“ s presmerovaním: %2 - &lt; %1</source>
        <translation>„%1” nem összeg, hanem fájl. CSV-fájl oszlopát a --column N váltja át; a soronként egy összeget tartalmazó fájlt a „-” olvassa átirányítással: %2 - &lt; %1</translation>
    </message>
    <message>
        <source>„%1“ vyzerá ako číslo z iného jazykového nastavenia; tu sa desatinná časť oddeľuje „%2“. Iné nastavenie zadá --locale, napríklad --locale %3.</source>
        <translation>„%1” egy másik területi beállítás számának tűnik; itt a tizedesjel „%2”. Másik beállítást a --locale ad meg, például --locale %3.</translation>
    </message>
    <message>
        <source>súbor sa nepodarilo otvoriť.</source>
        <translation>a fájlt nem sikerült megnyitni.</translation>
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
        <translation>CSV-fájl oszlopa:
  %1 --sk --column 5 ledger.csv &gt; ledger-eur.csv
  Az idézőjeles cellákban lehet elválasztó, idézőjel és sortörés. Ha az első
  sor cellája nem összeg, a sor fejléc, és a másik pénznem nevét kapja. Minden
  más összeg nélküli sor üres cellát kap, a szabványos hibakimenetre pedig
  hiba kerül a sor számával; a kilépési kód ekkor 1. Az üres sorok üresek
  maradnak. Windowsos fájl: --encoding windows-1250; más területi beállítás
  számai: --locale sk_SK.</translation>
    </message>
    <message>
        <source>Na konci vypíše na štandardný chybový výstup počet prepočítaných a odmietnutých riadkov, súčet súm, súčet vypísaných súm (ten sčíta tabuľka), súčet prepočítaný naraz a rozdiel, ktorý nechá zaokrúhlenie každej sumy zvlášť.</source>
        <translation>A végén a szabványos hibakimenetre kiírja az átváltott és az elutasított sorok számát, az összegek összegét, a kiírt összegek összegét (ezt adja össze a táblázat), az egyben átváltott összeget és a különbséget, amelyet az egyes összegek külön kerekítése hagy.</translation>
    </message>
    <message>
        <source>  „12.000“ je 12 aj 12 000, ak „.“ nie je oddeľovačom nastavenia (ako pri sk_SK): taká suma sa odmietne s oboma výkladmi, nie uhádne.</source>
        <translation>  A „12.000” 12 és 12 000 is lehet, ha a „.” nem elválasztó a beállításban (mint sk_SK esetén): az ilyen összeget mindkét olvasattal elutasítja, nem találgat.</translation>
    </message>
    <message>
        <source>  Riadky môžu končiť CR LF, LF aj samotným CR (staršie programy pre Mac). Súčty a rozdiel zo zaokrúhlenia každej sumy zvlášť vypíše --total.</source>
        <translation>  A sorok végződhetnek CR LF-fel, LF-fel vagy magában álló CR-rel (régebbi Mac-programok). Az összegeket és az egyes összegek külön kerekítéséből adódó különbséget a --total írja ki.</translation>
    </message>
    <message>
        <source>„%1“: bajt %2 (\x%3) nie je znak v kódovaní %4.</source>
        <translation>„%1”: a(z) %2. bájt (\x%3) nem karakter a(z) %4 kódolásban.</translation>
    </message>
    <message>
        <source>Riadky prepočítané: %1, odmietnuté: %2.</source>
        <translation>Átváltott sorok: %1, elutasítottak: %2.</translation>
    </message>
    <message>
        <source>Súčty sú príliš veľké na prepočet.</source>
        <translation>Az összegek túl nagyok az átváltáshoz.</translation>
    </message>
    <message>
        <source>Súčet súm v %1: %2</source>
        <translation>Az összegek összege (%1): %2</translation>
    </message>
    <message>
        <source>Súčet vypísaných súm v %1: %2</source>
        <translation>A kiírt összegek összege (%1): %2</translation>
    </message>
    <message>
        <source>Súčet v %1 prepočítaný naraz: %2</source>
        <translation>Az összeg (%1) egyben átváltva: %2</translation>
    </message>
    <message>
        <source>Rozdiel: %1 (každá suma sa zaokrúhľuje zvlášť).</source>
        <translation>Különbség: %1 (minden összeg külön kerekítve).</translation>
    </message>
    <message>
        <source>„%1“ nie je text v UTF-8 (bajt %2); iné kódovanie vstupu zadá --encoding, napríklad --encoding windows-1250.</source>
        <translation>„%1” nem UTF-8 szöveg (%2. bájt); a bemenet kódolását a --encoding adja meg, például --encoding windows-1250.</translation>
    </message>
    <message>
        <source>„%1“ môže byť %2 aj %3; napíšte %2 alebo %4.</source>
        <translation>„%1” lehet %2 és %3 is; írja így: %2 vagy %4.</translation>
    </message>
    <message>
        <source>„%1“ môže byť %2 aj %3; napíšte %2 alebo %4, alebo zadajte --locale %5 (%2) či --locale %6 (%3).</source>
        <translation>„%1” lehet %2 és %3 is; írja így: %2 vagy %4, vagy adja meg: --locale %5 (%2) vagy --locale %6 (%3).</translation>
    </message>
    <message>
        <source>„%1“ vyzerá ako číslo z iného jazykového nastavenia; tu sa desatinná časť oddeľuje „%2“.</source>
        <translation>„%1” egy másik területi beállítás számának tűnik; itt a tizedesjel „%2”.</translation>
    </message>
    <message>
        <source>súbor sa nepodarilo prečítať.</source>
        <translation>a fájlt nem sikerült beolvasni.</translation>
    </message>
    <message>
        <source>z toho mince %1: banka ich už nevymieňa</source>
        <translation>ebből érmék %1: ezeket a bank már nem váltja be</translation>
    </message>
</context>
<context>
    <name>TCopyNote</name>
    <message>
        <source>Skopírované</source>
        <translation>Másolva</translation>
    </message>
</context>
<context>
    <name>TDisplay</name>
    <message>
        <source>%1: okno sa nedá otvoriť, lebo potrebuje grafický displej.</source>
        <translation>%1: az ablak nem nyitható meg, mert grafikus kijelzőre van szüksége.</translation>
    </message>
    <message>
        <source>Nie je nastavený displej X11 (premenná DISPLAY) ani Wayland (WAYLAND_DISPLAY).</source>
        <translation>Sem X11-kijelző (DISPLAY változó), sem Wayland-kijelző (WAYLAND_DISPLAY) nincs beállítva.</translation>
    </message>
    <message>
        <source>predvolený</source>
        <extracomment>Stands for a display that is not named: the window system&apos;s default one</extracomment>
        <translation>alapértelmezett</translation>
    </message>
    <message>
        <source>Displej X11 „%1“: chýba modul Qt pre X11 (balík qt6-qpa-plugins).</source>
        <translation>„%1” X11-kijelző: hiányzik a Qt X11-modulja (qt6-qpa-plugins csomag).</translation>
    </message>
    <message>
        <source>Displej X11 „%1“ (DISPLAY) sa nepodarilo otvoriť.</source>
        <translation>A(z) „%1” X11-kijelzőt (DISPLAY) nem sikerült megnyitni.</translation>
    </message>
    <message>
        <source>Displej Wayland „%1“: chýba modul Qt pre Wayland, nainštalujte balík qt6-wayland.</source>
        <translation>„%1” Wayland-kijelző: hiányzik a Qt Wayland-modulja, telepítse a qt6-wayland csomagot.</translation>
    </message>
    <message>
        <source>Displej Wayland „%1“ (WAYLAND_DISPLAY) sa nepodarilo otvoriť.</source>
        <translation>A(z) „%1” Wayland-kijelzőt (WAYLAND_DISPLAY) nem sikerült megnyitni.</translation>
    </message>
    <message>
        <source>Platforma „%1“ (QT_QPA_PLATFORM) nie je nainštalovaná.</source>
        <translation>A(z) „%1” platform (QT_QPA_PLATFORM) nincs telepítve.</translation>
    </message>
    <message>
        <source>Sumy prepočíta aj príkazový riadok, ktorý displej nepotrebuje, napríklad: %1 --sk 100</source>
        <translation>Az összegeket a parancssor is átszámítja, ehhez nem kell kijelző, például: %1 --sk 100</translation>
    </message>
</context>
<context>
    <name>TKeyText</name>
    <message>
        <source>šípka nadol</source>
        <extracomment>The Down arrow key, as in &quot;Alt+šípka nadol&quot;</extracomment>
        <translation>Le nyíl</translation>
    </message>
</context>
<context>
    <name>TPictureAccessible</name>
    <message>
        <source>Pridá jeden kus</source>
        <translation>Hozzáad egy darabot</translation>
    </message>
    <message>
        <source>Uberie jeden kus</source>
        <translation>Elvesz egy darabot</translation>
    </message>
</context>
<context>
    <name>TPl</name>
    <message>
        <source>Konverzný kurz = 30,1260 Sk/EUR</source>
        <translation>Átváltási árfolyam = 30,1260 Sk/EUR</translation>
    </message>
    <message>
        <source>Kopíruj (Ctrl+C)</source>
        <translation>Másolás (Ctrl+C)</translation>
    </message>
    <message>
        <source>Počet desatinných miest</source>
        <translation>Tizedesjegyek száma</translation>
    </message>
    <message>
        <source>mzdy a odvody pre malé firmy</source>
        <translation>bérszámfejtés és járulékok kisvállalkozásoknak</translation>
    </message>
    <message>
        <source>pokladničná kniha v korunách aj v eurách</source>
        <translation>pénztárkönyv koronában és euróban is</translation>
    </message>
    <message>
        <source>sklad, faktúry a objednávky</source>
        <translation>raktár, számlák és megrendelések</translation>
    </message>
    <message>
        <source>Bankovky a mince v Sk</source>
        <translation>Bankjegyek és érmék (Sk)</translation>
    </message>
    <message>
        <source>Bankovky a mince v EUR</source>
        <translation>Bankjegyek és érmék (EUR)</translation>
    </message>
    <message>
        <source>Suma v Sk</source>
        <translation>Összeg (Sk)</translation>
    </message>
    <message>
        <source>Suma v EUR</source>
        <translation>Összeg (EUR)</translation>
    </message>
    <message>
        <source>Kopíruj sumu v Sk</source>
        <translation>Összeg másolása (Sk)</translation>
    </message>
    <message>
        <source>Kopíruj sumu v EUR</source>
        <translation>Összeg másolása (EUR)</translation>
    </message>
    <message>
        <source>Logo Varnel software</source>
        <translation>A Varnel software logója</translation>
    </message>
    <message>
        <source>Ruky na klávesnici</source>
        <translation>Kezek a billentyűzeten</translation>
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
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>Alt+W</source>
        <extracomment>Opens the web address in the footer</extracomment>
        <translation>Alt+W</translation>
    </message>
    <message>
        <source>Zvyšok menší ako najmenšia minca (0,50 Sk)</source>
        <translation>A legkisebb érménél (0,50 Sk) kisebb maradék</translation>
    </message>
    <message>
        <source>Kliknutím pridáte jeden kus, Shift+kliknutím jeden uberiete</source>
        <translation>Kattintás: egy darab hozzáadása; Shift+kattintás: egy darab elvétele</translation>
    </message>
    <message>
        <source>Skopírované: %1</source>
        <extracomment>Said after a copy; %1 is what went to the clipboard, such as &quot;3,32 EUR&quot;</extracomment>
        <translation>Másolva: %1</translation>
    </message>
    <message>
        <source>Suma je v schránke. Tabulátor vráti kurzor do poľa sumy.</source>
        <translation>Az összeg a vágólapra került. A Tab billentyű visszavisz egy összegmezőbe.</translation>
    </message>
    <message>
        <source>Prehliadač sa nepodarilo spustiť. Webovú adresu si môžete skopírovať a otvoriť sami:
%1</source>
        <translation>Nem sikerült elindítani a böngészőt. A webcímet kimásolhatja, és maga is megnyithatja:
%1</translation>
    </message>
    <message>
        <source>Mince Sk vymieňala Národná banka Slovenska len do 2. januára 2014.
Bankovky vymieňa naďalej, bezplatne a bez lehoty, kurzom 30,1260:
v Bratislave, Nových Zámkoch, Banskej Bystrici, Žiline, Košiciach a Poprade.</source>
        <translation>A Národná banka Slovenska a Sk-érméket csak 2014. január 2-ig váltotta be.
A bankjegyeket továbbra is díjmentesen és határidő nélkül váltja, 30,1260-as árfolyamon:
Pozsonyban, Érsekújvárott, Besztercebányán, Zsolnán, Kassán és Poprádon.</translation>
    </message>
</context>
</TS>
