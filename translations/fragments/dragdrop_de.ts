<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DataPaste</name>
    <message numerus="yes">
        <location filename="../../src/views/DataPaste.cpp" line="34"/>
        <source>%n entry(s) added.</source>
        <translation>
            <numerusform>%n Eintrag hinzugefügt.</numerusform>
            <numerusform>%n Einträge hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/views/DataPaste.cpp" line="37"/>
        <source>%n entry(s) moved.</source>
        <translation>
            <numerusform>%n Eintrag verschoben.</numerusform>
            <numerusform>%n Einträge verschoben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/views/DataPaste.cpp" line="40"/>
        <source>%n category(s) added.</source>
        <translation>
            <numerusform>%n Kategorie hinzugefügt.</numerusform>
            <numerusform>%n Kategorien hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/views/DataPaste.cpp" line="44"/>
        <source>%n skipped: already in the category.</source>
        <translation>
            <numerusform>%n übersprungen: bereits in der Kategorie.</numerusform>
            <numerusform>%n übersprungen: bereits in der Kategorie.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/views/DataPaste.cpp" line="46"/>
        <source>%n line(s) not recognised: neither a file nor a web address.</source>
        <translation>
            <numerusform>%n Zeile nicht erkannt: weder eine Datei noch eine Adresse.</numerusform>
            <numerusform>%n Zeilen nicht erkannt: weder eine Datei noch eine Adresse.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EntryDrops</name>
    <message>
        <location filename="../../src/views/EntryDrops.cpp" line="191"/>
        <source>Copy Category</source>
        <translation>Kategorie kopieren</translation>
    </message>
    <message>
        <location filename="../../src/views/EntryDrops.cpp" line="199"/>
        <source>Copy Entries</source>
        <translation>Einträge kopieren</translation>
    </message>
    <message>
        <location filename="../../src/views/EntryDrops.cpp" line="200"/>
        <source>Add Entries</source>
        <translation>Einträge hinzufügen</translation>
    </message>
</context>
<context>
    <name>LibraryEdits</name>
    <message>
        <location filename="../../src/views/EntryDrops.cpp" line="97"/>
        <source>Move Entries</source>
        <translation>Einträge verschieben</translation>
    </message>
</context>
</TS>
