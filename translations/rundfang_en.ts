<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="da">
<context>
    <name>CurrentPrinter</name>
    <message>
        <source>Printer opsætning</source>
        <translation>Printer setup</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Udskriften kunne ikke gennemføres. Vælg en printer under Indstillinger og prøv igen.</source>
        <translation>The printout could not be completed. Choose a printer under Settings and try again.</translation>
    </message>
    <message>
        <source>%1 kunne ikke åbnes: %2</source>
        <translation>%1 could not be opened: %2</translation>
    </message>
    <message>
        <source>Årsag: %1</source>
        <translation>Reason: %1</translation>
    </message>
    <message>
        <source>%1 blev ikke skrevet færdig.</source>
        <translation>%1 was not written in full.</translation>
    </message>
    <message>
        <source>Printeren %1 findes ikke længere.</source>
        <translation>The printer %1 no longer exists.</translation>
    </message>
</context>
<context>
    <name>Faelles</name>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nej</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Annullér</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Fortryd</source>
        <translation>&amp;Abort</translation>
    </message>
    <message>
        <source>&amp;Gentag</source>
        <translation>&amp;Retry</translation>
    </message>
    <message>
        <source>&amp;Ignorér</source>
        <translation>&amp;Ignore</translation>
    </message>
    <message>
        <source>A&amp;lle</source>
        <translation>A&amp;ll</translation>
    </message>
    <message>
        <source>&amp;Hjælp</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Bemærk</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Fejl</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Advarsel</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Hjælpefilen %1 kunne ikke findes.</source>
        <translation>The help file %1 could not be found.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Rundfang - Vejledning</source>
        <translation>Rundfang - Instructions</translation>
    </message>
    <message>
        <source>Luk</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>PrintGeometry</name>
    <message>
        <source>Statistik for %1</source>
        <translation>Statistics for %1</translation>
    </message>
</context>
<context>
    <name>SpinEdit</name>
    <message>
        <source>Mindre</source>
        <translation>Smaller</translation>
    </message>
    <message>
        <source>Større</source>
        <translation>Larger</translation>
    </message>
</context>
<context>
    <name>StatReport</name>
    <message>
        <source>Størrelse   Antal givne  Antal løste   Antal sete</source>
        <extracomment>Fixed-pitch column heads over counters at columns 16, 29 and 43 (from 0): each word centred there.</extracomment>
        <translation>Size         Puzzles      Puzzles       Puzzles</translation>
    </message>
    <message>
        <source>             opgaver      opgaver       opgaver</source>
        <extracomment>Second line of the column heads: each word centred over column 16, 29 or 43 (from 0).</extracomment>
        <translation>              given       solved         seen</translation>
    </message>
    <message>
        <source>  Total</source>
        <extracomment>Seven characters, as wide as &quot; 3 x 3&quot;, so that the sums stand under the counters.</extracomment>
        <translation>  Total</translation>
    </message>
</context>
<context>
    <name>TfmAbout</name>
    <message>
        <source>Om Rundfang</source>
        <translation>About Rundfang</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Udgivet af Rundfang-holdet</source>
        <translation>Published by the Rundfang team</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TfmBraet</name>
    <message>
        <source>Start opgave</source>
        <translation>Start puzzle</translation>
    </message>
    <message>
        <source>Genstart opgave</source>
        <translation>Restart puzzle</translation>
    </message>
    <message>
        <source>Lav opgave</source>
        <translation>Make a puzzle</translation>
    </message>
    <message>
        <source>Check løsning</source>
        <translation>Check solution</translation>
    </message>
    <message>
        <source>Vis løsning</source>
        <translation>Show solution</translation>
    </message>
    <message>
        <source>Udskriv opgave</source>
        <translation>Print puzzle</translation>
    </message>
    <message>
        <source>Indstillinger</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Spiller-statistik</source>
        <translation>Player statistics</translation>
    </message>
    <message>
        <source>Hjælp &amp; Om Rundfang</source>
        <translation>Help &amp; About Rundfang</translation>
    </message>
    <message>
        <source>Luk Rundfang</source>
        <translation>Close Rundfang</translation>
    </message>
    <message>
        <source>Løs opgaven</source>
        <translation>Solve puzzle</translation>
    </message>
    <message>
        <source>Vejledning</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Om Rundfang</source>
        <translation>About Rundfang</translation>
    </message>
    <message>
        <source>Ny opgave?</source>
        <translation>New puzzle?</translation>
    </message>
    <message>
        <source>Genstart opgaven?</source>
        <translation>Restart the puzzle?</translation>
    </message>
    <message>
        <source>Lav opgave?</source>
        <translation>Make a puzzle?</translation>
    </message>
    <message>
        <source>Indstillinger?</source>
        <translation>Settings?</translation>
    </message>
    <message>
        <source>Ønsker du at lukke Rundfang?</source>
        <translation>Do you want to close Rundfang?</translation>
    </message>
    <message>
        <source>Spillebræt</source>
        <translation>Game board</translation>
    </message>
    <message>
        <source>Løsning</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>%1 %2: mål %3</source>
        <extracomment>%1 is &quot;Række&quot; or &quot;Søjle&quot;, %2 its number, %3 the target.</extracomment>
        <translation>%1 %2: target %3</translation>
    </message>
    <message>
        <source>%1 %2: intet mål</source>
        <translation>%1 %2: no target</translation>
    </message>
    <message>
        <source>opfyldt</source>
        <translation>satisfied</translation>
    </message>
    <message>
        <source>ikke opfyldt</source>
        <translation>not satisfied</translation>
    </message>
    <message>
        <source>kugle</source>
        <translation>ball</translation>
    </message>
    <message>
        <source>vinderkugle</source>
        <translation>winning ball</translation>
    </message>
    <message>
        <source>tom</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>Række %1, søjle %2: %3</source>
        <translation>Row %1, column %2: %3</translation>
    </message>
    <message>
        <source>Række</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>Søjle</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>Række %1: %2</source>
        <translation>Row %1: %2</translation>
    </message>
    <message>
        <source>Søjle %1: %2</source>
        <translation>Column %1: %2</translation>
    </message>
    <message>
        <source>Hjørne</source>
        <translation>Corner</translation>
    </message>
    <message>
        <source>Løsning, række %1, søjle %2: %3</source>
        <translation>Solution, row %1, column %2: %3</translation>
    </message>
</context>
<context>
    <name>TfmBrugerNavn</name>
    <message>
        <source>Skriv dit navn</source>
        <translation>Enter your name</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annullér</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TfmIndstil</name>
    <message>
        <source>Indstillinger</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Net størrelse</source>
        <translation>Grid size</translation>
    </message>
    <message>
        <source>Printer indstilling</source>
        <translation>Printer setup</translation>
    </message>
    <message>
        <source>Printer opsætning</source>
        <translation>Set up the printer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fortryd</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Udskrifter hentes som PDF-filen Rundfang.pdf, som du udskriver fra browseren.</source>
        <translation>Prints are downloaded as the PDF file Rundfang.pdf, which you print from the browser.</translation>
    </message>
</context>
<context>
    <name>TfmStatistik</name>
    <message>
        <source>Spil statistik</source>
        <translation>Game statistics</translation>
    </message>
    <message>
        <source>Udskriv</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Luk</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
