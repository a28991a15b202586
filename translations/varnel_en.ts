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
        <translation>&apos;%1&apos; is not a valid floating point value</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Invalid floating point operation</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Floating point overflow</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Floating point division by zero</translation>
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
        <source>Zmazať číslicu (Backspace)</source>
        <translation>Delete last digit (Backspace)</translation>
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
        <source>Percentá (%)</source>
        <translation>Percent (%)</translation>
    </message>
    <message>
        <source>Výsledok (= alebo Enter)</source>
        <translation>Result (= or Enter)</translation>
    </message>
    <message>
        <source>Prevziať výsledok (Ctrl+Enter)</source>
        <translation>Use result (Ctrl+Enter)</translation>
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
        <source>%1: nepotrebné</source>
        <extracomment>%1 is a banknote or coin such as &quot;500 Sk&quot;</extracomment>
        <translation>%1: not needed</translation>
    </message>
    <message>
        <source>%1: %2x</source>
        <extracomment>%1 is a banknote or coin such as &quot;500 Sk&quot;, %2 how many of it the amount needs</extracomment>
        <translation>%1: %2x</translation>
    </message>
    <message>
        <source>5 000 Sk</source>
        <translation>5,000 Sk</translation>
    </message>
    <message>
        <source>1 000 Sk</source>
        <translation>1,000 Sk</translation>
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
        <translation>0.50 Sk</translation>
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
        <translation>0.50 EUR</translation>
    </message>
    <message>
        <source>0,20 EUR</source>
        <translation>0.20 EUR</translation>
    </message>
    <message>
        <source>0,10 EUR</source>
        <translation>0.10 EUR</translation>
    </message>
    <message>
        <source>0,05 EUR</source>
        <translation>0.05 EUR</translation>
    </message>
    <message>
        <source>0,02 EUR</source>
        <translation>0.02 EUR</translation>
    </message>
    <message>
        <source>0,01 EUR</source>
        <translation>0.01 EUR</translation>
    </message>
</context>
</TS>
