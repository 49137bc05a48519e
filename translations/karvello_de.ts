<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CKarvelloDoc</name>
    <message>
        <source>
%1.
Kept: %2.</source>
        <translation>
%1.
Behalten: %2.</translation>
    </message>
</context>
<context>
    <name>LibraryReading</name>
    <message>
        <source>cannot open &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>cannot read on after line %1 &quot;%2&quot;: %3</source>
        <translation>„%2“ kann nach Zeile %1 nicht weitergelesen werden: %3</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the file is marked as big-endian UTF-16</source>
        <translation>die Datei ist als UTF-16 Big-Endian gekennzeichnet</translation>
    </message>
    <message>
        <source>the file holds no whole character</source>
        <translation>die Datei enthält kein vollständiges Zeichen</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the first line has no XML declaration</source>
        <translation>die erste Zeile enthält keine XML-Deklaration</translation>
    </message>
    <message>
        <source>the file has no library line</source>
        <translation>die Datei hat keine Bibliothekszeile</translation>
    </message>
    <message>
        <source>the second line has no library tag</source>
        <translation>die zweite Zeile enthält kein library-Tag</translation>
    </message>
    <message>
        <source>the library tag has no quoted name</source>
        <translation>das library-Tag hat keinen Namen in Anführungszeichen</translation>
    </message>
    <message>
        <source>the end of the file</source>
        <translation>das Ende der Datei</translation>
    </message>
    <message>
        <source>a line that is not a category line</source>
        <translation>eine Zeile, die keine Kategoriezeile ist</translation>
    </message>
    <message>
        <source>the category tag has no quoted name</source>
        <translation>das category-Tag hat keinen Namen in Anführungszeichen</translation>
    </message>
    <message>
        <source>no memory for a category</source>
        <translation>kein Speicher für eine Kategorie</translation>
    </message>
    <message>
        <source>a line that is neither an entry nor the end of the category</source>
        <translation>eine Zeile, die weder ein Eintrag noch das Ende der Kategorie ist</translation>
    </message>
    <message>
        <source>the file ends inside an entry</source>
        <translation>die Datei endet innerhalb eines Eintrags</translation>
    </message>
    <message>
        <source>the entry&apos;s name line has no &lt;name tag</source>
        <translation>die Namenszeile des Eintrags enthält kein &lt;name-Tag</translation>
    </message>
    <message>
        <source>the entry&apos;s artist line has no &lt;artist tag</source>
        <translation>die Autorenzeile des Eintrags enthält kein &lt;artist-Tag</translation>
    </message>
    <message>
        <source>the entry&apos;s description line has no &lt;discreption tag</source>
        <translation>die Beschreibungszeile des Eintrags enthält kein &lt;discreption-Tag</translation>
    </message>
    <message>
        <source>the entry&apos;s location line has no &lt;location tag</source>
        <translation>die Speicherortzeile des Eintrags enthält kein &lt;location-Tag</translation>
    </message>
    <message>
        <source>the entry&apos;s last line has no &lt;/file tag</source>
        <translation>die letzte Zeile des Eintrags enthält kein &lt;/file-Tag</translation>
    </message>
    <message>
        <source>the entry&apos;s name cannot be taken</source>
        <translation>der Name des Eintrags kann nicht übernommen werden</translation>
    </message>
    <message>
        <source>the entry has no location</source>
        <translation>der Eintrag hat keinen Speicherort</translation>
    </message>
    <message>
        <source>no memory for an entry</source>
        <translation>kein Speicher für einen Eintrag</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nicht genügend Speicher</translation>
    </message>
    <message>
        <source>Parsing %1 failed.</source>
        <translation>Die Analyse von %1 ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>There is insufficient memory.</source>
        <translation>Es ist nicht genügend Arbeitsspeicher vorhanden.</translation>
    </message>
    <message numerus="yes">
        <source>every line was read, but %n byte(s) at the end of the file made no whole character and were dropped</source>
        <translation>
            <numerusform>jede Zeile wurde gelesen, aber %n Byte am Ende der Datei ergab kein vollständiges Zeichen und wurde verworfen</numerusform>
            <numerusform>jede Zeile wurde gelesen, aber %n Bytes am Ende der Datei ergaben kein vollständiges Zeichen und wurden verworfen</numerusform>
        </translation>
    </message>
    <message>
        <source>reading stopped: %1</source>
        <translation>das Lesen endete: %1</translation>
    </message>
    <message>
        <source>not opened: %1</source>
        <translation>nicht geöffnet: %1</translation>
    </message>
    <message>
        <source>reading stopped at line %1: %2</source>
        <translation>das Lesen endete in Zeile %1: %2</translation>
    </message>
    <message>
        <source>not opened at line %1: %2</source>
        <translation>nicht geöffnet, Zeile %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1; %n byte(s) at the end of the file made no whole character and were dropped</source>
        <translation>
            <numerusform>%1; %n Byte am Ende der Datei ergab kein vollständiges Zeichen und wurde verworfen</numerusform>
            <numerusform>%1; %n Bytes am Ende der Datei ergaben kein vollständiges Zeichen und wurden verworfen</numerusform>
        </translation>
    </message>
    <message>
        <source>the library &quot;%1&quot; with %2 and %3</source>
        <translation>die Bibliothek „%1“ mit %2 und %3</translation>
    </message>
    <message numerus="yes">
        <source>%n category(s)</source>
        <translation>
            <numerusform>%n Kategorie</numerusform>
            <numerusform>%n Kategorien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s)</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MergeConflictsDialog</name>
    <message>
        <source>library name</source>
        <translation>Bibliotheksname</translation>
    </message>
    <message>
        <source>category name</source>
        <translation>Kategoriename</translation>
    </message>
    <message>
        <source>authors</source>
        <translation>Autoren</translation>
    </message>
    <message>
        <source>description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
</TS>
