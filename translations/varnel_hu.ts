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
        <translation>„%1” nem érvényes lebegőpontos érték</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Érvénytelen lebegőpontos művelet</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Lebegőpontos túlcsordulás</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Lebegőpontos osztás nullával</translation>
    </message>
</context>
<context>
    <name>TAmountEdit</name>
    <message>
        <source>Alt+Down otvorí kalkulačku</source>
        <translation>Alt+Down: a számológép megnyitása</translation>
    </message>
    <message>
        <source>Kalkulačka (Alt+Down)</source>
        <translation>Számológép (Alt+Down)</translation>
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
        <source>Zmazať číslicu (Backspace)</source>
        <translation>Utolsó számjegy törlése (Backspace)</translation>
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
        <translation>Reciprok (R)</translation>
    </message>
    <message>
        <source>Percentá (%)</source>
        <translation>Százalék (%)</translation>
    </message>
    <message>
        <source>Výsledok (= alebo Enter)</source>
        <translation>Eredmény (= vagy Enter)</translation>
    </message>
    <message>
        <source>Prevziať výsledok (Ctrl+Enter)</source>
        <translation>Eredmény átvétele (Ctrl+Enter)</translation>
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
        <source>Sumy na prepočet; - ich číta zo štandardného vstupu, jednu na riadok.</source>
        <translation>Az átváltandó összegek; a - a szabványos bemenetről olvassa be őket, soronként egyet.</translation>
    </message>
    <message>
        <source>[suma...]</source>
        <translation>[összeg...]</translation>
    </message>
    <message>
        <source>Záporné sumy patria za --.</source>
        <translation>A negatív összegek a -- után következnek.</translation>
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
        <source>Nie je zadaná žiadna suma; - ich číta zo štandardného vstupu.</source>
        <translation>Nincs megadva összeg; a - a szabványos bemenetről olvassa be őket.</translation>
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
</context>
<context>
    <name>TCopyNote</name>
    <message>
        <source>Skopírované</source>
        <translation>Másolva</translation>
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
        <source>%1: nepotrebné</source>
        <extracomment>%1 is a banknote or coin such as &quot;500 Sk&quot;</extracomment>
        <translation>%1: nem szükséges</translation>
    </message>
    <message>
        <source>%1: %2x</source>
        <extracomment>%1 is a banknote or coin such as &quot;500 Sk&quot;, %2 how many of it the amount needs</extracomment>
        <translation>%1: %2x</translation>
    </message>
    <message>
        <source>5 000 Sk</source>
        <translation>5 000 Sk</translation>
    </message>
    <message>
        <source>1 000 Sk</source>
        <translation>1 000 Sk</translation>
    </message>
    <message>
        <source>500 Sk</source>
        <translation>500 Sk</translation>
    </message>
    <message>
        <source>200 Sk</source>
        <translation>200 Sk</translation>
    </message>
    <message>
        <source>100 Sk</source>
        <translation>100 Sk</translation>
    </message>
    <message>
        <source>50 Sk</source>
        <translation>50 Sk</translation>
    </message>
    <message>
        <source>20 Sk</source>
        <translation>20 Sk</translation>
    </message>
    <message>
        <source>10 Sk</source>
        <translation>10 Sk</translation>
    </message>
    <message>
        <source>5 Sk</source>
        <translation>5 Sk</translation>
    </message>
    <message>
        <source>2 Sk</source>
        <translation>2 Sk</translation>
    </message>
    <message>
        <source>1 Sk</source>
        <translation>1 Sk</translation>
    </message>
    <message>
        <source>0,50 Sk</source>
        <translation>0,50 Sk</translation>
    </message>
    <message>
        <source>500 EUR</source>
        <translation>500 EUR</translation>
    </message>
    <message>
        <source>200 EUR</source>
        <translation>200 EUR</translation>
    </message>
    <message>
        <source>100 EUR</source>
        <translation>100 EUR</translation>
    </message>
    <message>
        <source>50 EUR</source>
        <translation>50 EUR</translation>
    </message>
    <message>
        <source>20 EUR</source>
        <translation>20 EUR</translation>
    </message>
    <message>
        <source>10 EUR</source>
        <translation>10 EUR</translation>
    </message>
    <message>
        <source>5 EUR</source>
        <translation>5 EUR</translation>
    </message>
    <message>
        <source>2 EUR</source>
        <translation>2 EUR</translation>
    </message>
    <message>
        <source>1 EUR</source>
        <translation>1 EUR</translation>
    </message>
    <message>
        <source>0,50 EUR</source>
        <translation>0,50 EUR</translation>
    </message>
    <message>
        <source>0,20 EUR</source>
        <translation>0,20 EUR</translation>
    </message>
    <message>
        <source>0,10 EUR</source>
        <translation>0,10 EUR</translation>
    </message>
    <message>
        <source>0,05 EUR</source>
        <translation>0,05 EUR</translation>
    </message>
    <message>
        <source>0,02 EUR</source>
        <translation>0,02 EUR</translation>
    </message>
    <message>
        <source>0,01 EUR</source>
        <translation>0,01 EUR</translation>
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
        <source>časť sumy pod najmenšou mincou 0,50 Sk</source>
        <translation>az összegnek a legkisebb érménél (0,50 Sk) kisebb része</translation>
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
        <source>Kliknutím pridáte jeden kus, so Shift jeden uberiete</source>
        <translation>Kattintással hozzáad egy darabot, Shift+kattintással elvesz egyet</translation>
    </message>
    <message>
        <source>Prehliadač sa nepodarilo spustiť. Webovú adresu si môžete skopírovať a otvoriť sami:
%1</source>
        <translation>Nem sikerült elindítani a böngészőt. A webcímet kimásolhatja, és maga is megnyithatja:
%1</translation>
    </message>
</context>
</TS>
