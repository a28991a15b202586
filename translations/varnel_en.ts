<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="sk">
<context>
    <name>Error</name>
    <message>
        <source>Unknown error</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; is not an amount</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>The amount is out of range</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>The amount is out of range</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Division by zero</translation>
    </message>
</context>
<context>
    <name>TAmountEdit</name>
    <message>
        <source>%1 otvorí kalkulačku</source>
        <extracomment>%1 is the key, &quot;Alt+šípka nadol&quot;</extracomment>
        <translation>%1 opens the calculator</translation>
    </message>
    <message>
        <source>Kalkulačka</source>
        <translation>Calculator</translation>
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
        <translation>no banknotes or coins</translation>
    </message>
    <message>
        <source>zvyšok %1</source>
        <translation>remainder %1</translation>
    </message>
    <message>
        <source>%1: netreba</source>
        <extracomment>%1 is a banknote or coin such as &quot;500 Sk&quot;</extracomment>
        <translation>%1: not needed</translation>
    </message>
</context>
<context>
    <name>TCalculator</name>
    <message>
        <source>Delenie nulou</source>
        <translation>Division by zero</translation>
    </message>
    <message>
        <source>Neplatný vstup</source>
        <translation>Invalid input</translation>
    </message>
    <message>
        <source>Pretečenie</source>
        <translation>Overflow</translation>
    </message>
</context>
<context>
    <name>TCalculatorPopup</name>
    <message>
        <source>Vymazať (C)</source>
        <translation>Clear (C)</translation>
    </message>
    <message>
        <source>Zmeniť znamienko (_)</source>
        <translation>Change sign (_)</translation>
    </message>
    <message>
        <source>Druhá odmocnina (Q)</source>
        <translation>Square root (Q)</translation>
    </message>
    <message>
        <source>Prevrátená hodnota (R)</source>
        <translation>Reciprocal (R)</translation>
    </message>
    <message>
        <source>Výsledok (= alebo Enter)</source>
        <translation>Result (= or Enter)</translation>
    </message>
    <message>
        <source>Prevziať výsledok (Ctrl+Enter)</source>
        <translation>Use the result (Ctrl+Enter)</translation>
    </message>
    <message>
        <source>Zmazať poslednú číslicu (Backspace)</source>
        <translation>Delete the last digit (Backspace)</translation>
    </message>
    <message>
        <source>Percento (%)</source>
        <translation>Percent (%)</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>%1: %2 Skúste „%1 --help“.</source>
        <translation>%1: %2 Try &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>Prepočíta sumy medzi slovenskou korunou a eurom konverzným kurzom 30,1260 Sk/EUR.
Bez argumentov otvorí okno kalkulačky.</source>
        <translation>Converts between the Slovak koruna and the euro at 30.1260 Sk/EUR.
