<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="da">
<context>
    <name>CurrentPrinter</name>
    <message>
        <source>Printer opsætning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Udskriften kunne ikke gennemføres. Vælg en printer under Indstillinger og prøv igen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Faelles</name>
    <message>
        <source>&amp;Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Annullér</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fortryd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gentag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ignorér</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;lle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hjælp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bemærk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fejl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advarsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hjælpefilen %1 kunne ikke findes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Rundfang - Vejledning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luk</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintGeometry</name>
    <message>
        <source>Statistik for %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatReport</name>
    <message>
        <source>Størrelse   Antal givne  Antal løste   Antal sete</source>
        <extracomment>Fixed-pitch column heads over counters at columns 16, 29 and 43 (from 0): each word centred there.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>             opgaver      opgaver       opgaver</source>
        <extracomment>Second line of the column heads: each word centred over column 16, 29 or 43 (from 0).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Total</source>
        <extracomment>Seven characters, as wide as &quot; 3 x 3&quot;, so that the sums stand under the counters.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmAbout</name>
    <message>
        <source>Om Rundfang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Udgivet af Rundfang-holdet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmBraet</name>
    <message>
        <source>Start opgave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genstart opgave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lav opgave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check løsning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vis løsning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Udskriv opgave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indstillinger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spiller-statistik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hjælp &amp; Om Rundfang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luk Rundfang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Løs opgaven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vejledning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Om Rundfang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ny opgave?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genstart opgaven?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lav opgave?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indstillinger?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ønsker du at lukke Rundfang?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spillebræt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Løsning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2: mål %3</source>
        <extracomment>%1 is &quot;Række&quot; or &quot;Søjle&quot;, %2 its number, %3 the target.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2: intet mål</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opfyldt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ikke opfyldt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kugle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vinderkugle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Række %1, søjle %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Række</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Søjle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Række %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Søjle %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hjørne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Løsning, række %1, søjle %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmBrugerNavn</name>
    <message>
        <source>Skriv dit navn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annullér</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmIndstil</name>
    <message>
        <source>Indstillinger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net størrelse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer indstilling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer opsætning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fortryd</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfmStatistik</name>
    <message>
        <source>Spil statistik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Udskriv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luk</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
