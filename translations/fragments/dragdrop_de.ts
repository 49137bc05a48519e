<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>EntryDrops</name>
    <message numerus="yes">
        <location filename="../../src/views/EntryDrops.cpp" line="133"/>
        <source>Entries added: %n.</source>
        <translation>
            <numerusform>Einträge hinzugefügt: %n.</numerusform>
            <numerusform>Einträge hinzugefügt: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/views/EntryDrops.cpp" line="136"/>
        <source>Entries moved: %n.</source>
        <translation>
            <numerusform>Einträge verschoben: %n.</numerusform>
            <numerusform>Einträge verschoben: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/views/EntryDrops.cpp" line="139"/>
        <source>Categories added: %n.</source>
        <translation>
            <numerusform>Kategorien hinzugefügt: %n.</numerusform>
            <numerusform>Kategorien hinzugefügt: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/views/EntryDrops.cpp" line="143"/>
        <source>Left out, as the category holds them already: %n.</source>
        <translation>
            <numerusform>Ausgelassen, da die Kategorie sie bereits enthält: %n.</numerusform>
            <numerusform>Ausgelassen, da die Kategorie sie bereits enthält: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../src/views/EntryDrops.cpp" line="147"/>
        <source>Lines naming neither a file nor a web address: %n.</source>
        <translation>
            <numerusform>Zeilen, die weder eine Datei noch eine Adresse nennen: %n.</numerusform>
            <numerusform>Zeilen, die weder eine Datei noch eine Adresse nennen: %n.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../src/views/EntryDrops.cpp" line="235"/>
        <source>Copy Category</source>
        <translation>Kategorie kopieren</translation>
    </message>
    <message>
        <location filename="../../src/views/EntryDrops.cpp" line="243"/>
        <source>Copy Entries</source>
        <translation>Einträge kopieren</translation>
    </message>
    <message>
        <location filename="../../src/views/EntryDrops.cpp" line="244"/>
        <source>Add Entries</source>
        <translation>Einträge hinzufügen</translation>
    </message>
</context>
<context>
    <name>LibraryEdits</name>
    <message>
        <location filename="../../src/views/EntryDrops.cpp" line="98"/>
        <source>Move Entries</source>
        <translation>Einträge verschieben</translation>
    </message>
</context>
</TS>