Without arguments it opens the calculator window.</translation>
    </message>
    <message>
        <source>Zobrazí tohto pomocníka a skončí.</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>Zobrazí verziu a skončí.</source>
        <translation>Show the version and exit.</translation>
    </message>
    <message>
        <source>Prepočíta sumy zo Sk na EUR.</source>
        <translation>Convert the amounts from Sk to EUR.</translation>
    </message>
    <message>
        <source>Prepočíta sumy z EUR na Sk.</source>
        <translation>Convert the amounts from EUR to Sk.</translation>
    </message>
    <message>
        <source>Zobrazí sumy s 2, 3 alebo 4 desatinnými miestami (predvolene 2).</source>
        <translation>Show the amounts with 2, 3 or 4 decimals (default 2).</translation>
    </message>
    <message>
        <source>Vypíše aj bankovky a mince oboch súm.</source>
        <translation>Also list the banknotes and coins of both amounts.</translation>
    </message>
    <message>
        <source>suma</source>
        <translation>amount</translation>
    </message>
    <message>
        <source>--sk a --eur sa nedajú použiť spolu.</source>
        <translation>--sk and --eur cannot be used together.</translation>
    </message>
    <message>
        <source>Zadajte --sk alebo --eur spolu so sumami na prepočet.</source>
        <translation>Give --sk or --eur with the amounts to convert.</translation>
    </message>
    <message>
        <source>--decimals pripúšťa 2, 3 alebo 4, nie „%1“.</source>
        <translation>--decimals takes 2, 3 or 4, not &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>riadok %1: </source>
        <translation>line %1: </translation>
    </message>
    <message>
        <source>štandardný vstup sa nepodarilo prečítať.</source>
        <translation>standard input could not be read.</translation>
    </message>
    <message>
        <source>na štandardný výstup sa nepodarilo zapísať.</source>
        <translation>standard output could not be written.</translation>
    </message>
    <message>
        <source>žiadne</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Vypíše iba prepočítanú sumu, bez meny a bez oddeľovania tisícov.</source>
        <translation>Print only the converted amount, without currency or thousands separators.</translation>
    </message>
    <message>
        <source>Použitie: %1 [možnosti] [suma...]</source>
        <translation>Usage: %1 [options] [amount...]</translation>
    </message>
    <message>
        <source>Možnosti:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Argumenty:</source>
        <translation>Arguments:</translation>
    </message>
    <message>
        <source>Sumy na prepočet; „-“ ich číta zo štandardného vstupu, jednu na riadok.
Záporná suma sa píše rovno: --sk -300.</source>
        <translation>Amounts to convert; - reads them from standard input, one per line.
A negative amount is written as it is: --sk -300.</translation>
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
        <translation>How an amount is read:
  A sign, digits, a decimal separator and an exponent (1e3 is 1000). The decimal
  separator is the locale&apos;s, and &quot;.&quot; or &quot;,&quot; too when it is not the thousands
  separator. The digits before it may be grouped by three with a space or the
  thousands separator. Blanks and quotes around the amount and its unit after it
  (Sk with --sk, EUR with --eur) are left out. An empty line gives an empty line;
  so does a line that is no amount, with an error on standard error.
  A paste into the window is more lenient: it drops everything but digits, signs
  and separators, &quot;e&quot; too (there 1e3 is 13).</translation>
    </message>
    <message>
        <source>Neznáma možnosť „%1“.</source>
        <translation>Unknown option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>„%1“ nepripúšťa hodnotu.</source>
        <translation>&apos;%1&apos; takes no value.</translation>
    </message>
    <message>
        <source>Za „%1“ chýba hodnota.</source>
        <translation>Missing value after &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Nie je zadaná žiadna suma (zo štandardného vstupu ich načíta „-“).</source>
        <translation>No amount given (use - to read amounts from standard input).</translation>
    </message>
    <message>
        <source>„%1“ je suma v EUR, ale --sk prepočítava sumy v Sk.</source>
        <translation>&apos;%1&apos; is an amount in EUR, but --sk converts amounts in Sk.</translation>
    </message>
    <message>
        <source>„%1“ je suma v Sk, ale --eur prepočítava sumy v EUR.</source>
        <translation>&apos;%1&apos; is an amount in Sk, but --eur converts amounts in EUR.</translation>
    </message>
    <message>
        <source>„%1“ je príliš veľká suma na prepočet.</source>
        <translation>&apos;%1&apos; is too large an amount to convert.</translation>
    </message>
    <message>
        <source>„%1“ je dlhšie ako %2 bajtov, suma to nie je.</source>
        <translation>&apos;%1&apos; is longer than %2 bytes and no amount.</translation>
    </message>
    <message>
        <source>„%1“ nie je suma.</source>
        <translation>&apos;%1&apos; is not an amount.</translation>
    </message>
    <message>
        <source>%1 (zostáva doplatiť)</source>
        <translation>%1 (still owed)</translation>
    </message>
    <message>
        <source>Prepočíta N-tý stĺpec súborov CSV; každý riadok vypíše, ako prišiel,
s prepočítanou sumou v novom stĺpci na konci.</source>
        <translation>Convert column N of CSV files; write every row as it came, with
the converted amount in a new column at its end.</translation>
    </message>
    <message>
        <source>Oddeľovač stĺpcov pri --column (predvolene ; , alebo tabulátor
podľa prvého riadka; tabulátor sa píše aj „tab“).</source>
        <translation>The column delimiter for --column (by default ; , or a tab, found
from the first row; a tab may also be written &quot;tab&quot;).</translation>
    </message>
    <message>
        <source>Čísla číta a píše ako jazykové nastavenie NAME (napríklad sk_SK,
cs_CZ, hu_HU, en_US), nie ako nastavenie prostredia.</source>
        <translation>Read and write numbers as the locale NAME does (such as sk_SK,
cs_CZ, hu_HU, en_US), not as the environment&apos;s locale.</translation>
    </message>
    <message>
        <source>Kódovanie vstupu (predvolene UTF-8), napríklad windows-1250 alebo
ISO-8859-2; výstup --column je v tom istom kódovaní.</source>
        <translation>The input&apos;s encoding (UTF-8 by default), such as windows-1250 or
ISO-8859-2; the output of --column is in the same encoding.</translation>
    </message>
    <message>
        <source>%1 [možnosti] --column N [súbor...]</source>
        <translation>%1 [options] --column N [file...]</translation>
    </message>
    <message>
        <source>Sumy v účtovných zápisoch:
  „1 234,-“ sú celé koruny, „(1 234,50)“ a „−300“ (znak U+2212) sú záporné
  sumy a kód ISO SKK platí ako jednotka Sk.</source>
        <translation>Amounts as ledgers write them:
  &quot;1 234,-&quot; is whole crowns, &quot;(1 234,50)&quot; and &quot;−300&quot; (the sign U+2212) are
  negative amounts, and the ISO code SKK counts as the unit Sk.</translation>
    </message>
    <message>
        <source>--column pripúšťa číslo stĺpca od 1, nie „%1“.</source>
        <translation>--column takes a column number from 1, not &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--column a --breakdown sa nedajú použiť spolu.</source>
        <translation>--column and --breakdown cannot be used together.</translation>
    </message>
    <message>
        <source>--delimiter pripúšťa jeden znak ASCII okrem úvodzoviek, napríklad ; , alebo tab, nie „%1“.</source>
        <translation>--delimiter takes one ASCII character other than a double quote, such as ; , or tab, not &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--delimiter platí iba s --column.</source>
        <translation>--delimiter applies only with --column.</translation>
    </message>
    <message>
        <source>„%1“ nie je známe jazykové nastavenie (napríklad sk_SK, cs_CZ, hu_HU, en_US).</source>
        <translation>&apos;%1&apos; is not a known locale (such as sk_SK, cs_CZ, hu_HU, en_US).</translation>
    </message>
    <message>
        <source>Kódovanie „%1“ nepoznám alebo nepíše ASCII ako ASCII (poznám napríklad UTF-8, windows-1250, ISO-8859-2).</source>
        <translation>The encoding &apos;%1&apos; is unknown or does not write ASCII as ASCII (known are UTF-8, windows-1250, ISO-8859-2 and others).</translation>
    </message>
    <message>
        <source>riadok nemá stĺpec %1.</source>
        <translation>the row has no column %1.</translation>
    </message>
    <message>
        <source>stĺpec %1 je prázdny.</source>
        <translation>column %1 is empty.</translation>
    </message>
    <message>
        <source>riadok „%1“ je dlhší ako %2 bajtov; jeho suma sa neprepočíta.</source>
        <translation>the row &apos;%1&apos; is longer than %2 bytes; its amount is not converted.</translation>
    </message>
    <message>
        <source>úvodzovky otvorené v tomto riadku sa nezatvorili.</source>
        <translation>the quotes opened in this row are not closed.</translation>
    </message>
    <message>
        <source>„%1“ nie je suma, ale súbor. Stĺpec súboru CSV prepočíta --column N; súbor so sumou na každom riadku sa číta cez „-“ s presmerovaním: %2 - &lt; %1</source>
        <translation>&apos;%1&apos; is not an amount but a file. Convert a column of a CSV file with --column N; read a file with one amount on each line through - with a redirection: %2 - &lt; %1</translation>
    </message>
    <message>
        <source>„%1“ vyzerá ako číslo z iného jazykového nastavenia; tu sa desatinná časť oddeľuje „%2“. Iné nastavenie zadá --locale, napríklad --locale %3.</source>
        <translation>&apos;%1&apos; looks like another locale&apos;s number; here the decimal separator is &apos;%2&apos;. Give another with --locale, such as --locale %3.</translation>
    </message>
    <message>
        <source>súbor sa nepodarilo otvoriť.</source>
        <translation>the file could not be opened.</translation>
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
        <translation>A column of a CSV file:
  %1 --sk --column 5 ledger.csv &gt; ledger-eur.csv
  Quoted cells may hold the delimiter, quotes and line breaks. When the first
  row&apos;s cell is no amount, the row is a header and gets the other currency&apos;s
  name. Any other row without an amount gets an empty cell and an error with
  its line number on standard error; the exit status is then 1. Blank lines
  stay blank. A file from Windows: --encoding windows-1250; numbers of
  another locale: --locale sk_SK.</translation>
    </message>
    <message>
        <source>Na konci vypíše na štandardný chybový výstup počet prepočítaných a odmietnutých riadkov, súčet súm, súčet vypísaných súm (ten sčíta tabuľka), súčet prepočítaný naraz a rozdiel, ktorý nechá zaokrúhlenie každej sumy zvlášť.</source>
        <translation>At the end, writes on standard error the rows converted and refused, the sum of the amounts, the sum of the amounts as written (what a spreadsheet adds up), that sum converted at once, and the difference that rounding each amount on its own leaves.</translation>
    </message>
    <message>
        <source>  „12.000“ je 12 aj 12 000, ak „.“ nie je oddeľovačom nastavenia (ako pri sk_SK): taká suma sa odmietne s oboma výkladmi, nie uhádne.</source>
        <translation>  &apos;12.000&apos; is 12 or 12 000 when &apos;.&apos; is not a separator of the locale (as with sk_SK): such an amount is refused with both readings, never guessed.</translation>
    </message>
    <message>
        <source>  Riadky môžu končiť CR LF, LF aj samotným CR (staršie programy pre Mac). Súčty a rozdiel zo zaokrúhlenia každej sumy zvlášť vypíše --total.</source>
        <translation>  Rows may end in CR LF, LF or a lone CR (older Mac programs). --total writes the sums and the difference that rounding each amount on its own leaves.</translation>
    </message>
    <message>
        <source>„%1“: bajt %2 (\x%3) nie je znak v kódovaní %4.</source>
        <translation>&apos;%1&apos;: byte %2 (\x%3) is no character in %4.</translation>
    </message>
    <message>
        <source>Riadky prepočítané: %1, odmietnuté: %2.</source>
        <translation>Rows converted: %1, refused: %2.</translation>
    </message>
    <message>
        <source>Súčty sú príliš veľké na prepočet.</source>
        <translation>The sums are too large to convert.</translation>
    </message>
    <message>
        <source>Súčet súm v %1: %2</source>
        <translation>Sum of the amounts in %1: %2</translation>
    </message>
    <message>
        <source>Súčet vypísaných súm v %1: %2</source>
        <translation>Sum of the amounts written in %1: %2</translation>
    </message>
    <message>
        <source>Súčet v %1 prepočítaný naraz: %2</source>
        <translation>The sum in %1 converted at once: %2</translation>
    </message>
    <message>
        <source>Rozdiel: %1 (každá suma sa zaokrúhľuje zvlášť).</source>
        <translation>Difference: %1 (each amount is rounded on its own).</translation>
    </message>
    <message>
        <source>„%1“ nie je text v UTF-8 (bajt %2); iné kódovanie vstupu zadá --encoding, napríklad --encoding windows-1250.</source>
        <translation>&apos;%1&apos; is not UTF-8 text (byte %2); give the input&apos;s encoding with --encoding, such as --encoding windows-1250.</translation>
    </message>
    <message>
        <source>„%1“ môže byť %2 aj %3; napíšte %2 alebo %4.</source>
        <translation>&apos;%1&apos; could be %2 or %3; write %2 or %4.</translation>
    </message>
    <message>
        <source>„%1“ môže byť %2 aj %3; napíšte %2 alebo %4, alebo zadajte --locale %5 (%2) či --locale %6 (%3).</source>
        <translation>&apos;%1&apos; could be %2 or %3; write %2 or %4, or give --locale %5 (%2) or --locale %6 (%3).</translation>
    </message>
    <message>
        <source>„%1“ vyzerá ako číslo z iného jazykového nastavenia; tu sa desatinná časť oddeľuje „%2“.</source>
        <translation>&apos;%1&apos; looks like another locale&apos;s number; here the decimal separator is &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>súbor sa nepodarilo prečítať.</source>
        <translation>the file could not be read.</translation>
    </message>
    <message>
        <source>z toho mince %1: banka ich už nevymieňa</source>
        <translation>of which coins %1: no longer exchanged by the bank</translation>
    </message>
</context>
<context>
    <name>TCopyNote</name>
    <message>
        <source>Skopírované</source>
        <translation>Copied</translation>
    </message>
</context>
<context>
    <name>TDisplay</name>
    <message>
        <source>%1: okno sa nedá otvoriť, lebo potrebuje grafický displej.</source>
        <translation>%1: the window cannot open: it needs a graphical display.</translation>
    </message>
    <message>
        <source>Nie je nastavený displej X11 (premenná DISPLAY) ani Wayland (WAYLAND_DISPLAY).</source>
        <translation>No X11 display (variable DISPLAY) nor Wayland display (WAYLAND_DISPLAY) is set.</translation>
    </message>
    <message>
        <source>predvolený</source>
        <extracomment>Stands for a display that is not named: the window system&apos;s default one</extracomment>
        <translation>default</translation>
    </message>
    <message>
        <source>Displej X11 „%1“: chýba modul Qt pre X11 (balík qt6-qpa-plugins).</source>
        <translation>X11 display &apos;%1&apos;: Qt&apos;s X11 plugin is missing (package qt6-qpa-plugins).</translation>
    </message>
    <message>
        <source>Displej X11 „%1“ (DISPLAY) sa nepodarilo otvoriť.</source>
        <translation>The X11 display &apos;%1&apos; (DISPLAY) could not be opened.</translation>
    </message>
    <message>
        <source>Displej Wayland „%1“: chýba modul Qt pre Wayland, nainštalujte balík qt6-wayland.</source>
        <translation>Wayland display &apos;%1&apos;: Qt&apos;s Wayland plugin is missing; install the package qt6-wayland.</translation>
    </message>
    <message>
        <source>Displej Wayland „%1“ (WAYLAND_DISPLAY) sa nepodarilo otvoriť.</source>
        <translation>The Wayland display &apos;%1&apos; (WAYLAND_DISPLAY) could not be opened.</translation>
    </message>
    <message>
        <source>Platforma „%1“ (QT_QPA_PLATFORM) nie je nainštalovaná.</source>
        <translation>The platform &apos;%1&apos; (QT_QPA_PLATFORM) is not installed.</translation>
    </message>
    <message>
        <source>Sumy prepočíta aj príkazový riadok, ktorý displej nepotrebuje, napríklad: %1 --sk 100</source>
        <translation>The command line converts amounts without a display, for example: %1 --sk 100</translation>
    </message>
</context>
<context>
    <name>TKeyText</name>
    <message>
        <source>šípka nadol</source>
        <extracomment>The Down arrow key, as in &quot;Alt+šípka nadol&quot;</extracomment>
        <translation>Down</translation>
    </message>
</context>
<context>
    <name>TPictureAccessible</name>
    <message>
        <source>Pridá jeden kus</source>
        <translation>Adds one</translation>
    </message>
    <message>
        <source>Uberie jeden kus</source>
        <translation>Takes one away</translation>
    </message>
</context>
<context>
    <name>TPl</name>
    <message>
        <source>Konverzný kurz = 30,1260 Sk/EUR</source>
        <translation>Conversion rate = 30.1260 Sk/EUR</translation>
    </message>
    <message>
        <source>Kopíruj (Ctrl+C)</source>
        <translation>Copy (Ctrl+C)</translation>
    </message>
    <message>
        <source>Počet desatinných miest</source>
        <translation>Decimal places</translation>
    </message>
    <message>
        <source>mzdy a odvody pre malé firmy</source>
        <translation>payroll and contributions for small businesses</translation>
    </message>
    <message>
        <source>pokladničná kniha v korunách aj v eurách</source>
        <translation>cash book in both koruna and euro</translation>
    </message>
    <message>
        <source>sklad, faktúry a objednávky</source>
        <translation>stock, invoices and orders</translation>
    </message>
    <message>
        <source>Bankovky a mince v Sk</source>
        <translation>Banknotes and coins in Sk</translation>
    </message>
    <message>
        <source>Bankovky a mince v EUR</source>
        <translation>Banknotes and coins in EUR</translation>
    </message>
    <message>
        <source>Suma v Sk</source>
        <translation>Amount in Sk</translation>
    </message>
    <message>
        <source>Suma v EUR</source>
        <translation>Amount in EUR</translation>
    </message>
    <message>
        <source>Kopíruj sumu v Sk</source>
        <translation>Copy the amount in Sk</translation>
    </message>
    <message>
        <source>Kopíruj sumu v EUR</source>
        <translation>Copy the amount in EUR</translation>
    </message>
    <message>
        <source>Logo Varnel software</source>
        <translation>Varnel software logo</translation>
    </message>
    <message>
        <source>Ruky na klávesnici</source>
        <translation>Hands on a keyboard</translation>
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
        <translation>Alt+D</translation>
    </message>
    <message>
        <source>Alt+W</source>
        <extracomment>Opens the web address in the footer</extracomment>
        <translation>Alt+W</translation>
    </message>
    <message>
        <source>Zvyšok menší ako najmenšia minca (0,50 Sk)</source>
        <translation>Remainder below the smallest coin (0.50 Sk)</translation>
    </message>
    <message>
        <source>Kliknutím pridáte jeden kus, Shift+kliknutím jeden uberiete</source>
        <translation>Click to add one; Shift+click to take one away</translation>
    </message>
    <message>
        <source>Skopírované: %1</source>
        <extracomment>Said after a copy; %1 is what went to the clipboard, such as &quot;3,32 EUR&quot;</extracomment>
        <translation>Copied: %1</translation>
    </message>
    <message>
        <source>Suma je v schránke. Tabulátor vráti kurzor do poľa sumy.</source>
        <translation>The amount is on the clipboard. Tab takes you back to an amount field.</translation>
    </message>
    <message>
        <source>Prehliadač sa nepodarilo spustiť. Webovú adresu si môžete skopírovať a otvoriť sami:
%1</source>
        <translation>No web browser could be started. You can copy the web address and open it yourself:
%1</translation>
    </message>
    <message>
        <source>Mince Sk vymieňala Národná banka Slovenska len do 2. januára 2014.
Bankovky vymieňa naďalej, bezplatne a bez lehoty, kurzom 30,1260:
v Bratislave, Nových Zámkoch, Banskej Bystrici, Žiline, Košiciach a Poprade.</source>
        <translation>Národná banka Slovenska exchanged Sk coins only until 2 January 2014.
It still exchanges banknotes, free of charge and without a time limit, at 30.1260:
in Bratislava, Nové Zámky, Banská Bystrica, Žilina, Košice and Poprad.</translation>
    </message>
</context>
</TS>
